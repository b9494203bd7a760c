/*
 * Chooses the wording of the backup and restore messages by the kind of drive they speak of. Each
 * message is a constant KindTexts holding its three variants, and the one-line functions pass
 * their table to For, which picks the variant. SelectDriveText differs: with no drive selected
 * there is no single kind to go by, so it looks through the whole list. What is returned points to
 * string literals, so it stays valid for the whole run and must not be freed.
 */
#include "backup/drive_texts.h"

namespace vernmark {
namespace {

// The tables below fill these fields by position, so their order here is the order of the variants
// there: diskette, drive, folder. All three have the same type, so swapping two would still
// compile and show the wrong text.
struct KindTexts {
  const char* diskette;
  const char* drive;
  const char* folder;
};

const char* For(DriveKind kind, const KindTexts& texts) {
  switch (kind) {
    case DriveKind::kDiskette:
      return texts.diskette;
    case DriveKind::kFolder:
      return texts.folder;
    // Leaves the switch for the return at the end, which also gives any value outside the
    // enumerators the drive wording. Without a default label, compilers that check enum switches
    // can point out a newly added kind.
    case DriveKind::kDrive:
      break;
  }
  return texts.drive;
}

// clang-format off
constexpr KindTexts kOnTheDrive{"on the diskette", "on the drive", "in the folder"};
constexpr KindTexts kBackupOnTheDrive{"The backup on the diskette", "The backup on the drive", "The backup in the folder"};
constexpr KindTexts kHoldsData{
    "The diskette already contains data.  Do you wish to delete these files?",
    "The drive already contains data.  Do you wish to delete these files?",
    "The folder already contains data.  Do you wish to delete these files?"};
constexpr KindTexts kBackedUp{
    "Your data has been backed up successfully. Remove the diskette from the floppy drive.",
    "Your data has been backed up successfully. Remove the drive.",
    "Your data has been backed up successfully to the folder."};
constexpr KindTexts kRestored{
    "Your data has been restored successfully from the diskette. Remove the diskette from the floppy drive.",
    "Your data has been restored successfully from the drive. Remove the drive.",
    "Your data has been restored successfully from the folder."};
constexpr KindTexts kNothingToRestore{
    "The diskette does not contain any data for Vernmark.",
    "The drive does not contain any data for Vernmark.",
    "The folder does not contain any data for Vernmark."};
constexpr KindTexts kBackupDialog{
    "To create a backup copy of your data, select a floppy drive from the list below; insert a diskette; and then click on the OK button.",
    "To create a backup copy of your data, select a drive from the list below and then click on the OK button.",
    "To create a backup copy of your data, select a folder from the list below and then click on the OK button."};
constexpr KindTexts kRestoreDialog{
    "To restore your data from diskette, select a floppy drive from the list below; insert a diskette; and then click on the OK button.",
    "To restore your data from a drive, select the drive from the list below and then click on the OK button.",
    "To restore your data from a folder, select the folder from the list below and then click on the OK button."};
constexpr const char* kSelectFloppyDrive = "Select a floppy drive from the list.";
constexpr const char* kSelectDriveOrFolder = "Select a drive or a folder from the list.";
// clang-format on

}  // namespace

const char* OnTheDrive(DriveKind kind) { return For(kind, kOnTheDrive); }
const char* BackupOnTheDrive(DriveKind kind) { return For(kind, kBackupOnTheDrive); }
const char* DriveHoldsDataText(DriveKind kind) { return For(kind, kHoldsData); }
const char* BackedUpText(DriveKind kind) { return For(kind, kBackedUp); }
const char* RestoredText(DriveKind kind) { return For(kind, kRestored); }
const char* NothingToRestoreText(DriveKind kind) { return For(kind, kNothingToRestore); }
const char* BackupDialogText(DriveKind kind) { return For(kind, kBackupDialog); }
const char* RestoreDialogText(DriveKind kind) { return For(kind, kRestoreDialog); }

// A single diskette drive anywhere in the list is enough for the floppy wording, even beside
// folders and other drives. An empty list gets the general text.
const char* SelectDriveText(const std::vector<BackupDrive>& drives) {
  for (const BackupDrive& drive : drives)
    if (KindOfDrive(drive) == DriveKind::kDiskette) return kSelectFloppyDrive;
  return kSelectDriveOrFolder;
}

}  // namespace vernmark
