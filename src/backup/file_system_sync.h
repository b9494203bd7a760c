// Flushing a whole file system to its device, so that a stick can be pulled
// once a backup says it is done.
#pragma once

#include <string>

namespace vernmark {

// Writes everything the system still holds for the file system of the
// directory to its device (syncfs). False when that fails.
bool SyncFileSystemOf(const std::string& directory);

}  // namespace vernmark
