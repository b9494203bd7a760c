#include "backup/restore_writer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "backup/backup_file_checks.h"
#include "backup/backup_refusals.h"
#include "backup/copy_data_files.h"
#include "backup/restore_journal.h"
#include "backup/work_folder.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "records/misc_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

// One file of DATA on its way to being replaced.
struct Replacement {
  std::string name;
  bool oldKept = false;  // the old file is in the replaced folder
  bool newInPlace = false;
};

class Restore {
 public:
  Restore(WindowHandle dialog, const BackupSource& source)
      : dialog_(dialog),
        source_(source),
        data_(App().dataDirectory),
        staged_(WorkFolderPath(data_, "restore")) {}

  Status Run() {
    if (!MakeWorkFolder(staged_)) {
      ShowSystemError("Cannot create new file.");
      return kFailed;
    }
    std::uint16_t count = 0;
    if (CopyDataFiles(staged_, source_.folder, source_.files, count) != kOk || CheckAll() != kOk ||
        TakeOldModes() != kOk || BeginReplacing() != kOk) {
      RemoveWorkFolder(staged_);
      if (!replaced_.empty()) RemoveWorkFolder(replaced_);
      return kFailed;
    }
    if (PutInPlace() != kOk) return kFailed;
    sys::SyncDirectory(data_);
    return kOk;
  }

  RestoreWork Work() const { return RestoreWork{staged_, replaced_}; }

 private:
  // The copies as they will land, each checked; a damaged one is named as
  // the drive holds it.
  Status CheckAll() const {
    for (const DataFile& file : source_.files) {
      const bool isMisc = file.storedName == kMiscFileName;
      const std::string copy = staged_ + file.storedName;
      const FileCheck check = isMisc ? CheckMiscFile(copy) : CheckTournamentFile(copy);
      if (check == FileCheck::kUnreadable) return kFailed;
      if (check == FileCheck::kDamaged) {
        RefuseDamagedFile(dialog_, source_.kind, source_.shown + file.name, isMisc);
        return kFailed;
      }
    }
    return kOk;
  }

  // Each copy takes the permission bits of the file it will replace; a
  // file of DATA that this process may not write is not replaced at all.
  // The plan of the journal is made on the way: which files of DATA are
  // replaced and which are new to it.
  Status TakeOldModes() {
    for (const DataFile& file : source_.files) {
      sys::PathFacts facts;
      const bool known = sys::LookUpPath(data_ + file.storedName, facts);
      if (!known || (facts.exists && !facts.writable) ||
          (facts.exists && !SetMode(staged_ + file.storedName, facts.permissions))) {
        ShowSystemError("Cannot write to destination file.");
        return kFailed;
      }
      plan_.files.push_back(RestorePlan::File{file.storedName, facts.exists});
    }
    return kOk;
  }

  static bool SetMode(const std::string& path, unsigned permissions) {
    const int fd = sys::OpenFile(path, 0);
    if (fd < 0) return false;
    bool set = sys::SetFileMode(fd, permissions) == 0;
    if (sys::CloseFile(fd) != 0) set = false;
    return set;
  }

  // The folder that keeps the replaced files, then the journal: from here
  // on a restore that is killed is completed by the next instance.
  Status BeginReplacing() {
    replaced_ = MakeFreshWorkFolder(data_, "replaced");
    if (replaced_.empty()) {
      ShowSystemError("Cannot create new file.");
      return kFailed;
    }
    plan_.replacedFolder = replaced_.substr(data_.size(), replaced_.size() - data_.size() - 1);
    if (!WriteRestoreJournal(staged_, plan_)) {
      ShowSystemError("Cannot write to destination file.");
      return kFailed;
    }
    return kOk;
  }

  // Each copy takes its name in DATA, the file there (if any) first kept
  // in the replaced folder by a second name, or moved there where the file
  // system has no second names.
  Status PutInPlace() {
    for (const DataFile& file : source_.files) {
      done_.push_back(Replacement{file.storedName});
      Replacement& step = done_.back();
      if (KeepOld(step) != kOk || sys::RenameFile(staged_ + step.name, data_ + step.name) != 0) {
        ShowSystemError("Cannot write to destination file.");
        GoBack();
        return kFailed;
      }
      step.newInPlace = true;
    }
    return kOk;
  }

  Status KeepOld(Replacement& step) const {
    const PathKind there = LookAtPath(data_ + step.name);
    if (there == PathKind::kMissing) return kOk;
    if (there == PathKind::kUnknown || there == PathKind::kDirectory) return kFailed;
    bool taken = false;
    bool notSupported = false;
    if (sys::LinkNewName(data_ + step.name, replaced_ + step.name, taken, notSupported) != 0 &&
        (!notSupported || sys::RenameFile(data_ + step.name, replaced_ + step.name) != 0))
      return kFailed;
    step.oldKept = true;
    return kOk;
  }

  // Turns the restore back: the journal moves into the replaced folder, so
  // that an instance killed from here on is undone by the next one, and
  // every replacement is undone. The copies go first and the replaced
  // folder last, journal first; whatever could not be put back keeps the
  // replaced folder with its journal for the next instance.
  void GoBack() {
    const std::string journal = std::string(kRestoreJournalName);
    if (sys::RenameFile(staged_ + journal, replaced_ + journal) != 0 &&
        sys::DeleteFile(staged_ + journal) != 0)
      return;  // the journal still says forward: the next instance completes the restore
    if (!PutBack() || !RemoveWorkFolder(staged_)) return;
    RemoveWorkFolder(replaced_);
  }

  // Undoes the replacements, last first: each old file back under its
  // name, each file that was new to DATA removed. False when anything could
  // not be put back.
  bool PutBack() {
    bool back = true;
    for (auto step = done_.rbegin(); step != done_.rend(); ++step) {
      if (step->oldKept) {
        if (sys::RenameFile(replaced_ + step->name, data_ + step->name) != 0) back = false;
      } else if (step->newInPlace && sys::DeleteFile(data_ + step->name) != 0) {
        back = false;
      }
    }
    return back;
  }

  WindowHandle dialog_;
  const BackupSource& source_;
  const std::string data_;
  const std::string staged_;
  std::string replaced_;  // made once the copies are checked
  RestorePlan plan_;
  std::vector<Replacement> done_;
};

}  // namespace

Status RestoreBackup(WindowHandle dialog, const BackupSource& source, RestoreWork& work) {
  Restore restore(dialog, source);
  const Status status = restore.Run();
  work = status == kOk ? restore.Work() : RestoreWork{};
  return status;
}

void RemoveRestoreWork(const RestoreWork& work) {
  if (work.restoreFolder.empty()) return;
  if (RemoveWorkFolder(work.replacedFolder)) RemoveWorkFolder(work.restoreFolder);
}

}  // namespace vernmark
