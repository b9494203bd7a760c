// Putting a backup into DATA all together or not at all. Every file of the
// backup is first copied into a hidden folder in DATA and checked there;
// one that is not a whole tournament or misc file refuses the whole
// restore. Then the restore's journal (restore_journal.h) is written, and
// only then do the copies replace the files of DATA, one rename each; a
// rename that fails puts back every file replaced before it. A restore
// killed on the way is put right by the next instance
// (interrupted_restore.h).
#pragma once

#include <string>

#include "backup/drive_backup_folder.h"
#include "base/file_handle.h"
#include "platform/host.h"

namespace vernmark {

// The work folders of a restore that has put every file in place.
struct RestoreWork {
  std::string restoreFolder;   // ending in a separator
  std::string replacedFolder;  // ending in a separator
};

// kFailed after its message; DATA then holds what it held before. kOk once
// every file is in place: the restore has succeeded, and its work folders
// are left for RemoveRestoreWork.
Status RestoreBackup(WindowHandle dialog, const BackupSource& source, RestoreWork& work);

// Removes the work folders of a restore that succeeded, the replaced files
// first, so that until the last the journal tells that the restore went
// forward. What cannot be removed now the next start removes.
void RemoveRestoreWork(const RestoreWork& work);

}  // namespace vernmark
