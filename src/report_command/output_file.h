// Where vernmark-report puts its output with -o FILE: a file that appears
// whole or not at all. A regular file (or none) is replaced as the record
// layer replaces a file: the output is written into a replacement file of
// this run's own (records/replacement_file.h), checked, synced and renamed over
// it, keeping its permission bits. A symbolic link is followed (the file it
// names is replaced, the link stays); a device or FIFO is written into
// directly and is never replaced. When anything fails the replacement file is
// removed and the file stays as it was. Every call goes through the
// system-call seam.
#pragma once

#include <string>

namespace vernmark {

// The file the path names, its symbolic links followed (also a link to a
// file that does not exist yet). Fails with a data error "cannot write
// PATH: reason" when they cannot be followed (a loop of links, ...).
std::string OutputTarget(const std::string& path);

// Writes the bytes to the destination. Fails with a data error "cannot
// write FILE: reason" when it cannot.
void WriteOutputFile(const std::string& destination, const std::string& bytes);

// The bytes of a regular file, for copying a produced file on. Fails with
// a data error "cannot read FILE: reason" when it cannot be read.
std::string ReadBytes(const std::string& path);

}  // namespace vernmark
