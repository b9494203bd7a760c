// The drop-down list 1141 of Backup Data and Restore Data.
#pragma once

#include <string>
#include <vector>

#include "backup/backup_drives.h"
#include "editing/list_view.h"

namespace vernmark {

// " Drive A:  (%s)" or " Drive B:  (%s)" with the drive's type text.
std::string FloppyDriveListEntry(const BackupDrive& drive);

// Adds the entry of each drive, A before B.
void FillFloppyDriveList(ListView& list, const std::vector<BackupDrive>& drives);

}  // namespace vernmark
