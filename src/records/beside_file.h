// Names of the hidden files that a replacement is written into beside the
// file it replaces, before it is renamed over that file. Each running copy
// of the program writes its own: the name holds the copy's process id and a
// random number, and it is created exclusively.
#pragma once

#include <string>
#include <string_view>

namespace vernmark {

// ".<name>.<process id>.<random number>.copying" in the destination's
// directory, for example "DATA/.VRNT0003.DAT.4711.9c0e31f2.copying". A new
// random number every call.
std::string BesideName(const std::string& destination);

// Whether a file name (no directory) is one of those names, or the name
// ".<name>.copying" of earlier versions.
bool IsBesideName(std::string_view fileName);

// Deletes the files a killed copy left beside its destinations in that
// directory. Only a copy that runs alone may call it: every such file is
// then a left-over. Quietly does nothing when the directory cannot be read.
void RemoveLeftOverBesideFiles(const std::string& directory);

}  // namespace vernmark
