// The program's data files: the misc file VRNMISC.DAT and every saved
// tournament VRNT????.DAT of one directory.
#pragma once

#include <cstdint>
#include <string>

#include "records/file_handle.h"

namespace vernmark {

// Copies the data files from the source directory to the destination
// directory (both ending in a separator): the misc file first, then each
// tournament file in the order the directory search yields them. Each copy
// is FileCopy, so a failing copy leaves its destination as it was. Stops at
// the first failure (its message shown), keeping the files copied before.
// count tells how many files were copied.
Status CopyDataFiles(const std::string& destination, const std::string& source,
                     std::uint16_t& count);

}  // namespace vernmark
