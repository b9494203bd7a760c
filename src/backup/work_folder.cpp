#include "backup/work_folder.h"

#include <unistd.h>

#include <vector>

#include "backup/folder_entries.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

}  // namespace

std::string WorkFolderPath(const std::string& directory, const char* role) {
  return directory + ".VERNMARK." + role + "-" + std::to_string(::getpid()) + "/";
}

bool MakeWorkFolder(const std::string& folder) {
  const PathKind kind = LookAtPath(WithoutSeparator(folder));
  if (kind == PathKind::kDirectory && !RemoveWorkFolder(folder)) return false;
  if (kind != PathKind::kDirectory && kind != PathKind::kMissing) return false;
  return sys::MakeDirectory(WithoutSeparator(folder)) == 0;
}

std::string MakeFreshWorkFolder(const std::string& directory, const char* role) {
  const std::string first = WithoutSeparator(WorkFolderPath(directory, role));
  for (int number = 1;; ++number) {
    const std::string folder = number == 1 ? first : first + "." + std::to_string(number);
    const PathKind kind = LookAtPath(folder);
    if (kind == PathKind::kUnknown) return {};
    if (kind != PathKind::kMissing) continue;
    return sys::MakeDirectory(folder) == 0 ? folder + "/" : std::string();
  }
}

bool RemoveWorkFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  const FolderListing listing = ListFolder(folder, entries);
  if (listing == FolderListing::kMissing) return true;
  if (listing == FolderListing::kFailed) return false;
  bool removed = true;
  for (const FolderEntry& entry : entries) {
    if (entry.isDirectory && !entry.isLink) {
      removed = false;
      continue;
    }
    if (sys::DeleteFile(folder + entry.name) != 0) removed = false;
  }
  // The folder goes only once it is empty, so nothing can be lost here.
  return removed && sys::RemoveDirectory(WithoutSeparator(folder)) == 0;
}

}  // namespace vernmark
