// Putting a backup into DATA all together or not at all. Every file of the
// backup is first copied into a hidden folder in DATA and checked there;
// one that is not a whole tournament or misc file refuses the whole
// restore. Only then do the copies replace the files of DATA, one rename
// each; a rename that fails puts back every file replaced before it.
#pragma once

#include "backup/drive_backup_folder.h"
#include "base/file_handle.h"
#include "platform/host.h"

namespace vernmark {

// kFailed after its message; DATA then holds what it held before, or,
// when only the removal of the replaced files failed, the whole backup.
Status RestoreBackup(WindowHandle dialog, const BackupSource& source);

}  // namespace vernmark
