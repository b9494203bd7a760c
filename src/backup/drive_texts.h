// The texts of Backup Data and Restore Data that speak of the drive: for a
// diskette the program's texts of the floppy drive, for a folder and for
// any other drive the same texts with "folder" or "drive". Texts are
// Windows-1252 bytes.
#pragma once

#include <vector>

#include "backup/backup_drives.h"

namespace vernmark {

// "on the diskette", "on the drive", "in the folder": where a file of the
// backup is, after its path.
const char* OnTheDrive(DriveKind kind);
// "The backup on the diskette", ...
const char* BackupOnTheDrive(DriveKind kind);
// "The diskette already contains data.  Do you wish to delete these files?", ...
const char* DriveHoldsDataText(DriveKind kind);
// "Your data has been backed up successfully. ...", ...
const char* BackedUpText(DriveKind kind);
// "Your data has been restored successfully from the diskette. ...", ...
const char* RestoredText(DriveKind kind);
// "The diskette does not contain any data for Vernmark.", ...
const char* NothingToRestoreText(DriveKind kind);
// The text at the top of either dialog with that kind of drive selected.
const char* BackupDialogText(DriveKind kind);
const char* RestoreDialogText(DriveKind kind);
// OK with nothing selected: "Select a floppy drive from the list." when the
// list offers a diskette, else "Select a drive or a folder from the list.".
const char* SelectDriveText(const std::vector<BackupDrive>& drives);

}  // namespace vernmark
