// The scorecards' lines: a card per group in start order (its players in
// name order, four to a card; a larger group takes more cards), and a card
// of its own for each player in no group; or a card per player, in the
// same order. Each card holds what it shows of the group and, for each
// player, the handicap and the strokes received on each hole.
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "reports/scorecard_lines.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr std::uint16_t kMostPlayersOnACard = 4;
// The lines a card takes in the work file, and so in the preview.
constexpr std::uint16_t kScorecardLines = 26;

enum class CardsFor { kGroups, kPlayers };

struct ScorecardsBuild {
  std::uint32_t cards = 0;
};

// Writes the cards of the tournament of that header into the open, empty
// work file. kFailed after the file layer's message.
Status BuildScorecards(CardsFor cardsFor, const TournamentRecord& header, FileHandle workFile,
                       ScorecardsBuild& build);

}  // namespace vernmark
