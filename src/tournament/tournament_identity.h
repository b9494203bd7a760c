// Every tournament has an identity of its own, 8 random bytes in its header
// (offset 310), so that a save can tell the tournament it loaded from
// another one that took its file number meanwhile, whatever their names,
// and the phone scores queued beside the working file name the tournament
// they belong to. A tournament is given one when it is created or copied;
// one loaded from a file written before identities (0 there) is given one
// in memory that its first save writes. No save changes it.
#pragma once

#include <cstdint>

namespace vernmark {

// A new identity from libsodium's random source; never 0.
std::uint64_t NewTournamentIdentity();

// The current tournament's identity. A tournament that has none yet (the
// context was set up without one) is given one now.
std::uint64_t CurrentTournamentIdentity();

// Makes identity the current tournament's; 0 gives it a new one.
void TakeTournamentIdentity(std::uint64_t identity);

}  // namespace vernmark
