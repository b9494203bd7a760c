#include "scoring/skins.h"

namespace vernmark {

SkinsOutcome PlaySkins(const std::vector<SkinsCard>& cards, PlayedHoles holes, bool carryOver) {
  SkinsOutcome outcome;
  std::int32_t atStake = 0;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    ++atStake;
    SkinsHole result;
    result.hole = hole;
    bool tied = false;
    for (std::size_t card = 0; card < cards.size(); ++card) {
      const std::uint16_t strokes = cards[card].strokes[hole];
      if (strokes == 0) continue;
      const std::int32_t score = strokes - cards[card].received[hole];
      if (!result.winner || score < result.score) {
        result.winner = card;
        result.score = score;
        tied = false;
      } else if (score == result.score) {
        tied = true;
      }
    }
    if (result.winner && !tied) {
      result.skins = atStake;
      atStake = 0;
    } else {
      result.winner.reset();
      result.score = 0;
      if (!carryOver) atStake = 0;
    }
    outcome.holes.push_back(result);
  }
  outcome.carried = atStake;
  return outcome;
}

}  // namespace vernmark
