#include "report_command/tournament_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/app_context.h"
#include "platform/windows1252.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_file_size.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// The working file is the run's own: readable and writable by it alone.
constexpr unsigned kPrivateFileBits = 0600;
constexpr std::size_t kCopyBlockSize = 64 * 1024;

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

std::string ErrorText(int error) {
  return std::strerror(error != 0 ? error : EIO);
}

// Whether a regular file is at the path; fails with a data error naming it
// when that cannot be told.
bool IsRegularFile(const std::string& path) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts)) FailWithData("cannot read " + path + ": " + ErrorText(errno));
  return facts.isRegularFile;
}

bool IsPathArgument(const std::string& argument) {
  return argument.find('/') != std::string::npos ||
         (EndsInDat(argument) && IsRegularFile(argument));
}

// Opens the regular file for reading only (never creating it); fails with
// a data error naming it.
int OpenForReading(const std::string& path) {
  const int fd = sys::OpenFile(path, kOpenRead);
  if (fd < 0) FailWithData("cannot read " + path + ": " + ErrorText(errno));
  return fd;
}

// Opened for reading only: nothing is lost when closing fails.
void CheckReadable(const std::string& path) {
  sys::CloseFile(OpenForReading(path));
}

// Whether the Load Tournament list takes a file of that name ("VRNT", four
// digits, ".DAT", in capitals).
bool IsListedName(const std::string& name) {
  const int number = TournamentNumberInName(name);
  return number >= 0 && TournamentFileName(number) == name;
}

// Every tournament file of DATA, checked to be readable, so that a name is
// matched against all of them or not at all; returns how many of them the
// Load Tournament list takes.
std::size_t CheckTournamentFilesReadable() {
  std::vector<std::string> names;
  if (!FindMatchingFiles(MakeDataPath("%s????.DAT", kTournamentFilePrefix),
                         FindFilter::kOrdinaryFiles, names)) {
    FailWithData("cannot read the directory " + App().dataDirectory);
  }
  for (const std::string& name : names) CheckReadable(MakeDataPath("%s", name.c_str()));
  return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), IsListedName));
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
  const std::size_t files = CheckTournamentFilesReadable();
  const std::vector<SavedTournament> saved = ListSavedTournaments();
  if (const std::string shown = OneLine(host.TakeMessages()); !shown.empty()) {
    FailWithData("cannot read the saved tournaments in " + App().dataDirectory + ": " + shown);
  }
  // The list reads DATA's files again; a listing of them that failed then
  // gives no list, and should files go meanwhile, a shorter one. Either way
  // a name is not matched against all of them.
  if (saved.size() < files) {
    FailWithData("cannot read the saved tournaments in " + App().dataDirectory +
                 ": the list of them changed while it was read");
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

[[noreturn]] void FailAsTooLarge(const std::string& path) {
  FailWithData("cannot load " + path + ": Cannot read source file.");
}

// The saved file's bytes into the working file, read with a descriptor
// that cannot create or change the saved file. A file larger than any
// tournament file is refused before a byte of it is copied (and should it
// grow meanwhile, once the copy passes that size).
void CopyIntoWorkingFile(const std::string& path) {
  const int from = OpenForReading(path);
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts) || !TournamentFileSizeFits(facts.size)) {
    sys::CloseFile(from);
    FailAsTooLarge(path);
  }
  bool existed = false;
  const int to = sys::CreateNewFile(App().workingFileName, existed, kPrivateFileBits);
  int error = to < 0 ? errno : 0;
  std::int64_t copied = 0;
  std::vector<char> block(kCopyBlockSize);
  while (error == 0 && TournamentFileSizeFits(copied)) {
    const std::int64_t got = sys::ReadFile(from, block.data(), block.size());
    if (got < 0) {
      error = errno;
      break;
    }
    if (got > 0 && sys::WriteFile(to, block.data(), static_cast<std::size_t>(got)) < 0) {
      error = errno;
      break;
    }
    copied += got;
    if (static_cast<std::size_t>(got) < block.size()) break;
  }
  sys::CloseFile(from);
  if (to >= 0 && sys::CloseFile(to) != 0 && error == 0) error = errno;
  if (error != 0) FailWithData("cannot copy " + path + ": " + ErrorText(error));
  if (!TournamentFileSizeFits(copied)) FailAsTooLarge(path);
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
    status = FileRead(app.workingFile, CurrentTournament().header.data(), kTournamentRecordSize, 1);
  if (status == kOk) status = CountRecords();
  if (status != kOk) FailWithData("cannot load " + path + ": " + OneLine(host.TakeMessages()));
  if (CurrentTournament().header.kind() != kHeaderKind ||
      !HasTournamentSignature(CurrentTournament().header)) {
    FailWithData(path + " is not a tournament file");
  }
}

}  // namespace vernmark
