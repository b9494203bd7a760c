#include "report_command/tournament_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/app_context.h"
#include "platform/windows1252.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/record_file.h"
#include "report_command/command_failure.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_file_size.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

bool EndsInDat(const std::string& text) {
  if (text.size() < 4) return false;
  std::string end = text.substr(text.size() - 4);
  for (char& c : end) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return end == ".DAT";
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsPathArgument(const std::string& argument) {
  return argument.find('/') != std::string::npos ||
         (EndsInDat(argument) && IsRegularFile(argument));
}

// Opens the file for reading only (never creating it); fails with a data
// error naming it.
int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailWithData("cannot read " + path + ": " + std::strerror(errno));
  return fd;
}

void CheckReadable(const std::string& path) {
  ::close(OpenForReading(path));
}

// Every tournament file of DATA, checked to be readable, so that a name is
// matched against all of them or not at all.
void CheckTournamentFilesReadable() {
  std::vector<std::string> names;
  if (!FindMatchingFiles(MakeDataPath("%s????.DAT", kTournamentFilePrefix),
                         FindFilter::kOrdinaryFiles, names)) {
    FailWithData("cannot read the directory " + App().dataDirectory);
  }
  for (const std::string& name : names) CheckReadable(MakeDataPath("%s", name.c_str()));
}

std::string MatchedFileNames(const std::vector<SavedTournament>& matches) {
  std::string names;
  for (const SavedTournament& match : matches) {
    names += names.empty() ? "" : ", ";
    names += TournamentFileName(match.number);
  }
  return names;
}

std::string FindByName(const std::string& argument, CommandHost& host) {
  CheckTournamentFilesReadable();
  const std::vector<SavedTournament> saved = ListSavedTournaments();
  if (const std::string shown = OneLine(host.TakeMessages()); !shown.empty()) {
    FailWithData("cannot read the saved tournaments in " + App().dataDirectory + ": " + shown);
  }
  const Windows1252Text name = Utf8ToWindows1252(argument);
  std::vector<SavedTournament> matches;
  if (name.complete()) {
    for (const SavedTournament& tournament : saved) {
      if (CompareNames(tournament.name, name.bytes) == 0) matches.push_back(tournament);
    }
  }
  if (matches.empty()) {
    FailWithData("no saved tournament is named " + Quoted(argument) + " in " + App().dataDirectory);
  }
  if (matches.size() > 1) {
    FailWithData(std::to_string(matches.size()) + " saved tournaments are named " +
                 Quoted(argument) + " (" + MatchedFileNames(matches) +
                 "): give the path of one of them");
  }
  return TournamentFilePath(matches.front().number);
}

// The saved file's bytes into the working file, read with a descriptor
// that cannot create or change the saved file. A file larger than any
// tournament file is refused before a byte of it is copied.
void CopyIntoWorkingFile(const std::string& path) {
  const int from = OpenForReading(path);
  struct stat info {};
  if (::fstat(from, &info) != 0 || !TournamentFileSizeFits(info.st_size)) {
    ::close(from);
    FailWithData("cannot load " + path + ": Cannot read source file.");
  }
  const std::string& destination = App().workingFileName;
  const int to = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  int error = to < 0 ? errno : 0;
  std::vector<char> block(64 * 1024);
  while (error == 0) {
    const ssize_t got = ::read(from, block.data(), block.size());
    if (got == 0) break;
    if (got < 0) {
      error = errno;
      break;
    }
    errno = 0;
    if (::write(to, block.data(), static_cast<std::size_t>(got)) != got) {
      error = errno != 0 ? errno : ENOSPC;
    }
  }
  ::close(from);
  if (to >= 0 && ::close(to) != 0 && error == 0) error = errno;
  if (error != 0) FailWithData("cannot copy " + path + ": " + std::strerror(error));
}

}  // namespace

std::string FindTournamentFile(const std::string& argument, CommandHost& host) {
  if (!IsPathArgument(argument)) return FindByName(argument, host);
  if (!IsRegularFile(argument)) FailWithData("no tournament file " + argument);
  CheckReadable(argument);
  return argument;
}

void LoadTournamentForReport(const std::string& path, CommandHost& host) {
  CopyIntoWorkingFile(path);
  AppContext& app = App();
  Status status = FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite);
  if (status == kOk)
    status = FileRead(app.workingFile, app.header.data(), kTournamentRecordSize, 1);
  if (status == kOk) status = CountRecords();
  if (status != kOk) FailWithData("cannot load " + path + ": " + OneLine(host.TakeMessages()));
  if (app.header.kind() != kHeaderKind || !HasTournamentSignature(app.header)) {
    FailWithData(path + " is not a tournament file");
  }
}

}  // namespace vernmark
