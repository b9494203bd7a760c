#include "live/live_standing.h"

#include "scoring/stableford.h"

namespace vernmark {

LiveScore LiveScoreOf(const ScoringMethodRow& method, bool rankedByGross) {
  if (method.rankedBy == RankedBy::kMorePoints) return LiveScore::kPointsSoFar;
  // Only a handicap known before the round (typed, or from a Handicap
  // Index) can be taken hole by hole.
  if (rankedByGross || !method.takesHandicapIndex) return LiveScore::kGrossToPar;
  return LiveScore::kNetToPar;
}

PlayedHoles HolesOfPlay(ConstHeaderRecord /*header*/) {
  PlayedHoles holes;
  holes.fill(true);
  return holes;
}

int PlayedHoleCount(const PlayedHoles& holes) {
  int count = 0;
  for (const bool played : holes) count += played ? 1 : 0;
  return count;
}

std::int64_t RoundHalfUp(std::int64_t a, std::int64_t b) {
  // floor((2a + b) / 2b), with a floor that holds for negative values.
  const std::int64_t n = 2 * a + b;
  const std::int64_t d = 2 * b;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

LiveStanding StandingOf(ConstHeaderRecord header, ConstPlayerRecord player, LiveScore by) {
  LiveStanding standing;
  standing.card = ScorePlayer(header, player);
  const PlayedHoles played = HolesOfPlay(header);
  const HoleArray par = header.par();
  std::int64_t grossToPar = 0;
  std::int64_t netToPar = 0;
  std::int64_t points = 0;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    const HoleResult& each = standing.card.holes[hole];
    if (!played[hole] || each.strokes == 0) continue;
    ++standing.thru;
    grossToPar += std::int64_t{each.strokes} - par[hole];
    netToPar += std::int64_t{each.netStrokes} - par[hole];
    points += each.points;
  }
  standing.finished = standing.thru == PlayedHoleCount(played);
  standing.pointsSoFar = static_cast<std::int32_t>(points);
  switch (by) {
    case LiveScore::kPointsSoFar:
      standing.rankValue = -points;
      return standing;
    case LiveScore::kNetToPar:
      if (!StrokeIndexesComplete(PlayerStrokeIndexes(header, player.gender()))) {
        const std::int64_t strokes = RoundHalfUp(
            std::int64_t{standing.card.totals.handicap} * standing.thru, PlayedHoleCount(played));
        netToPar = grossToPar - strokes;
      }
      standing.rankValue = netToPar;
      break;
    case LiveScore::kGrossToPar:
      standing.rankValue = grossToPar;
      break;
  }
  // A player without a score has no score to par yet.
  if (standing.thru > 0) standing.toPar = static_cast<std::int32_t>(standing.rankValue);
  return standing;
}

}  // namespace vernmark
