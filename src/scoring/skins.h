// Skins: each hole played is a prize of its own. On each hole, in hole
// order, the one player with the lowest score there (the strokes, or net:
// the strokes less those received there by stroke index) wins the hole's
// skin; a player without a score on the hole takes no part in it. When two
// or more share the lowest score, or nobody has a score there, nobody wins
// it: with carry-over the skin is added to the next hole's, without it is
// lost. The skins still carried after the last hole are not won.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "scoring/holes_played.h"
#include "scoring/stableford.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// One player's card as skins score it.
struct SkinsCard {
  HoleArray strokes{};     // 0: no score on the hole
  HoleStrokes received{};  // the strokes received on each hole; all 0 for gross skins
};

struct SkinsHole {
  std::size_t hole = 0;               // 0 for hole 1
  std::optional<std::size_t> winner;  // the card that won it, by its place in the cards
  std::int32_t score = 0;             // the winner's score there
  std::int32_t skins = 0;             // the skins it won (this hole's and those carried to it)
};

struct SkinsOutcome {
  std::vector<SkinsHole> holes;  // the holes played, in hole order
  std::int32_t carried = 0;      // carried past the last hole: not won
};

SkinsOutcome PlaySkins(const std::vector<SkinsCard>& cards, PlayedHoles holes, bool carryOver);

}  // namespace vernmark
