/*
 * Carries one press of OK through its checks and on to the copy: the selected index becomes a
 * drive, the drive's folder is examined, file names are compared, and then WriteBackup or
 * RestoreBackup runs. BackUpDataOnOk collects its findings in a BackupPlan, RestoreDataOnOk in a
 * BackupSource. The helpers answer kFailed to stop, which both commands turn into kStaysOpen so
 * that the user can choose again.
 */
#include "backup/backup_commands.h"

#include "backup/backup_refusals.h"
#include "backup/backup_writer.h"
#include "backup/data_file_names.h"
#include "backup/drive_backup_folder.h"
#include "backup/folder_entries.h"
#include "backup/restore_writer.h"
#include "base/app_context.h"
#include "base/messages.h"

namespace vernmark {
namespace {

constexpr unsigned kStopBox = kBoxIconStop | kBoxOk;
constexpr unsigned kInformationBox = kBoxIconInformation | kBoxOk;
constexpr unsigned kQuestionBox = kBoxIconQuestion | kBoxYesNoCancel;

// clang-format off
constexpr const char* kSelectDrive = "Select a floppy drive from the list.";
constexpr const char* kDriveHoldsData = "The diskette already contains data.  Do you wish to delete these files?";
constexpr const char* kBackedUp = "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
constexpr const char* kNothingToBackUp = "No data to back up.";
constexpr const char* kRestored = "Your data has been restored successfully from the diskette. Remove the diskette from the floppy drive.";
constexpr const char* kNothingToRestore = "The diskette does not contain any data for Vernmark.";
constexpr const char* kInData = "The DATA directory";
constexpr const char* kInBackup = "The backup on the diskette";
// clang-format on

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
Status AskAboutOldBackup(WindowHandle dialog, const DriveFolder& folder, bool& keepOtherFiles) {
  keepOtherFiles = false;
  if (!HoldsAnything(folder)) return kOk;
  const int answer = ShowMessage(dialog, kCaptionBackupData, kQuestionBox, "%s", kDriveHoldsData);
  // Yes and No both go on and differ only in this flag. Any other answer, Cancel included, leaves
  // it false and stops the backup.
  keepOtherFiles = answer == kIdNo;
  return answer == kIdYes || answer == kIdNo ? kOk : kFailed;
}

// The backup's files, checked against one another and against DATA.
// kFailed after its message when two of them, or one of them and a file of
// DATA, differ only in letter case.
Status CheckBackupNames(WindowHandle dialog, const BackupSource& source) {
  std::string first, second;
  // The backup is compared with itself first; this needs no look at DATA and ends the check early.
  if (FindCaseTwins(source.files, first, second)) {
    RefuseCaseTwins(dialog, kCaptionRestoreData, kInBackup, source.shown + first,
                    source.shown + second);
    return kFailed;
  }
  std::vector<FolderEntry> entries;
  if (!ListFolderOrShow(App().dataDirectory, entries)) return kFailed;
  for (const DataFile& inData : PickDataFiles(entries)) {
    for (const DataFile& file : source.files) {
      // Equal stored names alone are no clash, since restoring over a file of the same name is the
      // normal case. If the stored name is RESULTS.DAT, a file RESULTS.DAT in DATA passes, while
      // one called Results.dat is refused.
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
    ShowMessage(dialog, kCaptionBackupData, kStopBox, "%s", kSelectDrive);
    return DialogOutcome::kStaysOpen;
  }
  BackupPlan plan;
  if (LookAtBackupFolder(dialog, kCaptionBackupData, *drive, plan.drive) != kOk)
    return DialogOutcome::kStaysOpen;
  // Tested before DATA is read and before the question, so the user is not asked about a backup
  // that cannot be made.
  if (plan.drive.state == FolderState::kNotAFolder) {
    ShowSystemError("Cannot create VERNMARK directory.");
    return DialogOutcome::kStaysOpen;
  }
  if (FindDataToBackUp(dialog, plan.files) != kOk) return DialogOutcome::kStaysOpen;
  // The question comes before the test for an empty plan. With no data to back up, even Yes
  // deletes nothing, because the command ends before WriteBackup.
  if (AskAboutOldBackup(dialog, plan.drive, plan.keepOtherFiles) != kOk)
    return DialogOutcome::kStaysOpen;
  // repaint may be empty, and calling an empty std::function would throw.
  if (repaint) repaint();
  if (plan.files.empty()) {
    // The old backup stays as it is: there is nothing to put in its place.
    ShowMessage(dialog, kCaptionBackupData, kInformationBox, "%s", kNothingToBackUp);
    return DialogOutcome::kEnds;
  }
  Status written = kOk;
  {
    // The inner block ends the wait cursor before the next message box opens.
    WaitCursor wait;
    written = WriteBackup(plan);
  }
  if (written != kOk) return DialogOutcome::kStaysOpen;
  ShowMessage(dialog, kCaptionBackupData, kInformationBox, "%s", kBackedUp);
  return DialogOutcome::kEnds;
}

DialogOutcome RestoreDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                              int selected) {
  const BackupDrive* drive = SelectedDrive(drives, selected);
  if (drive == nullptr) {
    ShowMessage(dialog, kCaptionRestoreData, kStopBox, "%s", kSelectDrive);
    return DialogOutcome::kStaysOpen;
  }
  BackupSource source;
  if (LocateBackup(dialog, *drive, source) != kOk) return DialogOutcome::kStaysOpen;
  // Unlike a backup without data, this keeps the dialog open, so another drive can be selected.
  if (source.files.empty()) {
    ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s", kNothingToRestore);
    return DialogOutcome::kStaysOpen;
  }
  // This has to come before RestoreBackup, as it is the step here that compares the backup's names
  // with those in DATA.
  if (CheckBackupNames(dialog, source) != kOk) return DialogOutcome::kStaysOpen;
  Status restored = kOk;
  {
    WaitCursor wait;
    restored = RestoreBackup(dialog, source);
  }
  if (restored != kOk) return DialogOutcome::kStaysOpen;
  ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s", kRestored);
  return DialogOutcome::kEnds;
}

}  // namespace vernmark
