// Where vernmark-report puts its output: a file that appears whole or not
// at all. The output is written into a hidden file beside the destination,
// flushed to disk and then renamed over it; when anything fails the hidden
// file is removed and the destination stays as it was.
#pragma once

#include <functional>
#include <string>

namespace vernmark {

// produce writes the output into the file at the path it is given (which
// exists, empty) and fails with a CommandFailure when it cannot. Fails with
// a data error naming the destination when the file cannot be written.
void WriteWholeFile(const std::string& destination,
                    const std::function<void(const std::string& partPath)>& produce);

// The bytes into the file at path (which exists), replacing what it holds.
void WriteBytes(const std::string& path, const std::string& bytes);

// The bytes of a file, for copying a produced file to standard output.
std::string ReadBytes(const std::string& path);

}  // namespace vernmark
