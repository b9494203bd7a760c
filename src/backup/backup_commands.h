// What OK does in Backup Data and Restore Data, with every message on the
// way. The dialog passes its drives and the index of the selected entry and
// learns whether it ends.
#pragma once

#include <functional>
#include <vector>

#include "backup/backup_drives.h"
#include "platform/host.h"

namespace vernmark {

enum class DialogOutcome { kStaysOpen, kEnds };

// Backup to the selected drive's VERNMARK folder (created when missing). A
// folder that holds anything asks "The diskette already contains data.  Do
// you wish to delete these files?": Yes deletes its files (not its
// subdirectories), No keeps them, Cancel stops. repaint runs before the
// copy so that the question leaves no trace on screen. A completed backup
// is flushed to the device before it reports success; it ends the dialog
// also when there was no data to back up. Every failure keeps it open.
DialogOutcome BackUpDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                             int selected, const std::function<void()>& repaint);

// Restore from the selected drive's VERNMARK folder into the data
// directory: files of the same names are replaced, the others stay. Ends
// the dialog only when something was restored.
DialogOutcome RestoreDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                              int selected);

}  // namespace vernmark
