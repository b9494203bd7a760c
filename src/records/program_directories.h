// Where the program keeps its files: the module directory, with DATA, TEMP,
// the help file and the trace file in it. It is VERNMARK_HOME when that
// names a directory; else the program's own directory when the program runs
// from the build tree it was built in; else, for an installed program, the
// user's ~/.local/share/vernmark. An installed program never writes beside
// its binary.
#pragma once

#include <string>

#include "base/file_handle.h"

namespace vernmark {

constexpr const char* kHomeVariable = "VERNMARK_HOME";

// The directory an installed program keeps its files in, under the user's
// home directory: userHome + "/.local/share/vernmark/".
std::string UserDataDirectory(const std::string& userHome);

// The module directory, ending in a separator, chosen without creating
// anything (for a command that only reads the program's files). home is
// VERNMARK_HOME's value (nullptr when unset), userHome the user's home
// directory.
std::string ChooseModuleDirectory(const std::string& programPath, const char* home,
                                  const std::string& userHome);
// The same with the user's home directory taken from HOME, or from the
// password database when HOME is unset.
std::string ChooseModuleDirectory(const std::string& programPath, const char* home);

// The module directory as ChooseModuleDirectory gives it; the user's data
// directory is created when it is chosen and missing.
std::string ModuleDirectoryFor(const std::string& programPath, const char* home,
                               const std::string& userHome);
// The same with the user's home directory taken from HOME, or from the
// password database when HOME is unset.
std::string ModuleDirectoryFor(const std::string& programPath, const char* home);

// Sets the module, data and temp directories and the help file of
// AppContext, creating DATA and TEMP when missing. A directory that cannot
// be created is reported ("Cannot create DATA directory.") and start-up
// goes on.
void PrepareProgramDirectories(const std::string& moduleDirectory);

}  // namespace vernmark
