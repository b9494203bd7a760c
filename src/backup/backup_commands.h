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

// Backup to the selected drive's VERNMARK folder. A folder that is a
// symbolic link or holds one, and two data files of DATA whose names differ
// only in letter case, refuse the backup before anything is written. A
// folder that holds anything asks "The diskette already contains data.  Do
// you wish to delete these files?": Yes lets the new backup replace its
// files (not its subdirectories), No keeps the files the backup does not
// replace, Cancel stops. repaint runs before the copy so that the question
// leaves no trace on screen. The new backup is written complete beside the
// old one before it takes the old one's place (backup_writer.h) and is
// flushed to the device before it reports success; it ends the dialog also
// when there was no data to back up, leaving the drive as it was. Every
// failure keeps the dialog open.
DialogOutcome BackUpDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                             int selected, const std::function<void()>& repaint);

// Restore from the selected drive's VERNMARK folder, or from its root when
// it has no such folder and the root holds data files (a backup of the
// earlier program), into the data directory: files of the same names are
// replaced, the others stay. Symbolic links, names that differ only in
// letter case and files that are not whole refuse the restore before
// anything is replaced; the files then replace those of DATA all together
// or not at all (restore_writer.h). Ends the dialog only when something
// was restored.
DialogOutcome RestoreDataOnOk(WindowHandle dialog, const std::vector<BackupDrive>& drives,
                              int selected);

}  // namespace vernmark
