/*
 * Settles the module directory and derives the other paths from it by plain joining. Directory
 * strings end in a slash so that a name can be appended directly; PrepareProgramDirectories
 * expects this of its argument, and ModuleDirectoryFor provides it.
 */
#include "app/program_directories.h"

#include <sys/stat.h>

#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

// A null or empty path counts as no directory, so an unset home variable falls back to the
// program's path.
bool IsDirectory(const char* path) {
  struct stat info {};
  return path != nullptr && *path != '\0' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// module directory + name, created when nothing of that name is there.
std::string PrepareSubdirectory(const std::string& moduleDirectory, const char* name,
                                const char* failure) {
  // The path is returned even when creation fails, so the context still gets its value.
  const std::string path = moduleDirectory + name;
  if (FileExists(path) == 0 && sys::MakeDirectory(path) != 0) ShowSystemError(failure);
  return path + "/";
}

}  // namespace

std::string ModuleDirectoryFor(const std::string& programPath, const char* home) {
  if (IsDirectory(home)) return WithSeparator(home);
  const std::size_t slash = programPath.rfind('/');
  // /opt/golf/vernmark gives /opt/golf/, and a bare vernmark gives ./ instead.
  return slash == std::string::npos ? std::string("./") : programPath.substr(0, slash + 1);
}

void PrepareProgramDirectories(const std::string& moduleDirectory) {
  AppContext& app = App();
  app.moduleDirectory = moduleDirectory;
  app.dataDirectory = PrepareSubdirectory(moduleDirectory, "DATA", "Cannot create DATA directory.");
  app.tempDirectory = PrepareSubdirectory(moduleDirectory, "TEMP", "Cannot create TEMP directory.");
  app.helpFile = moduleDirectory + "VRN.HLP";
}

}  // namespace vernmark
