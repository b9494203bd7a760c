// The boxes of a backup or a restore that stops before it changes anything
// because of what it found: each names what is in the way and says what
// was left alone. The caption is the command's own ("Backup Data" or
// "Restore Data"); a folder that cannot be read is a "System Error".
#pragma once

#include <cstdint>
#include <string>

#include "backup/backup_drives.h"
#include "platform/host.h"

namespace vernmark {

// "<shown> on the diskette is a symbolic link, ..." (on the drive, in the
// folder) where shown is the path from the drive's root, such as
// "VERNMARK" or "VERNMARK/VRNT0001.DAT".
void RefuseSymbolicLink(WindowHandle dialog, std::uint16_t caption, DriveKind kind,
                        const std::string& shown);

// Two data files of the place ("The DATA directory", "The backup on the
// diskette") whose names differ only in letter case.
void RefuseCaseTwins(WindowHandle dialog, std::uint16_t caption, const char* place,
                     const std::string& first, const std::string& second);

// A file of the backup that the backup's own folder holds beside a DATA
// file whose name differs from it only in letter case.
void RefuseCaseClash(WindowHandle dialog, const std::string& inData, const std::string& inBackup);

// A file of the backup that is not a whole tournament or misc file.
void RefuseDamagedFile(WindowHandle dialog, DriveKind kind, const std::string& shown,
                       bool isMiscFile);

// "Cannot read directory <folder>." as a "System Error".
void ShowUnreadableFolder(const std::string& folder);

}  // namespace vernmark
