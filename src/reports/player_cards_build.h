// The individual players report's lines: one card per chosen player (the
// players whose reportSelected is 1), with the date of play when it is set,
// the player's group and flight, the front nine's scores, the back nine's
// when any chosen player has a score there (over a nine, that nine's
// alone), and the player's score under the tournament's method.
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Writes the cards of the tournament of that header into the open, empty
// work file and gives the length of the longest text line. kFailed after
// the file layer's message.
Status BuildPlayerCards(const TournamentRecord& header, FileHandle workFile,
                        std::uint16_t& longestLine);

// Sets every player's reportSelected back to 0 in the working file, so that
// the choice is not remembered. Stops at the first failure.
Status ClearPlayerChoice();

}  // namespace vernmark
