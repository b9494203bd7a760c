#include "records/program_directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

bool IsDirectory(const char* path) {
  sys::PathFacts facts;
  return path != nullptr && *path != '\0' && sys::LookUpPath(path, facts) && facts.isDirectory;
}

// A build tree that the program may write into: CMake's cache beside the
// program and the directory writable.
bool IsWritableBuildTree(const std::string& directory) {
  sys::PathFacts cache;
  sys::PathFacts facts;
  return sys::LookUpPath(directory + "CMakeCache.txt", cache) && cache.isRegularFile &&
         sys::LookUpPath(directory, facts) && facts.writable;
}

// Makes the directory (ending in a separator) and each one on the way that
// is missing; what cannot be made is left for the caller to find.
void MakeDirectories(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
       slash = directory.find('/', slash + 1)) {
    const std::string path = directory.substr(0, slash);
    sys::PathFacts facts;
    if (sys::LookUpPath(path, facts) && !facts.exists) (void)sys::MakeDirectory(path);
  }
}

std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : std::string();
}

std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// module directory + name, created when nothing of that name is there.
std::string PrepareSubdirectory(const std::string& moduleDirectory, const char* name,
                                const char* failure) {
  const std::string path = moduleDirectory + name;
  if (FileExists(path) == 0 && sys::MakeDirectory(path) != 0) ShowSystemError(failure);
  return path + "/";
}

}  // namespace

std::string UserDataDirectory(const std::string& userHome) {
  return WithSeparator(userHome) + ".local/share/vernmark/";
}

std::string ChooseModuleDirectory(const std::string& programPath, const char* home,
                                  const std::string& userHome) {
  if (IsDirectory(home)) return WithSeparator(home);
  const std::size_t slash = programPath.rfind('/');
  const std::string programDirectory =
      slash == std::string::npos ? std::string("./") : programPath.substr(0, slash + 1);
  if (IsWritableBuildTree(programDirectory) || userHome.empty()) return programDirectory;
  return UserDataDirectory(userHome);
}

std::string ChooseModuleDirectory(const std::string& programPath, const char* home) {
  return ChooseModuleDirectory(programPath, home, UserHome());
}

std::string ModuleDirectoryFor(const std::string& programPath, const char* home,
                               const std::string& userHome) {
  const std::string directory = ChooseModuleDirectory(programPath, home, userHome);
  // Only the user's data directory can be missing here. One that cannot be
  // made shows up at once: DATA and TEMP cannot be created in it, and
  // start-up says so.
  if (directory == UserDataDirectory(userHome)) MakeDirectories(directory);
  return directory;
}

std::string ModuleDirectoryFor(const std::string& programPath, const char* home) {
  return ModuleDirectoryFor(programPath, home, UserHome());
}

void PrepareProgramDirectories(const std::string& moduleDirectory) {
  AppContext& app = App();
  app.moduleDirectory = moduleDirectory;
  app.dataDirectory = PrepareSubdirectory(moduleDirectory, "DATA", "Cannot create DATA directory.");
  app.tempDirectory = PrepareSubdirectory(moduleDirectory, "TEMP", "Cannot create TEMP directory.");
  app.helpFile = moduleDirectory + "VRN.HLP";
}

}  // namespace vernmark
