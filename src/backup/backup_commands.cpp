#include "backup/backup_commands.h"

#include "backup/backup_refusals.h"
#include "backup/backup_writer.h"
#include "backup/data_file_names.h"
#include "backup/drive_backup_folder.h"
#include "backup/drive_texts.h"
#include "backup/folder_entries.h"
#include "backup/interrupted_work.h"
#include "backup/restore_writer.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark {
namespace {

constexpr unsigned kStopBox = kBoxIconStop | kBoxOk;
constexpr unsigned kInformationBox = kBoxIconInformation | kBoxOk;
constexpr unsigned kQuestionBox = kBoxIconQuestion | kBoxYesNoCancel;

constexpr const char* kNothingToBackUp = "No data to back up.";
constexpr const char* kInData = "The DATA directory";

const BackupDrive* SelectedDrive(const std::vector<BackupDrive>& drives, int selected) {
  // The sign is tested first, since the cast would turn a negative index into a huge one. With two
  // drives only 0 and 1 pass. The pointer returned points into the caller's vector and lasts no
  // longer than its elements.
  if (selected < 0 || static_cast<std::size_t>(selected) >= drives.size()) return nullptr;
  return &drives[static_cast<std::size_t>(selected)];
}

// The data files of DATA. kFailed after its message: DATA cannot be read,
// or two of its files would be copied onto one name.
Status FindDataToBackUp(WindowHandle dialog, std::vector<DataFile>& files) {
  std::vector<FolderEntry> entries;
  if (!ListFolderOrShow(App().dataDirectory, entries)) return kFailed;
  // files is filled before the names are compared, so it is complete but not to be used when the
  // result is kFailed.
  files = PickDataFiles(entries);
  std::string first, second;
  if (!FindCaseTwins(files, first, second)) return kOk;
  RefuseCaseTwins(dialog, kCaptionBackupData, kInData, first, second);
  return kFailed;
}

// What the question counts: an ordinary file or a directory
// that is not hidden.
bool HoldsAnything(const DriveFolder& folder) {
  // A folder with nothing but hidden names counts as empty, and the user is then not asked.
  for (const FolderEntry& entry : folder.entries)
    if (!IsHiddenName(entry.name) && (entry.isRegularFile || entry.isDirectory)) return true;
  return false;
}

// Asks about what the folder holds already. kFailed when the user cancels.
Status AskAboutOldBackup(WindowHandle dialog, DriveKind kind, const DriveFolder& folder,
                         bool& keepOtherFiles) {
  keepOtherFiles = false;
  if (!HoldsAnything(folder)) return kOk;
  const int answer =
      ShowMessage(dialog, kCaptionBackupData, kQuestionBox, "%s", DriveHoldsDataText(kind));
  keepOtherFiles = answer == kIdNo;
  return answer == kIdYes || answer == kIdNo ? kOk : kFailed;
}

// The backup's files, checked against one another and against DATA.
// kFailed after its message when two of them, or one of them and a file of
// DATA, differ only in letter case.
Status CheckBackupNames(WindowHandle dialog, const BackupSource& source) {
  std::string first, second;
  if (FindCaseTwins(source.files, first, second)) {
    RefuseCaseTwins(dialog, kCaptionRestoreData, BackupOnTheDrive(source.kind),
                    source.shown + first, source.shown + second);
    return kFailed;
  }
  std::vector<FolderEntry> entries;
  if (!ListFolderOrShow(App().dataDirectory, entries)) return kFailed;
  for (const DataFile& inData : PickDataFiles(entries)) {
    for (const DataFile& file : source.files) {
      if (inData.storedName == file.storedName && inData.name != file.storedName) {
        RefuseCaseClash(dialog, inData.name, source.shown + file.name);
        return kFailed;
      }
    }
  }
  return kOk;
}

}  // namespace

DialogOutcome BackUpDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                             int selected, const std::function<void()>& repaint) {
  const BackupDrive* drive = SelectedDrive(drives, selected);
  if (drive == nullptr) {
    ShowMessage(dialog, kCaptionBackupData, kStopBox, "%s", SelectDriveText(drives));
    return DialogOutcome::kStaysOpen;
  }
  PutRightInterruptedWorkBefore(dialog, *drive);
  const DriveKind kind = KindOfDrive(*drive);
  BackupPlan plan;
  if (LookAtBackupFolder(dialog, kCaptionBackupData, *drive, plan.drive) != kOk)
    return DialogOutcome::kStaysOpen;
  if (plan.drive.state == FolderState::kNotAFolder) {
    ShowSystemError("Cannot create VERNMARK directory.");
    return DialogOutcome::kStaysOpen;
  }
  if (FindDataToBackUp(dialog, plan.files) != kOk) return DialogOutcome::kStaysOpen;
  if (AskAboutOldBackup(dialog, kind, plan.drive, plan.keepOtherFiles) != kOk)
    return DialogOutcome::kStaysOpen;
  if (repaint) repaint();
  if (plan.files.empty()) {
    // The old backup stays as it is: there is nothing to put in its place.
    ShowMessage(dialog, kCaptionBackupData, kInformationBox, "%s", kNothingToBackUp);
    return DialogOutcome::kEnds;
  }
  Status written = kOk;
  {
    WaitCursor wait;
    written = WriteBackup(plan);
  }
  if (written != kOk) return DialogOutcome::kStaysOpen;
  ShowMessage(dialog, kCaptionBackupData, kInformationBox, "%s", BackedUpText(kind));
  return DialogOutcome::kEnds;
}

DialogOutcome RestoreDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                              int selected) {
  const BackupDrive* drive = SelectedDrive(drives, selected);
  if (drive == nullptr) {
    ShowMessage(dialog, kCaptionRestoreData, kStopBox, "%s", SelectDriveText(drives));
    return DialogOutcome::kStaysOpen;
  }
  PutRightInterruptedWorkBefore(dialog, *drive);
  BackupSource source;
  if (LocateBackup(dialog, *drive, source) != kOk) return DialogOutcome::kStaysOpen;
  if (source.files.empty()) {
    ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s",
                NothingToRestoreText(source.kind));
    return DialogOutcome::kStaysOpen;
  }
  if (CheckBackupNames(dialog, source) != kOk) return DialogOutcome::kStaysOpen;
  // As before loading another tournament: the open one's changes are saved
  // now or given up, since it is loaded again from the restored data.
  if (!AskToSaveChanges(SaveQuestion::kNamed)) return DialogOutcome::kStaysOpen;
  Status restored = kOk;
  RestoreWork work;
  {
    WaitCursor wait;
    restored = RestoreBackup(dialog, source, work);
  }
  if (restored != kOk) return DialogOutcome::kStaysOpen;
  // Every file is in place: the restore has succeeded, and says so before
  // its work folders go, so that a restore that reports nothing is one
  // the next start tells about.
  (void)ReloadTournamentAfterRestore();
  ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s", RestoredText(source.kind));
  RemoveRestoreWork(work);
  return DialogOutcome::kEnds;
}

}  // namespace vernmark
