// Putting a backup into DATA all together or not at all. Every file of the
// backup is first copied into a hidden folder in DATA and checked there;
// one that is not a whole tournament or misc file refuses the whole
// restore. Then the restore's journal (restore_journal.h) is written, and
// only then do the copies replace the files of DATA, one rename each; a
// rename that fails puts back every file replaced before it. A restore
// killed on the way is put right by the next instance
// (interrupted_restore.h).
#pragma once

#include "backup/drive_backup_folder.h"
#include "base/file_handle.h"
#include "platform/host.h"

namespace vernmark {

// kFailed after its message; DATA then holds what it held before. Once
// every file is in place the restore has succeeded, even when its work
// folders cannot be removed (the next start removes them).
Status RestoreBackup(WindowHandle dialog, const BackupSource& source);

}  // namespace vernmark
