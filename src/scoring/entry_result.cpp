#include "scoring/entry_result.h"

#include <algorithm>
#include <cstddef>

#include "scoring/stableford.h"

namespace vernmark {
namespace {

// The sum of the holes' points: a word of points, or of a signed result.
constexpr std::int64_t kLowestPoints = -0x8000;
constexpr std::int64_t kHighestPoints = 0xFFFF;

}  // namespace

EntryResult ScoreEntry(const ScoringMethodRow& method, const HoleArray& par,
                       const EntryCard& card) {
  EntryResult result;
  PlayerResult& totals = result.totals;
  const PlayedHoles holes = card.holes;
  const HoleArray strokes = OnlyPlayedHoles(card.strokes, holes);
  totals.grossScore = GrossScore(strokes);
  totals.handicap = card.handicap;
  totals.netScore = NetScore(totals.grossScore, card.handicap);

  const HoleStrokes received = StrokesReceived(card.handicap, card.indexes, holes);
  std::int64_t points = 0;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    HoleResult& each = result.holes[hole];
    each.strokes = strokes[hole];
    each.received = received[hole];
    if (each.strokes != 0) {
      each.netStrokes = each.strokes - each.received;
      ++result.holesPlayed;
    }
    if (method.holeRule != nullptr) each.points = method.holeRule(par[hole], each.strokes, each.received);
    points += each.points;
  }
  totals.points = static_cast<std::int32_t>(std::clamp(points, kLowestPoints, kHighestPoints));
  result.complete = result.holesPlayed == static_cast<int>(holes.count);

  const HoleValues holePoints = HolePointsOf(result.holes);
  result.grossCountback =
      CountbackKeyOf(CountbackScore::kGross, strokes, card.handicap, holePoints, holes);
  const CountbackScore own =
      method.rankedBy == RankedBy::kMorePoints ? CountbackScore::kPoints : CountbackScore::kNet;
  result.countback = CountbackKeyOf(own, strokes, card.handicap, holePoints, holes);
  return result;
}

EntryResult ScorePlayer(ConstHeaderRecord header, ConstPlayerRecord player, std::size_t teamSize) {
  EntryCard card;
  card.holes = PlayedHolesOf(header);
  card.strokes = OnlyPlayedHoles(player.scores(), card.holes);
  card.handicap = PlayerHandicap(header, player, GrossScore(card.strokes), teamSize);
  card.indexes = PlayerStrokeIndexes(header, player.gender());
  return ScoreEntry(MethodOf(header), header.par(), card);
}

HoleValues HolePointsOf(const HoleResults& holes) {
  HoleValues points{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) points[hole] = holes[hole].points;
  return points;
}

}  // namespace vernmark
