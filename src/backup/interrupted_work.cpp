#include "backup/interrupted_work.h"

#include "backup/interrupted_backup.h"
#include "backup/interrupted_restore.h"
#include "backup/work_folder.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "platform/windows1252.h"

namespace vernmark {
namespace {

// clang-format off
constexpr const char* kRestoreCompleted = "The restore that was interrupted has been completed: the DATA directory holds the restored files.";
constexpr const char* kRestoreUndone = "The restore that was interrupted has been undone: the DATA directory is as it was before.";
constexpr const char* kRestoreNotPutRight = "The restore that was interrupted could not be put right: %s stays as it is.";
constexpr const char* kBackupCompleted = "The backup that was interrupted has been completed: %s holds the new backup.";
constexpr const char* kBackupUndone = "The backup that was interrupted has been undone: %s is as it was before.";
constexpr const char* kBackupNotPutRight = "The backup that was interrupted could not be put right: %s stays as it is.";
// clang-format on

// File names are the file system's UTF-8; boxes show Windows-1252.
std::string Shown(const std::string& path) {
  return Utf8ToWindows1252(path).bytes;
}

void TellRestores(WindowHandle owner, const std::vector<RepairDone>& done) {
  for (const RepairDone& repair : done) {
    switch (repair.outcome) {
      case PutRight::kCompleted:
        ShowMessage(owner, kCaptionRestoreData, kBoxIconInformation | kBoxOk, "%s",
                    kRestoreCompleted);
        break;
      case PutRight::kUndone:
        ShowMessage(owner, kCaptionRestoreData, kBoxIconInformation | kBoxOk, "%s",
                    kRestoreUndone);
        break;
      case PutRight::kNotPutRight:
        ShowMessage(owner, kCaptionRestoreData, kBoxIconStop | kBoxOk, kRestoreNotPutRight,
                    Shown(repair.place).c_str());
        break;
    }
  }
}

void TellBackups(WindowHandle owner, const std::vector<RepairDone>& done) {
  for (const RepairDone& repair : done) {
    const char* format = repair.outcome == PutRight::kCompleted ? kBackupCompleted
                         : repair.outcome == PutRight::kUndone  ? kBackupUndone
                                                                : kBackupNotPutRight;
    const unsigned style = repair.outcome == PutRight::kNotPutRight
                               ? kBoxIconStop | kBoxOk
                               : kBoxIconInformation | kBoxOk;
    ShowMessage(owner, kCaptionBackupData, style, format, Shown(repair.place).c_str());
  }
}

std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// Another instance that runs is at work in its folders; this instance's
// own are its own business until it ends.
bool NoLongerRuns(long processId) {
  return processId != ThisProcess() && !ProcessRuns(processId);
}

// At start-up this instance has done nothing yet: folders under its own id
// are those of an earlier process that had it.
bool LeftBeforeStart(long processId) {
  return processId == ThisProcess() || !ProcessRuns(processId);
}

}  // namespace

void PutRightInterruptedWorkAtStart(WindowHandle owner, bool alone) {
  const LeftBehindTest inData = alone ? LeftBehindTest([](long) { return true; })
                                      : LeftBehindTest(LeftBeforeStart);
  TellRestores(owner, PutRightInterruptedRestores(App().dataDirectory, inData));
  for (const BackupDrive& drive : ListBackupDrives())
    TellBackups(owner, PutRightInterruptedBackups(WithSeparator(drive.medium.root), LeftBeforeStart));
}

void PutRightInterruptedWorkBefore(WindowHandle owner, const BackupDrive& drive) {
  TellRestores(owner, PutRightInterruptedRestores(App().dataDirectory, NoLongerRuns));
  TellBackups(owner, PutRightInterruptedBackups(WithSeparator(drive.medium.root), NoLongerRuns));
}

}  // namespace vernmark
