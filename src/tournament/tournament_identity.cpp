/*
 * Supplies the random number that tells one tournament from another, and keeps the current one in
 * CurrentTournament(), where 0 means not yet set.
 */
#include "tournament/tournament_identity.h"

#include <sodium.h>

#include <cstdlib>

#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace vernmark {

std::uint64_t NewTournamentIdentity() {
  // Runs once per process; sodium_init returns 1 when already initialised, which also counts as
  // ready.
  static const bool ready = sodium_init() >= 0;
  if (!ready) std::abort();  // no random source: no identity can be told apart
  std::uint8_t bytes[kIdentitySize];
  std::uint64_t identity = 0;
  // Draws again on 0, which is reserved for "no identity".
  while (identity == 0) {
    randombytes_buf(bytes, sizeof bytes);
    identity = ReadIdentity(bytes);
  }
  return identity;
}

std::uint64_t CurrentTournamentIdentity() {
  TournamentState& tournament = CurrentTournament();
  if (tournament.tournamentIdentity == 0) {
    const std::uint64_t held = ConstHeaderRecord(tournament.header).identity();
    tournament.tournamentIdentity = held != 0 ? held : NewTournamentIdentity();
  }
  return tournament.tournamentIdentity;
}

void TakeTournamentIdentity(std::uint64_t identity) {
  CurrentTournament().tournamentIdentity = identity != 0 ? identity : NewTournamentIdentity();
}

}  // namespace vernmark
