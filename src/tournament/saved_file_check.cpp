#include "tournament/saved_file_check.h"

#include "base/messages.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {

Status CheckSavedFile(const std::string& path, const KnownSavedFile& known, HeldSavedFile& held) {
  held = HeldSavedFile{};
  SavedFileHolds& holds = held.holds;
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts)) {
    ShowSystemError("Cannot open file.");
    return kFailed;
  }
  if (!facts.exists) {
    holds = SavedFileHolds::kNothing;
    return kOk;
  }
  // What is no file cannot hold another tournament; the save's copy
  // refuses to replace it with its own message.
  if (!facts.isRegularFile) {
    holds = SavedFileHolds::kThisTournament;
    return kOk;
  }
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) {
    ShowSystemError("Cannot open file.");
    return kFailed;
  }
  TournamentRecord first;
  const std::int64_t got = sys::ReadFile(fd, first.data(), kTournamentRecordSize);
  sys::CloseFile(fd);
  if (got < 0) {
    ShowSystemError("Cannot read file.");
    return kFailed;
  }
  // A file shorter than one record reads as a blank record 1, as the
  // record layer reads it.
  if (got == kTournamentRecordSize) {
    UnscrambleRecord(first.data(), kTournamentRecordSize);
  } else {
    first = TournamentRecord{};
  }
  const ConstHeaderRecord header(first);
  held.name = header.tournamentName();
  held.identity = header.identity();
  const bool same = held.identity != 0 && known.identity != 0
                        ? held.identity == known.identity
                        : CompareNames(held.name, known.name) == 0;
  holds = same ? SavedFileHolds::kThisTournament : SavedFileHolds::kAnotherTournament;
  return kOk;
}

}  // namespace vernmark
