#include "scoring/score_computation.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "scoring/team_play.h"

namespace vernmark {
namespace {

// Wide enough for any sum of 18 words and for twice any par.
using WideSum = std::uint32_t;

std::uint16_t SaturateToWord(WideSum value) {
  return static_cast<std::uint16_t>(std::min<WideSum>(value, kMaxWord));
}

std::uint16_t SaturatingHoleSum(const HoleArray& holes) {
  WideSum sum = 0;
  for (std::uint16_t value : holes) sum += value;
  return SaturateToWord(sum);
}

// Row and column, both 1-based, of a gross score in the Callaway table.
struct CallawayCell {
  int row = 0;
  int column = 0;
};

std::optional<CallawayCell> FindCallawayCell(std::uint16_t grossScore) {
  for (std::size_t row = 0; row < kCallawayRows; ++row) {
    for (std::size_t column = 0; column < kCallawayColumns; ++column) {
      if (CallawayTable[row][column] == grossScore) {
        return CallawayCell{static_cast<int>(row) + 1, static_cast<int>(column) + 1};
      }
    }
  }
  return std::nullopt;
}

// The sum of the worst holes that a Callaway row deducts: row n takes the
// n / 2 highest scores of holes 1 to 16, and for an odd row half of the next
// one, rounded down.
WideSum CallawayDeduction(const HoleArray& scores, int row) {
  std::array<std::uint16_t, kCallawayHoleCount> worstFirst{};
  std::copy_n(scores.begin(), kCallawayHoleCount, worstFirst.begin());
  std::sort(worstFirst.begin(), worstFirst.end(), std::greater<>());

  const auto wholeHoles = static_cast<std::size_t>(row / 2);
  WideSum deduction = 0;
  for (std::size_t i = 0; i < wholeHoles; ++i) deduction += worstFirst[i];
  if (row % 2 == 1) deduction += worstFirst[wholeHoles] / 2;
  return deduction;
}

}  // namespace

std::uint16_t TotalPar(const HoleArray& par) {
  return SaturatingHoleSum(par);
}

std::uint16_t TotalPar(ConstHeaderRecord header) {
  return TotalPar(header.par());
}

std::uint16_t GrossScore(const HoleArray& scores) {
  return SaturatingHoleSum(scores);
}

std::uint16_t GrossScore(ConstPlayerRecord player) {
  return GrossScore(player.scores());
}

std::uint16_t PeoriaHandicap(const HoleArray& selectedHoles, const HoleArray& par,
                             const HoleArray& scores) {
  WideSum sum = 0;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    if (selectedHoles[hole] == 0) continue;
    const WideSum holeCap = WideSum{kPeoriaHoleCapFactor} * par[hole];
    const WideSum counted = std::min<WideSum>(scores[hole], holeCap);
    sum = std::min<WideSum>(sum + counted, kPeoriaMaxSum);
  }
  if (sum < kPeoriaMinSum) return 0;

  const WideSum tripled = kPeoriaSumFactor * sum;
  const WideSum coursePar = TotalPar(par);
  if (coursePar > tripled) return 0;
  return static_cast<std::uint16_t>(tripled - coursePar);
}

std::uint16_t PeoriaHandicap(ConstHeaderRecord header, ConstPlayerRecord player) {
  return PeoriaHandicap(header.selectedHoles(), header.par(), player.scores());
}

std::uint16_t CallawayHandicap(const HoleArray& scores, std::uint16_t grossScore) {
  if (grossScore == 0) return 0;
  const std::optional<CallawayCell> cell = FindCallawayCell(grossScore);
  if (!cell) return 0;

  // The column adds k - 3 strokes; a deduction too small to absorb a negative
  // adjustment gives 0, since a Callaway handicap is never negative.
  const WideSum deduction = CallawayDeduction(scores, cell->row);
  const WideSum adjusted = deduction + static_cast<WideSum>(cell->column);
  if (adjusted < 3) return 0;
  return SaturateToWord(adjusted - 3);
}

std::uint16_t CallawayHandicap(ConstPlayerRecord player, std::uint16_t grossScore) {
  return CallawayHandicap(player.scores(), grossScore);
}

std::uint16_t NoHandicap(const HoleArray&, const HoleArray&, const HoleArray&, std::uint16_t,
                         std::uint16_t) {
  return 0;
}

std::uint16_t TypedHandicap(const HoleArray&, const HoleArray&, const HoleArray&,
                            std::uint16_t typedHandicap, std::uint16_t) {
  return typedHandicap;
}

std::uint16_t SelectedHolesHandicap(const HoleArray& par, const HoleArray& selectedHoles,
                                    const HoleArray& scores, std::uint16_t, std::uint16_t) {
  return PeoriaHandicap(selectedHoles, par, scores);
}

std::uint16_t WorstHolesHandicap(const HoleArray&, const HoleArray&, const HoleArray& scores,
                                 std::uint16_t, std::uint16_t grossScore) {
  return CallawayHandicap(scores, grossScore);
}

std::uint16_t PlayerHandicap(std::uint16_t scoringMethod, const HoleArray& par,
                             const HoleArray& selectedHoles, const HoleArray& scores,
                             std::uint16_t storedHandicap, std::uint16_t grossScore) {
  return MethodOf(scoringMethod).handicap(par, selectedHoles, scores, storedHandicap, grossScore);
}

std::int32_t PlayerHandicap(ConstHeaderRecord header, ConstPlayerRecord player,
                            std::uint16_t grossScore, std::size_t teamSize) {
  if (const std::optional<std::int32_t> team = TeamPlayerPlayingHandicap(header, player, teamSize))
    return *team;
  if (MethodOf(header).takesHandicapIndex) {
    const PlayingHandicapOutcome playing = PlayingHandicapOf(header, player);
    if (playing.playingHandicap) return *playing.playingHandicap;
  }
  // Only the holes played count for the method's handicap too.
  const PlayedHoles holes = PlayedHolesOf(header);
  return PlayerHandicap(header.scoringMethod(), OnlyPlayedHoles(header.par(), holes),
                        OnlyPlayedHoles(header.selectedHoles(), holes),
                        OnlyPlayedHoles(player.scores(), holes), player.handicap(), grossScore);
}

std::uint16_t NetScore(std::uint16_t grossScore, std::int32_t handicap) {
  if (grossScore == 0) return 0;  // no score, so no net score, whatever the handicap
  const std::int64_t net = std::int64_t{grossScore} - handicap;
  if (net < 0) return 0;
  return static_cast<std::uint16_t>(std::min<std::int64_t>(net, kMaxWord));
}

PlayerResult ComputePlayerResult(ConstHeaderRecord header, ConstPlayerRecord player,
                                 std::size_t teamSize) {
  return ScorePlayer(header, player, teamSize).totals;
}

}  // namespace vernmark
