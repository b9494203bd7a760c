// A player's status as the editors offer it and the results show it: the
// four choices of the player editor and of Edit Scores in their order
// (Playing, No return, Disqualified, Withdrew), and the mark a player who
// is not playing shows in the rank's place (NR, DQ, WD).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// The choices of the Status lists, PlayerStatus 0 first.
constexpr std::array<const char*, 4> kPlayerStatusNames{"Playing", "No return", "Disqualified",
                                                        "Withdrew"};

// "NR", "DQ" or "WD"; empty for a player who is playing (and any other word).
std::string PlayerStatusMark(std::uint16_t status);

}  // namespace vernmark
