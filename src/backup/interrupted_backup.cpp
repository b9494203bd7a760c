#include "backup/interrupted_backup.h"

#include <set>

#include "backup/backup_drives.h"
#include "backup/backup_writer.h"
#include "backup/folder_entries.h"
#include "backup/work_folder.h"
#include "records/replacement_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

std::string FolderName(const char* role, long processId) {
  return std::string(".VERNMARK.") + role + "-" + std::to_string(processId);
}

bool IsFileThere(const std::string& path) {
  return LookAtPath(path) == PathKind::kRegularFile;
}

bool IsFolderThere(const std::string& path) {
  return LookAtPath(path) == PathKind::kDirectory;
}

class BackupRepair {
 public:
  BackupRepair(const std::string& root, long processId)
      : root_(root),
        folder_(root + kBackupFolderName + "/"),
        new_(root + FolderName("new", processId) + "/"),
        old_(root + FolderName("old", processId) + "/"),
        mark_(BackupMarkName(processId)) {}

  std::vector<RepairDone> Run() {
    if (LookAtPath(WithoutSeparator(folder_)) == PathKind::kSymbolicLink) return {};
    const bool inPlace = IsFolderThere(WithoutSeparator(folder_));
    const bool newThere = IsFolderThere(WithoutSeparator(new_));
    const bool oldThere = IsFolderThere(WithoutSeparator(old_));
    const bool newMarked = newThere && IsFileThere(new_ + mark_);
    const bool swapped = inPlace && IsFileThere(folder_ + mark_);
    if (newMarked) {
      if (inPlace) return Undo();
      return Complete(oldThere);
    }
    if (swapped) return Finish(newThere, oldThere);
    // No mark: a backup of an earlier version, or one killed before its
    // files were complete.
    if (newThere && inPlace) return Undo();
    if (newThere && oldThere) return Complete(true);
    if (newThere) return Remove(new_, PutRight::kUndone);
    if (oldThere && !inPlace) {
      if (sys::RenameFile(WithoutSeparator(old_), WithoutSeparator(folder_)) != 0)
        return NotPutRight(old_);
      return Told(PutRight::kUndone);
    }
    if (oldThere) return Remove(old_, PutRight::kCompleted);
    return {};
  }

 private:
  std::vector<RepairDone> Told(PutRight outcome) const {
    (void)sys::SyncFileSystem(root_);
    return {RepairDone{outcome, WithoutSeparator(folder_)}};
  }
  static std::vector<RepairDone> NotPutRight(const std::string& folder) {
    return {RepairDone{PutRight::kNotPutRight, WithoutSeparator(folder)}};
  }

  std::vector<RepairDone> Remove(const std::string& folder, PutRight outcome) const {
    if (!RemoveWorkFolder(folder)) return NotPutRight(folder);
    return Told(outcome);
  }

  // The new backup had not taken the old one's place: what moved into it
  // from the old folder (its subdirectories and hidden entries) goes back,
  // and the new folder goes with its copies.
  std::vector<RepairDone> Undo() const {
    std::vector<FolderEntry> entries;
    if (ListFolder(new_, entries) != FolderListing::kListed) return NotPutRight(new_);
    bool back = true;
    for (const FolderEntry& entry : entries) {
      const bool copy = IsBackupMarkName(entry.name) || IsReplacementFileName(entry.name) ||
                        (entry.isRegularFile && !entry.isLink && !IsHiddenName(entry.name));
      if (copy) continue;  // removed with the folder
      if (LookAtPath(folder_ + entry.name) != PathKind::kMissing ||
          sys::RenameFile(new_ + entry.name, folder_ + entry.name) != 0)
        back = false;
    }
    if (!back) return NotPutRight(new_);
    return Remove(new_, PutRight::kUndone);
  }

  // The new backup is complete and the old folder has stepped aside (or
  // there was none): it takes the name VERNMARK, then the old files go.
  std::vector<RepairDone> Complete(bool oldThere) const {
    if (sys::RenameFile(WithoutSeparator(new_), WithoutSeparator(folder_)) != 0)
      return NotPutRight(new_);
    sys::SyncDirectory(root_);
    return Finish(false, oldThere);
  }

  // The new backup is in place: the old backup's files go (under the new
  // folder's hidden name after a swap, under the old one's after two
  // renames), then the mark.
  std::vector<RepairDone> Finish(bool newThere, bool oldThere) const {
    if (newThere && !RemoveWorkFolder(new_)) return NotPutRight(new_);
    if (oldThere && !RemoveWorkFolder(old_)) return NotPutRight(old_);
    if (IsFileThere(folder_ + mark_) && sys::DeleteFile(folder_ + mark_) != 0)
      return NotPutRight(folder_ + mark_ + "/");
    return Told(PutRight::kCompleted);
  }

  const std::string root_;
  const std::string folder_;
  const std::string new_;
  const std::string old_;
  const std::string mark_;
};

// The instances whose folders or mark lie on the drive, in order.
std::set<long> InstancesAtWork(const std::string& root) {
  std::set<long> found;
  std::vector<FolderEntry> entries;
  if (ListFolder(root, entries) != FolderListing::kListed) return found;
  for (const FolderEntry& entry : entries) {
    std::string role;
    long processId = 0;
    if (entry.isDirectory && !entry.isLink && ReadWorkFolderName(entry.name, role, processId) &&
        (role == "new" || role == "old") && entry.name == FolderName(role.c_str(), processId))
      found.insert(processId);
  }
  const std::string folder = root + kBackupFolderName + "/";
  if (LookAtPath(WithoutSeparator(folder)) != PathKind::kDirectory) return found;
  if (ListFolder(folder, entries) != FolderListing::kListed) return found;
  for (const FolderEntry& entry : entries) {
    long processId = 0;
    if (entry.isRegularFile && !entry.isLink && ReadBackupMarkName(entry.name, processId))
      found.insert(processId);
  }
  return found;
}

}  // namespace

std::vector<RepairDone> PutRightInterruptedBackups(const std::string& root,
                                                   const LeftBehindTest& leftBehind) {
  std::vector<RepairDone> done;
  for (const long processId : InstancesAtWork(root)) {
    if (!leftBehind(processId)) continue;
    for (RepairDone& repair : BackupRepair(root, processId).Run()) done.push_back(repair);
  }
  return done;
}

}  // namespace vernmark
