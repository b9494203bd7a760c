#include "backup/backup_writer.h"

#include <set>
#include <string>

#include "backup/copy_data_files.h"
#include "backup/work_folder.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr const char* kMarkPrefix = ".VERNMARK.backup-";

bool& FolderExchangeAllowed() {
  static bool allowed = true;
  return allowed;
}

std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

// What moves from the old folder into the new one unchanged: its
// subdirectories and hidden entries, none of which is a file of a backup.
// A mark left there by an earlier backup is not moved: it goes with the
// old files.
bool Moves(const FolderEntry& entry) {
  if (IsBackupMarkName(entry.name)) return false;
  return IsHiddenName(entry.name) || !entry.isRegularFile;
}

// The new backup being built in its hidden folder beside the old one.
class NewBackup {
 public:
  explicit NewBackup(const BackupPlan& plan)
      : plan_(plan),
        folder_(plan.drive.folder),
        work_(WorkFolderPath(plan.drive.root, "new")),
        old_(WorkFolderPath(plan.drive.root, "old")),
        mark_(BackupMarkName(ThisProcess())) {}

  Status Write() {
    if (!MakeWorkFolder(work_)) {
      ShowSystemError("Cannot create VERNMARK directory.");
      return kFailed;
    }
    std::uint16_t count = 0;
    if (CopyDataFiles(work_, App().dataDirectory, plan_.files, count) != kOk ||
        CopyKeptFiles() != kOk || Sync(work_) != kOk || Mark() != kOk || MoveEntries() != kOk) {
      Abandon();
      return kFailed;
    }
    if (TakeOldPlace() != kOk) return kFailed;
    // The old backup's files: in the new folder's hidden name after a swap,
    // in the old folder's after two renames.
    if (!RemoveWorkFolder(oldFiles_)) {
      ShowSystemError("Cannot delete file.");
      return kFailed;
    }
    if (sys::DeleteFile(folder_ + mark_) != 0) {
      ShowSystemError("Cannot delete file.");
      return kFailed;
    }
    return Sync(folder_);
  }

 private:
  // Writes everything of the drive to its device.
  static Status Sync(const std::string& folder) {
    if (sys::SyncFileSystem(folder) == 0) return kOk;
    ShowSystemError("Cannot write to destination file.");
    return kFailed;
  }

  bool OldFolderThere() const { return plan_.drive.state == FolderState::kFolder; }

  // With No to the question: the old folder's files that no new file
  // replaces (letter case aside), copied so that the old folder stays whole
  // until the new one takes its place.
  Status CopyKeptFiles() const {
    if (!plan_.keepOtherFiles) return kOk;
    std::set<std::string> replaced;
    for (const DataFile& file : plan_.files) replaced.insert(file.storedName);
    for (const FolderEntry& entry : plan_.drive.entries) {
      if (Moves(entry) || IsBackupMarkName(entry.name) ||
          replaced.count(InCapitals(entry.name)) != 0)
        continue;
      if (FileCopyExisting(work_ + entry.name, folder_ + entry.name) != kOk) return kFailed;
    }
    return kOk;
  }

  // The mark that the new folder's files are complete, on the device
  // before anything of the old folder moves.
  Status Mark() const {
    bool existed = false;
    const int fd = sys::CreateNewFile(work_ + mark_, existed);
    bool marked = fd >= 0;
    if (marked && sys::SyncFile(fd) != 0) marked = false;
    if (fd >= 0 && sys::CloseFile(fd) != 0) marked = false;
    if (marked && sys::SyncDirectory(work_) != 0) marked = false;
    if (marked) return kOk;
    ShowSystemError("Cannot create new file.");
    return kFailed;
  }

  // Moves the entries that move from the old folder into the new one;
  // moved_ holds the names moved so far.
  Status MoveEntries() {
    for (const FolderEntry& entry : plan_.drive.entries) {
      if (!Moves(entry)) continue;
      if (sys::RenameFile(folder_ + entry.name, work_ + entry.name) != 0) {
        ShowSystemError("Cannot rename file.");
        return kFailed;
      }
      moved_.push_back(entry.name);
    }
    return kOk;
  }

  // Removes the new folder after a failure, once what moved into it is back
  // in the old one. Whatever could not be moved back keeps the new folder.
  void Abandon() {
    bool back = true;
    for (const std::string& name : moved_)
      if (sys::RenameFile(work_ + name, folder_ + name) != 0) back = false;
    moved_.clear();
    if (back) RemoveWorkFolder(work_);
  }

  // The new folder takes the name VERNMARK. Over an old folder the two
  // swap their names in one step; where the file system cannot, the old
  // one first becomes the hidden old folder. When the second rename fails
  // the first is undone.
  Status TakeOldPlace() {
    if (OldFolderThere() && FolderExchangeAllowed()) {
      bool notSupported = false;
      if (sys::ExchangePaths(WithoutSeparator(work_), WithoutSeparator(folder_), notSupported) ==
          0) {
        oldFiles_ = work_;
        return Taken();
      }
      if (!notSupported) return Refused();
    }
    if (OldFolderThere() &&
        (!RemoveWorkFolder(old_) ||
         sys::RenameFile(WithoutSeparator(folder_), WithoutSeparator(old_)) != 0))
      return Refused();
    if (sys::RenameFile(WithoutSeparator(work_), WithoutSeparator(folder_)) != 0) {
      if (OldFolderThere() &&
          sys::RenameFile(WithoutSeparator(old_), WithoutSeparator(folder_)) != 0) {
        ShowSystemError("Cannot replace VERNMARK directory.");
        return kFailed;  // both folders stay, whole, under their hidden names
      }
      return Refused();
    }
    oldFiles_ = old_;
    return Taken();
  }

  Status Refused() {
    ShowSystemError("Cannot replace VERNMARK directory.");
    Abandon();
    return kFailed;
  }

  Status Taken() {
    moved_.clear();
    // Makes the new name durable; some file systems cannot sync a
    // directory, and the final flush covers them.
    sys::SyncDirectory(plan_.drive.root);
    return kOk;
  }

  const BackupPlan& plan_;
  const std::string folder_;
  const std::string work_;
  const std::string old_;
  const std::string mark_;
  std::string oldFiles_;  // where the old backup's files are once the new one is in place
  std::vector<std::string> moved_;
};

}  // namespace

Status WriteBackup(const BackupPlan& plan) {
  return NewBackup(plan).Write();
}

std::string BackupMarkName(long processId) {
  return kMarkPrefix + std::to_string(processId);
}

bool IsBackupMarkName(const std::string& name) {
  return name.rfind(kMarkPrefix, 0) == 0;
}

bool ReadBackupMarkName(const std::string& name, long& processId) {
  if (!IsBackupMarkName(name)) return false;
  const std::string digits = name.substr(std::string(kMarkPrefix).size());
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return false;
  processId = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return false;
    processId = processId * 10 + (digit - '0');
  }
  return true;
}

void AllowFolderExchange(bool allowed) {
  FolderExchangeAllowed() = allowed;
}

}  // namespace vernmark
