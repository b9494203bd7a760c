#include "report_command/report_session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/app_context.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"
#include "tournament/current_tournament.h"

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

// The directory temporary files go into: the first of TMPDIR, TMP, TEMP
// and TEMPDIR that is set, when it names a directory; else /tmp.
std::string TemporaryRoot() {
  for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr) continue;
    sys::PathFacts facts;
    if (*value != '\0' && sys::LookUpPath(value, facts) && facts.isDirectory) return value;
    break;
  }
  return "/tmp";
}

std::string MakePrivateDirectory() {
  const std::string root = TemporaryRoot();
  std::string name = root + (root.ends_with('/') ? "" : "/") + "vernmark-report-XXXXXX";
  if (sys::MakeUniqueDirectory(name) != 0) {
    FailWithData("cannot make a temporary directory in " + root + ": " + std::strerror(errno));
  }
  return name + "/";
}

// Removes the directory (without its separator) and everything in it; a
// symbolic link is removed, never followed. What cannot be removed stays:
// the run is over, and nothing of the user's is in there.
void RemoveTree(const std::string& directory) {
  std::vector<sys::DirectoryEntry> entries;
  bool missing = false;
  if (sys::ListDirectory(directory, entries, missing)) {
    for (const sys::DirectoryEntry& entry : entries) {
      if (entry.name == "." || entry.name == "..") continue;
      const std::string path = directory + "/" + entry.name;
      unsigned mode = 0;
      if (entry.isDirectory && sys::LookUpLink(path, mode) == 0 && S_ISDIR(mode)) {
        RemoveTree(path);
      } else {
        (void)sys::DeleteFile(path);
      }
    }
  }
  (void)sys::RemoveDirectory(directory);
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
  ResetCurrentTournament();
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
  RemoveTree(privateDirectory_.substr(0, privateDirectory_.size() - 1));
  ResetAppContext();
  ResetCurrentTournament();
}

}  // namespace vernmark
