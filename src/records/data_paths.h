// Names of the files in the data and temp directories.
#pragma once

#include <string>

#include "base/file_handle.h"

namespace vernmark {

constexpr std::size_t kMaxPathLength = 259;

// Data directory + the formatted name (at most 259 characters).
std::string MakeDataPath(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The lowest free name temp directory + eight digits + ".TMP", created
// (empty) in the same step that finds it free, so that two instances of the
// program started at once never take the same working file. kFailed after
// "Cannot create new file." when no name can be created.
Status ReserveTempFileName(std::string& destination);

}  // namespace vernmark
