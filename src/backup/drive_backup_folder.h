// Where a drive's backup lies, looked at before anything is written or
// read: the VERNMARK folder at the drive's root, or, on a drive without
// one, the root itself when it holds the data files of a backup that the
// earlier program wrote there. Nothing that is a symbolic link is ever
// followed: such a folder, or such a file in it, refuses the command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backup/backup_drives.h"
#include "backup/data_file_names.h"
#include "backup/folder_entries.h"
#include "base/file_handle.h"
#include "platform/host.h"

namespace vernmark {

enum class FolderState { kMissing, kFolder, kNotAFolder };

struct DriveFolder {
  std::string root;    // the drive's root, ending in a separator
  std::string folder;  // root + "VERNMARK/"
  FolderState state = FolderState::kMissing;
  std::vector<FolderEntry> entries;  // what the folder holds, when it is one
};

// The drive's VERNMARK folder for the command of the caption. kFailed
// after its message: the folder or an entry of it is a symbolic link, or
// the folder cannot be read.
Status LookAtBackupFolder(WindowHandle dialog, std::uint16_t caption, const BackupDrive& drive,
                          DriveFolder& found);

struct BackupSource {
  DriveKind kind = DriveKind::kDrive;  // of the drive it is on
  std::string folder;  // where the files are, ending in a separator
  std::string shown;   // the same from the drive's root: "VERNMARK/" or ""
  std::vector<DataFile> files;
};

// The backup to restore: the data files of the VERNMARK folder, else, with
// no such folder, those of the root. files stays empty when the drive
// holds no backup. kFailed after its message: a symbolic link where the
// backup would be read, a folder that cannot be read.
Status LocateBackup(WindowHandle dialog, const BackupDrive& drive, BackupSource& source);

}  // namespace vernmark
