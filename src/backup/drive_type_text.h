// What the drive list says about a drive, between the parentheses of its
// entry. Texts are Windows-1252 bytes, as every text the dialogs show.
#pragma once

#include <cstdint>
#include <string>

#include "backup/backup_drives.h"

namespace vernmark {

// A diskette of one of the four kinds, by its capacity: "5¼ inch, low
// density" (360 KB), "5¼ inch, high density" (1.2 MB), "3½ inch, low
// density" (720 KB), "3½ inch, high density" (1.44 MB), with ¼ as 0xBC and
// ½ as 0xBD. Any other medium: its label and capacity ("KINGSTON, 14.9
// GB"), either alone when the other is unknown. A directory named by a
// variable: its path.
std::string DriveTypeText(const DriveMedium& medium);

// Whether the medium has the size of one of the four diskettes.
bool IsDiskette(const DriveMedium& medium);

// A size in bytes as "14.9 GB" (units of 1024), empty for 0.
std::string CapacityText(std::uint64_t bytes);

}  // namespace vernmark
