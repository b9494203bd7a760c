// Names of the replacement files: the hidden file that a replacement is
// written into, in the directory of the file it replaces, before it is
// renamed over that file. Each instance of the program writes its own: the
// name holds the instance's process id and a random number, and it is
// created exclusively.
#pragma once

#include <string>
#include <string_view>

namespace vernmark {

// ".<name>.<process id>.<random number>.copying" in the destination's
// directory, for example "DATA/.VRNT0003.DAT.4711.9c0e31f2.copying" (of a
// very long name, its first 200 bytes). A new random number every call.
std::string ReplacementFileName(const std::string& destination);

// This instance's own new replacement file of the destination, created
// exclusively (another name when one is taken) with the permission bits a
// new file there gets: its read/write descriptor, or -1 with errno set.
int CreateReplacementFile(const std::string& destination, std::string& replacement);

// Whether a file name (no directory) is one of those names, or the name
// ".<name>.copying" of earlier versions.
bool IsReplacementFileName(std::string_view fileName);

// Deletes the replacement files that a killed instance left in that
// directory. Only an instance that runs alone may call it: every such file
// is then a left-over. Quietly does nothing when the directory cannot be
// read.
void RemoveLeftOverReplacementFiles(const std::string& directory);

}  // namespace vernmark
