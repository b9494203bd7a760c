// The drop-down list 1141 of Backup Data and Restore Data.
#pragma once

#include <string>
#include <vector>

#include "backup/backup_drives.h"
#include "platform/list_view.h"

namespace vernmark {

// " Drive A:  (%s)" or " Drive B:  (%s)" with the drive's type text; a
// folder chosen with Folder... is " Folder:  (%s)" with its path.
std::string BackupDriveListEntry(const BackupDrive& drive);

// Adds the entry of each drive, in the order given (A before B, then the
// chosen folders), in one insertion.
void FillBackupDriveList(ListView& list, const std::vector<BackupDrive>& drives);

}  // namespace vernmark
