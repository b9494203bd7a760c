#include "backup/folder_entries.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "backup/backup_refusals.h"
#include "records/system_calls.h"

namespace vernmark {

PathKind LookAtPath(const std::string& path) {
  unsigned mode = 0;
  if (sys::LookUpLink(path, mode) != 0)
    return errno == ENOENT || errno == ENOTDIR ? PathKind::kMissing : PathKind::kUnknown;
  if (S_ISLNK(mode)) return PathKind::kSymbolicLink;
  if (S_ISREG(mode)) return PathKind::kRegularFile;
  if (S_ISDIR(mode)) return PathKind::kDirectory;
  return PathKind::kOther;
}

FolderListing ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  std::vector<sys::DirectoryEntry> listed;
  bool missing = false;
  if (!sys::ListDirectory(folder, listed, missing))
    return missing ? FolderListing::kMissing : FolderListing::kFailed;
  for (sys::DirectoryEntry& found : listed) {
    if (found.name == "." || found.name == "..") continue;
    const PathKind kind = LookAtPath(folder + found.name);
    if (kind == PathKind::kUnknown) return FolderListing::kFailed;
    if (kind == PathKind::kMissing) continue;  // gone since the listing
    FolderEntry entry;
    entry.name = std::move(found.name);
    entry.isLink = kind == PathKind::kSymbolicLink;
    entry.isRegularFile = found.isRegularFile;
    entry.isDirectory = found.isDirectory;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return FolderListing::kListed;
}

bool ListFolderOrShow(const std::string& folder, std::vector<FolderEntry>& entries) {
  if (ListFolder(folder, entries) != FolderListing::kFailed) return true;
  ShowUnreadableFolder(folder);
  return false;
}

bool IsHiddenName(std::string_view name) {
  return !name.empty() && name.front() == '.';
}

}  // namespace vernmark
