/*
 * Finds the working files in a TEMP directory that are worth recovering, words each for the
 * question put to the user, and takes a chosen one over as the current tournament. The search
 * passes each .TMP name through its owner file, a check of its records, a comparison with the
 * saved file and a count of waiting scores, and gathers the results in a RecoverableWorkingFile.
 * The text functions and RecoverWorkingFile depend on that struct being filled by the search. Only
 * RecoverWorkingFile assigns to App() and CurrentTournament().
 */
#include "tournament/working_file_recovery.h"

#include <algorithm>
#include <cstring>

#include "base/app_context.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/record_file.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_file_size.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr const char* kWorkingExtension = ".TMP";

// The whole file, read with plain system calls; false when it is missing,
// cannot be read, or is larger than any tournament file.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts) || !facts.isRegularFile) return false;
  // The size is checked before the buffer is allocated, so a huge file costs no memory. An empty
  // file that passes gives an empty vector and true, because the loop below never runs.
  if (!TournamentFileSizeFits(facts.size)) return false;
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) return false;
  bytes.assign(static_cast<std::size_t>(facts.size), 0);
  std::size_t have = 0;
  bool ok = true;
  while (ok && have < bytes.size()) {
    const std::int64_t got = sys::ReadFile(fd, bytes.data() + have, bytes.size() - have);
    // A read of 0 bytes also fails: the file became shorter after its size was looked up, and a
    // part of it must not pass for the whole.
    if (got <= 0) ok = false;
    if (got > 0) have += static_cast<std::size_t>(got);
  }
  sys::CloseFile(fd);
  return ok;
}

// Whether the bytes are whole tournament records as the program writes
// them: a header (or a blank record) first, then flights, players, groups
// and blank records. Holds records is set when any record is not blank.
bool AreTournamentRecords(const std::vector<std::uint8_t>& bytes, bool& holdsRecords) {
  holdsRecords = false;
  // With records of 318 bytes, a file of 636 bytes holds two, and one of 216 bytes is refused. An
  // empty file passes with holdsRecords false.
  if (bytes.size() % kTournamentRecordSize != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += kTournamentRecordSize) {
    TournamentRecord record;
    std::memcpy(record.data(), bytes.data() + at, kTournamentRecordSize);
    UnscrambleRecord(record.data(), kTournamentRecordSize);
    const char kind = record.kind();
    // The position decides which kinds fit: a header is accepted only as record 1, and a flight,
    // player or group only after it. A blank fits anywhere.
    const bool fits = kind == kBlankKind || (at == 0 ? kind == kHeaderKind
                                                     : kind == kFlightKind ||
                                                           kind == kPlayerKind ||
                                                           kind == kGroupKind);
    if (!fits) return false;
    if (kind != kBlankKind) holdsRecords = true;
  }
  return true;
}

TournamentRecord FirstRecord(const std::vector<std::uint8_t>& bytes) {
  TournamentRecord record;
  // An empty working file can get this far when scores wait beside it, so a short file yields a
  // record nothing was copied into.
  if (bytes.size() < kTournamentRecordSize) return record;
  std::memcpy(record.data(), bytes.data(), kTournamentRecordSize);
  UnscrambleRecord(record.data(), kTournamentRecordSize);
  return record;
}

// Only orders the files and shows the time; 0 when it cannot be told.
void ReadLastChanged(const std::string& path, RecoverableWorkingFile& file) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts) || !facts.exists) return;
  file.lastChanged = static_cast<std::time_t>(facts.lastChanged);
  file.lastChangedNanoseconds = facts.lastChangedNanoseconds;
}

// Whether the working file at path holds something its saved file does
// not; fills in what the question shows.
bool IsRecoverable(const std::string& path, RecoverableWorkingFile& file) {
  // The owner file is read first because it names the saved file and the identity that the steps
  // below need; without one the working file is passed over before its content is read.
  if (!ReadWorkingFileOwner(path, file.owner)) return false;
  std::vector<std::uint8_t> working;
  bool holdsRecords = false;
  if (!ReadWholeFile(path, working) || !AreTournamentRecords(working, holdsRecords)) return false;
  if (file.owner.tournamentFile.empty()) {
    // There is no saved file to compare with, so a record that is not blank is what counts as
    // unsaved.
    file.unsavedChanges = holdsRecords;
  } else {
    std::vector<std::uint8_t> saved;
    const std::string savedPath = MakeDataPath("%s", file.owner.tournamentFile.c_str());
    // Both files are compared as they lie on disk, still scrambled. A saved file that is gone or
    // unreadable counts as a difference, so the working file is then offered.
    file.unsavedChanges = !ReadWholeFile(savedPath, saved) || saved != working;
  }
  const TournamentRecord record1 = FirstRecord(working);
  const ConstHeaderRecord first(record1);
  file.identity = file.owner.identity;
  // An owner file may hold identity 0; record 1 then supplies it, but only if it really is a
  // header. If both give 0, waiting scores cannot be matched and stay at 0.
  if (file.identity == 0 && record1.kind() == kHeaderKind) file.identity = first.identity();
  if (file.identity != 0) {
    // A negative result counts as no waiting scores, so it can neither cause an offer nor reach
    // the text of the question.
    file.waitingScores = std::max(QueuedChangesWaiting(path, file.identity), 0);
  }
  if (!file.unsavedChanges && file.waitingScores == 0) return false;
  file.workingFileName = path;
  file.tournamentName = first.tournamentName();
  // The working file's own name comes first, since it may be newer than the saved one; the saved
  // name only fills a gap.
  if (file.tournamentName.empty() && file.owner.savedNameKnown) {
    file.tournamentName = file.owner.savedName;
  }
  ReadLastChanged(path, file);
  return true;
}

bool EndsInWorkingExtension(const std::string& name) {
  const std::string end = kWorkingExtension;
  // For "00000000.TMP" the last four of twelve characters are compared. The case must match, and a
  // name that is nothing but the extension is refused.
  return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<RecoverableWorkingFile> FindRecoverableWorkingFiles(const std::string& tempDirectory) {
  std::vector<RecoverableWorkingFile> found;
  std::vector<std::string> names;
  if (!ListDirectoryNames(tempDirectory, FindFilter::kOrdinaryFiles, names)) return found;
  // Sorting by name first settles ties: the stable sort below keeps this order for files with
  // equal times.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!EndsInWorkingExtension(name)) continue;
    RecoverableWorkingFile file;
    // The name is appended directly, so tempDirectory must end with its separator.
    if (IsRecoverable(tempDirectory + name, file)) found.push_back(file);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const RecoverableWorkingFile& a, const RecoverableWorkingFile& b) {
                     if (a.lastChanged != b.lastChanged) return a.lastChanged > b.lastChanged;
                     return a.lastChangedNanoseconds > b.lastChangedNanoseconds;
                   });
  return found;
}

std::string RecoveredTournamentLine(const RecoverableWorkingFile& file) {
  const std::string name = file.tournamentName.empty() ? "" : "\"" + file.tournamentName + "\", ";
  const std::string scores =
      file.waitingScores == 0 ? ""
      : file.waitingScores == 1
          ? "1 phone score not stored yet"
          : std::to_string(file.waitingScores) + " phone scores not stored yet";
  if (file.owner.tournamentFile.empty()) {
    const std::string line = file.tournamentName.empty()
                                 ? "A new tournament that was never saved"
                                 : name + "a new tournament that was never saved";
    return scores.empty() ? line : line + ", with " + scores;
  }
  // At least one of the two parts is there for a file that IsRecoverable accepted; without either,
  // the line would end in "with ". Unsaved changes and one score give "changes that were not saved
  // and 1 phone score not stored yet".
  std::string with = file.unsavedChanges ? "changes that were not saved" : "";
  if (!scores.empty()) with += (with.empty() ? "" : " and ") + scores;
  return name + "saved as " + file.owner.tournamentFile + ", with " + with;
}

std::string LastChangedLine(const RecoverableWorkingFile& file) {
  std::tm local{};
  // A time of 0 means it could not be told, so the line is left empty instead of showing a date in
  // 1970.
  if (file.lastChanged == 0 || localtime_r(&file.lastChanged, &local) == nullptr) return {};
  char text[64];
  std::strftime(text, sizeof text, "Last changed on %Y-%m-%d at %H:%M", &local);
  return text;
}

Status RecoverWorkingFile(const RecoverableWorkingFile& file) {
  AppContext& app = App();
  WaitCursor wait;
  app.workingFileName = file.workingFileName;
  TournamentRecord header;
  Status status = FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite);
  if (status == kOk) status = FileRead(app.workingFile, header.data(), kTournamentRecordSize, 1);
  if (status != kOk) {
    (void)FileClose(app.workingFile);
    // The name was set for the opening above; it is cleared so that a failed recovery does not
    // leave this run pointing at a file it has not taken over.
    app.workingFileName.clear();
    return kFailed;
  }
  CurrentTournament().header = header;
  // Record 1 may hold the identity of a copy written through it; the
  // tournament's own is the owner file's.
  TakeTournamentIdentity(file.identity);
  // A header that carries no identity is left without one; only an identity already there is
  // replaced.
  if (ConstHeaderRecord(CurrentTournament().header).identity() != 0) {
    HeaderRecord(CurrentTournament().header).setIdentity(CurrentTournament().tournamentIdentity);
  }
  // Everything about the saved file is cleared first, since the branches below fill in only what
  // the owner file knows. A tournament never saved keeps these empty values.
  CurrentTournament().tournamentFileName.clear();
  CurrentTournament().knownTournamentFile.clear();
  CurrentTournament().knownTournamentName.clear();
  CurrentTournament().knownTournamentIdentity = 0;
  if (!file.owner.tournamentFile.empty()) {
    CurrentTournament().tournamentFileName = MakeDataPath("%s", file.owner.tournamentFile.c_str());
    if (file.owner.savedNameKnown) {
      CurrentTournament().knownTournamentFile = CurrentTournament().tournamentFileName;
      CurrentTournament().knownTournamentName = file.owner.savedName;
      // The identity counts as known only if the saved file's record 1 held it at the load or
      // save; otherwise it stays 0.
      if (file.owner.savedIdentityKnown)
        CurrentTournament().knownTournamentIdentity = file.owner.identity;
    }
  }
  // Ids remembered for the tournament that was current before must not be applied to the records
  // of this one.
  CurrentTournament().remembered.flightId = 0;
  CurrentTournament().remembered.groupId = 0;
  ShowWindowTitle();
  ShowHeaderInForm();
  // A count that fails has shown its message; the tournament is current
  // all the same, as after a load.
  if (CountRecords() == kOk) ShowCountsLine();
  return kOk;
}

}  // namespace vernmark
