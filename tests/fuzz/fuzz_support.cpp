/*
 * Gives each fuzz input a fresh start within one long-running process. PrepareRun makes the
 * temporary program directory on its first call and reuses it afterwards, emptying the folders and
 * resetting the context each time. It has to come first, because DataPath builds on the data
 * directory it sets; FinishRun closes the run.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/app_context.h"
#include "platform/host.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "support/run_state.h"

namespace vernmark::fuzz {
namespace {

// Answers every box with No, or OK where that is the only button.
class SilentHost : public Host {
 public:
  int MessageBox(WindowHandle, const std::string&, const std::string&, unsigned style) override {
    return (style & kBoxButtonMask) == kBoxOk ? kIdOk : kIdNo;
  }
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}
};

// An empty string means that the directory has not been made yet.
std::string& ModuleDirectory() {
  static std::string directory;
  return directory;
}

void RemoveModuleDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(ModuleDirectory(), ignored);
}

const std::string& PrepareModuleDirectory() {
  std::string& directory = ModuleDirectory();
  if (directory.empty()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vernmark-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern + "/";
    // Registered after the static string was constructed, so the clean-up runs before that string
    // is destroyed.
    std::atexit(RemoveModuleDirectory);
  }
  return directory;
}

void EmptyDirectory(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  std::filesystem::create_directories(path);
}

}  // namespace

void PrepareRun() {
  // The host is static because InstallHost is given its address and it is used after this function
  // returns.
  static SilentHost host;
  InstallHost(&host);
  const std::string& module = PrepareModuleDirectory();
  EmptyDirectory(module + "DATA");
  EmptyDirectory(module + "TEMP");
  vernmark::testing::ResetRunState();
  AppContext& app = App();
  app.moduleDirectory = module;
  app.dataDirectory = module + "DATA/";
  app.tempDirectory = module + "TEMP/";
  app.workingFileName = app.tempDirectory + "00000000.TMP";
}

void FinishRun() {
  (void)FileClose(App().workingFile);
}

std::string DataPath(const std::string& name) {
  return App().dataDirectory + name;
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  // Size 0 leaves an empty file, and data may then be null.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace vernmark::fuzz
