// Where vernmark-report puts its output with -o FILE: a file that appears
// whole or not at all, by the rules of printing/file_output.h. A regular
// file (or none) is replaced by a hidden file written beside it, checked
// and renamed over it, keeping its permission bits; a symbolic link is
// followed; a device or FIFO is written into directly. When anything fails
// the hidden file is removed and the file stays as it was.
#pragma once

#include <string>

namespace vernmark {

// Writes the bytes to the destination. temporaryDirectory (ending with
// '/') holds the work file when the destination is not a regular file.
// Fails with a data error "cannot write FILE: reason" when it cannot.
void WriteOutputFile(const std::string& destination, const std::string& bytes,
                     const std::string& temporaryDirectory);

// The bytes of a file, for copying a produced file to standard output.
std::string ReadBytes(const std::string& path);

}  // namespace vernmark
