// The folders the user adds to the drive list of Backup Data and Restore
// Data with Folder... (a network share, a synced folder). They stay in
// both lists until the program ends, after the drives found.
#pragma once

#include <string>
#include <vector>

#include "backup/backup_drives.h"

namespace vernmark {

// The chosen folders as entries of the list, in the order chosen.
std::vector<BackupDrive> ChosenFolders();

// The entry of a folder (its path as the file system names it).
BackupDrive ChosenFolderDrive(const std::string& path);

// Adds the folder to the drives, and to the folders kept for this run,
// unless one of the drives (a drive found among them) is that folder
// already. Returns the index of
// its entry among the drives.
std::size_t AddChosenFolder(std::vector<BackupDrive>& drives, const std::string& path);

// Forgets every chosen folder (for tests).
void ForgetChosenFolders();

}  // namespace vernmark
