// Copying the program's data files from one folder into another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backup/data_file_names.h"
#include "base/file_handle.h"

namespace vernmark {

// Copies the files, in their order, from the source directory to the
// destination directory (both ending in a separator), each under its name
// in capitals. Each copy is FileCopyExisting, so a failing copy leaves its
// destination as it was. Stops at the first failure (its message shown).
// count tells how many files were copied.
Status CopyDataFiles(const std::string& destination, const std::string& source,
                     const std::vector<DataFile>& files, std::uint16_t& count);

}  // namespace vernmark
