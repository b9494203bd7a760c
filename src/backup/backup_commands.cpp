#include "backup/backup_commands.h"

#include <sys/stat.h>

#include <cstdint>

#include "backup/copy_data_files.h"
#include "backup/file_system_sync.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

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
// clang-format on

const BackupDrive* SelectedDrive(const std::vector<BackupDrive>& drives, int selected) {
  if (selected < 0 || static_cast<std::size_t>(selected) >= drives.size()) return nullptr;
  return &drives[static_cast<std::size_t>(selected)];
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The drive's VERNMARK folder, made when it is missing. Nothing but the
// folder itself is created: a drive root that is not there stays missing.
Status PrepareBackupFolder(const std::string& folder) {
  if (IsDirectory(folder)) return kOk;
  if (sys::MakeDirectory(folder.substr(0, folder.size() - 1)) == 0) return kOk;
  ShowSystemError("Cannot create VERNMARK directory.");
  return kFailed;
}

// Asks about what the folder holds already. kFailed when the user cancels
// or the files cannot be deleted (its message shown).
Status ClearOldBackup(WindowHandle dialog, const std::string& folder) {
  const std::string everything = folder + "*.*";
  if (FileExists(everything) == 0) return kOk;
  const int answer = ShowMessage(dialog, kCaptionBackupData, kQuestionBox, "%s", kDriveHoldsData);
  if (answer == kIdNo) return kOk;
  if (answer != kIdYes) return kFailed;
  WaitCursor wait;
  return FilesDelete(everything);  // ordinary files only: subdirectories stay
}

// Copies the data into the folder and flushes the drive; count tells how
// many files went.
Status CopyBackup(const std::string& folder, std::uint16_t& count) {
  WaitCursor wait;
  count = 0;
  if (PrepareBackupFolder(folder) != kOk) return kFailed;
  if (CopyDataFiles(folder, App().dataDirectory, count) != kOk) return kFailed;
  if (!SyncFileSystemOf(folder)) {
    ShowSystemError("Cannot write to destination file.");
    return kFailed;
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
  const std::string folder = BackupFolder(*drive);
  if (ClearOldBackup(dialog, folder) != kOk) return DialogOutcome::kStaysOpen;
  if (repaint) repaint();
  std::uint16_t count = 0;
  if (CopyBackup(folder, count) != kOk) return DialogOutcome::kStaysOpen;
  ShowMessage(dialog, kCaptionBackupData, kInformationBox, "%s",
              count > 0 ? kBackedUp : kNothingToBackUp);
  return DialogOutcome::kEnds;
}

DialogOutcome RestoreDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                              int selected) {
  const BackupDrive* drive = SelectedDrive(drives, selected);
  if (drive == nullptr) {
    ShowMessage(dialog, kCaptionRestoreData, kStopBox, "%s", kSelectDrive);
    return DialogOutcome::kStaysOpen;
  }
  std::uint16_t count = 0;
  Status copied = kOk;
  {
    WaitCursor wait;
    copied = CopyDataFiles(App().dataDirectory, BackupFolder(*drive), count);
  }
  if (copied != kOk) return DialogOutcome::kStaysOpen;
  if (count == 0) {
    ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s", kNothingToRestore);
    return DialogOutcome::kStaysOpen;
  }
  ShowMessage(dialog, kCaptionRestoreData, kInformationBox, "%s", kRestored);
  return DialogOutcome::kEnds;
}

}  // namespace vernmark
