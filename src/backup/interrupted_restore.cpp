#include "backup/interrupted_restore.h"

#include <map>

#include "backup/data_file_names.h"
#include "backup/folder_entries.h"
#include "backup/restore_journal.h"
#include "backup/work_folder.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

// The work folders of one instance, by their paths (ending in a
// separator).
struct InstanceWork {
  std::vector<std::string> restoreFolders;
  std::vector<std::string> replacedFolders;
};

std::map<long, InstanceWork> FindLeftBehindWork(const std::string& data,
                                                const LeftBehindTest& leftBehind) {
  std::map<long, InstanceWork> work;
  std::vector<FolderEntry> entries;
  if (ListFolder(data, entries) != FolderListing::kListed) return work;
  for (const FolderEntry& entry : entries) {
    std::string role;
    long processId = 0;
    if (!entry.isDirectory || entry.isLink || !ReadWorkFolderName(entry.name, role, processId))
      continue;
    if (role != "restore" && role != "replaced") continue;
    if (!leftBehind(processId)) continue;
    InstanceWork& of = work[processId];
    (role == "restore" ? of.restoreFolders : of.replacedFolders).push_back(data + entry.name + "/");
  }
  return work;
}

// The data files a folder holds; none when it cannot be read.
std::vector<DataFile> DataFilesIn(const std::string& folder, bool& read) {
  std::vector<FolderEntry> entries;
  read = ListFolder(folder, entries) != FolderListing::kFailed;
  return PickDataFiles(entries);
}

bool IsFileThere(const std::string& path) {
  return LookAtPath(path) == PathKind::kRegularFile;
}

class RestoreRepair {
 public:
  RestoreRepair(const std::string& data, long processId, InstanceWork work)
      : data_(data), processId_(processId), work_(std::move(work)) {}

  std::vector<RepairDone> Run() {
    // A journal in a restore folder: forward.
    for (std::string& restore : work_.restoreFolders) {
      RestorePlan plan;
      if (!ReadOwnJournal(restore, plan)) continue;
      const std::string replaced = data_ + plan.replacedFolder + "/";
      Forward(restore, replaced, plan);
      Handled(work_.replacedFolders, replaced);
      restore.clear();
    }
    // A journal in a replaced folder: backward.
    for (std::string& replaced : work_.replacedFolders) {
      RestorePlan plan;
      if (replaced.empty() || !ReadOwnJournal(replaced, plan)) continue;
      Backward(replaced, plan);
      replaced.clear();
    }
    // No journal at all.
    for (std::string& replaced : work_.replacedFolders) {
      if (replaced.empty()) continue;
      WithoutJournal(replaced);
      replaced.clear();
    }
    for (const std::string& restore : work_.restoreFolders) {
      if (restore.empty()) continue;
      bool read = true;
      const bool heldCopies = !DataFilesIn(restore, read).empty();
      if (!RemoveWorkFolder(restore))
        Tell(PutRight::kNotPutRight, restore);
      else if (heldCopies)
        Tell(PutRight::kUndone, data_);
    }
    return done_;
  }

 private:
  // A journal whose replaced folder is this instance's own.
  bool ReadOwnJournal(const std::string& folder, RestorePlan& plan) const {
    if (!ReadRestoreJournal(folder, plan)) return false;
    std::string role;
    long processId = 0;
    return ReadWorkFolderName(plan.replacedFolder, role, processId) && processId == processId_;
  }

  // Whether a restore folder of this instance still holds the copy.
  bool CopyWaits(const std::string& name) const {
    for (const std::string& restore : work_.restoreFolders)
      if (!restore.empty() && IsFileThere(restore + name)) return true;
    return false;
  }

  static void Handled(std::vector<std::string>& folders, const std::string& folder) {
    for (std::string& each : folders)
      if (each == folder) each.clear();
  }

  void Tell(PutRight outcome, const std::string& place) { done_.push_back({outcome, place}); }

  // Every copy still in the restore folder takes its place; the replaced
  // files are no longer needed.
  void Forward(const std::string& restore, const std::string& replaced, const RestorePlan& plan) {
    bool complete = true;
    for (const RestorePlan::File& file : plan.files) {
      if (IsFileThere(restore + file.name)) {
        if (sys::RenameFile(restore + file.name, data_ + file.name) != 0) complete = false;
      } else if (!IsFileThere(data_ + file.name)) {
        complete = false;  // neither the copy nor the file in place: keep the old one
      }
    }
    if (!complete) {
      Tell(PutRight::kNotPutRight, restore);
      return;
    }
    sys::SyncDirectory(data_);
    // What cannot be removed now goes at another start; DATA is whole.
    if (RemoveWorkFolder(replaced)) RemoveWorkFolder(restore);
    Tell(PutRight::kCompleted, data_);
  }

  // Every replaced file goes back and every file that was new to DATA
  // goes; then the copies, then the replaced folder, journal first.
  void Backward(const std::string& replaced, const RestorePlan& plan) {
    bool back = true;
    for (const RestorePlan::File& file : plan.files) {
      if (IsFileThere(replaced + file.name)) {
        if (sys::RenameFile(replaced + file.name, data_ + file.name) != 0) back = false;
      } else if (!file.replaces && !CopyWaits(file.name) && IsFileThere(data_ + file.name)) {
        if (sys::DeleteFile(data_ + file.name) != 0) back = false;
      }
    }
    if (!back) {
      Tell(PutRight::kNotPutRight, replaced);
      return;
    }
    sys::SyncDirectory(data_);
    bool removed = true;
    for (std::string& restore : work_.restoreFolders) {
      if (restore.empty()) continue;
      if (!RemoveWorkFolder(restore)) removed = false;
      restore.clear();
    }
    if (removed) RemoveWorkFolder(replaced);
    Tell(PutRight::kUndone, data_);
  }

  // A replaced folder without a journal: completed from the copies of a
  // restore folder of the same instance, which a restore checks before it
  // makes its replaced folder; without copies, undone from the replaced
  // files.
  void WithoutJournal(const std::string& replaced) {
    bool read = true;
    const std::vector<DataFile> old = DataFilesIn(replaced, read);
    if (!read) {
      Tell(PutRight::kNotPutRight, replaced);
      return;
    }
    if (!old.empty()) {
      for (std::string& restore : work_.restoreFolders) {
        if (restore.empty()) continue;
        const std::vector<DataFile> copies = DataFilesIn(restore, read);
        if (copies.empty()) continue;
        bool complete = true;
        for (const DataFile& copy : copies)
          if (sys::RenameFile(restore + copy.name, data_ + copy.storedName) != 0) complete = false;
        if (!complete) {
          Tell(PutRight::kNotPutRight, restore);
          return;
        }
        sys::SyncDirectory(data_);
        if (RemoveWorkFolder(replaced)) RemoveWorkFolder(restore);
        restore.clear();
        Tell(PutRight::kCompleted, data_);
        return;
      }
    }
    bool back = true;
    for (const DataFile& file : old)
      if (sys::RenameFile(replaced + file.name, data_ + file.storedName) != 0) back = false;
    if (!back || !RemoveWorkFolder(replaced)) {
      Tell(PutRight::kNotPutRight, replaced);
      return;
    }
    sys::SyncDirectory(data_);
    if (!old.empty()) Tell(PutRight::kUndone, data_);
  }

  const std::string& data_;
  const long processId_;
  InstanceWork work_;
  std::vector<RepairDone> done_;
};

}  // namespace

std::vector<RepairDone> PutRightInterruptedRestores(const std::string& dataDirectory,
                                                    const LeftBehindTest& leftBehind) {
  std::vector<RepairDone> done;
  for (auto& [processId, work] : FindLeftBehindWork(dataDirectory, leftBehind)) {
    for (RepairDone& repair : RestoreRepair(dataDirectory, processId, std::move(work)).Run())
      done.push_back(std::move(repair));
  }
  return done;
}

}  // namespace vernmark
