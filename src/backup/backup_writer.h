// Writing a backup into a drive's VERNMARK folder so that the one there is
// never lost: the new backup is written complete into a hidden folder
// beside it and synced, marked complete, then the two folders change
// places (in one step where the file system can swap two names, else by
// two renames), and only then are the old files removed. Any failure
// before that leaves the old folder exactly as it was and removes the new
// one. A backup killed on the way is put right by the next instance
// (interrupted_backup.h), which the mark tells which folder is the new one.
#pragma once

#include <vector>

#include "backup/data_file_names.h"
#include "backup/drive_backup_folder.h"
#include "base/file_handle.h"

namespace vernmark {

struct BackupPlan {
  DriveFolder drive;            // the drive's VERNMARK folder as found
  std::vector<DataFile> files;  // the data files of DATA
  // No to "The diskette already contains data...": the folder's files that
  // the new backup does not replace stay in it. Yes: they go. Its
  // subdirectories and hidden entries stay either way.
  bool keepOtherFiles = false;
};

// Writes the backup. kFailed after the message of the failing step; the
// folder then holds either the old backup or, when only the removal of the
// old files or the final flush failed, the complete new one.
Status WriteBackup(const BackupPlan& plan);

// ".VERNMARK.backup-<process id>": the mark in a new backup's folder, from
// the moment its files are complete until the old backup is gone.
std::string BackupMarkName(long processId);
// Whether an entry of a folder is such a mark, of any instance.
bool IsBackupMarkName(const std::string& name);
// The process id a mark's name holds; false for any other name.
bool ReadBackupMarkName(const std::string& name, long& processId);

// For tests: false makes every backup change the folders' places by two
// renames, as on a file system that cannot swap two names.
void AllowFolderExchange(bool allowed);

}  // namespace vernmark
