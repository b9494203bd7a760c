#include "records/file_permissions.h"

#include "records/data_paths.h"
#include "records/misc_file.h"

namespace vernmark {

bool IsOwnerOnlyFile(const std::string& path) {
  // The installation's own misc file only: a backup's copy on a drive
  // takes the bits its file system gives.
  return path == MakeDataPath("%s", kMiscFileName);
}

unsigned NewFileBits(const std::string& path) {
  return IsOwnerOnlyFile(path) ? kOwnerOnlyBits : kNewFileBits;
}

std::optional<unsigned> ReplacementBits(const std::string& path, bool existed, unsigned oldBits) {
  if (IsOwnerOnlyFile(path)) return kOwnerOnlyBits;
  if (existed) return oldBits;
  return std::nullopt;
}

}  // namespace vernmark
