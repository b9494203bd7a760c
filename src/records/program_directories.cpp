#include "records/program_directories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

bool IsDirectory(const char* path) {
  struct stat info {};
  return path != nullptr && *path != '\0' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// A build tree that the program may write into: CMake's cache beside the
// program and the directory writable.
bool IsWritableBuildTree(const std::string& directory) {
  struct stat info {};
  return ::stat((directory + "CMakeCache.txt").c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(directory.c_str(), W_OK) == 0;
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
  if (directory == UserDataDirectory(userHome)) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
  }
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
