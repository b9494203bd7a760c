// Where the program keeps its files: the module directory (the program's
// own directory, or VERNMARK_HOME when that names a directory) with DATA,
// TEMP, the help file and the trace file beside it.
#pragma once

#include <string>

#include "records/file_handle.h"

namespace vernmark {

constexpr const char* kHomeVariable = "VERNMARK_HOME";

// The module directory, ending in a separator: the directory of the
// program file cut at its last separator, unless home names a directory.
std::string ModuleDirectoryFor(const std::string& programPath, const char* home);

// Sets the module, data and temp directories and the help file of
// AppContext, creating DATA and TEMP when missing. A directory that cannot
// be created is reported ("Cannot create DATA directory.") and start-up
// goes on.
void PrepareProgramDirectories(const std::string& moduleDirectory);

}  // namespace vernmark
