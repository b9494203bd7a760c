// The tournament this instance has open, apart from its records (which the
// working file holds): its header as the program holds it in memory, the
// file it was loaded from or last saved to, the identity the next save
// checks that file for, and the flight and group the last new player got.
// There is one per instance: the life cycle (tournament_lifecycle.h)
// loads, creates, saves and clears it; start-up's recovery and Restore
// Data's reload give it a tournament; the main window, the live window and
// vernmark-report hand its header to everything below them that reads it.
#pragma once

#include <cstdint>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// The flight and group offered to the next new player: the last new
// player's, until another tournament is opened.
struct RememberedChoices {
  std::uint16_t flightId = 0;
  std::uint16_t groupId = 0;
};

struct TournamentState {
  TournamentRecord header;         // plain form
  std::string tournamentFileName;  // empty while the tournament was never saved
  // The tournament's identity (never 0 once a tournament is current); the
  // header holds it too, except for a tournament loaded from a file
  // written before identities, until its first save.
  std::uint64_t tournamentIdentity = 0;
  // The tournament file as this instance last loaded or saved it and the
  // tournament name and identity its record 1 held then (0 for a file
  // without one): a save replaces that file only while it still holds that
  // tournament.
  std::string knownTournamentFile;
  std::string knownTournamentName;
  std::uint64_t knownTournamentIdentity = 0;
  RememberedChoices remembered;
};

TournamentState& CurrentTournament();
// No tournament at all: every field back to its initial value (between
// test cases, and for each run of vernmark-report).
void ResetCurrentTournament();

}  // namespace vernmark
