#include "report_command/report_session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/app_context.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"

namespace vernmark {
namespace {

// Whether a directory is at the path; fails with a data error naming it
// when that cannot be told.
bool IsDirectory(const std::string& path) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts)) {
    FailWithData("cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO));
  }
  return facts.isDirectory;
}

std::string MakePrivateDirectory() {
  std::error_code error;
  std::filesystem::path root = std::filesystem::temp_directory_path(error);
  if (error) root = "/tmp";
  std::string pattern = (root / "vernmark-report-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    FailWithData("cannot make a temporary directory in " + root.string() + ": " +
                 std::strerror(errno));
  }
  return std::string(name.data()) + "/";
}

}  // namespace

ReportSession::ReportSession(const std::string& moduleDirectory) {
  const std::string dataDirectory = moduleDirectory + "DATA/";
  if (!IsDirectory(dataDirectory)) {
    FailWithData("no DATA directory in " + moduleDirectory +
                 " (give the program's directory with --home)");
  }
  privateDirectory_ = MakePrivateDirectory();

  ResetAppContext();
  AppContext& app = App();
  app.moduleDirectory = moduleDirectory;
  app.dataDirectory = dataDirectory;
  app.tempDirectory = privateDirectory_;
  app.debugMode = false;
  app.traceMode = false;
  // The private directory is empty: its first name is free.
  app.workingFileName = privateDirectory_ + "00000000.TMP";
}

ReportSession::~ReportSession() {
  AppContext& app = App();
  if (app.workingFile != kNoFile) (void)FileClose(app.workingFile);
  std::error_code ignored;
  std::filesystem::remove_all(privateDirectory_, ignored);
  ResetAppContext();
}

}  // namespace vernmark
