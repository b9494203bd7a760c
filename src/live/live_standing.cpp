#include "live/live_standing.h"

#include "scoring/playing_handicap.h"
#include "scoring/stableford.h"
#include "scoring/team_format.h"
#include "scoring/team_play.h"

namespace vernmark {

LiveScore LiveScoreOf(const ScoringMethodRow& method, bool rankedByGross) {
  if (method.rankedBy == RankedBy::kMorePoints) return LiveScore::kPointsSoFar;
  // Only a handicap known before the round (typed, or from a Handicap
  // Index) can be taken hole by hole.
  if (rankedByGross || !method.takesHandicapIndex) return LiveScore::kGrossToPar;
  return LiveScore::kNetToPar;
}

LiveStanding StandingOf(ConstHeaderRecord header, ConstPlayerRecord player, LiveScore by,
                        std::size_t teamSize) {
  LiveStanding standing;
  standing.card = ScorePlayer(header, player, teamSize);
  const PlayedHoles played = PlayedHolesOf(header);
  const HoleArray par = header.par();
  std::int64_t grossToPar = 0;
  std::int64_t netToPar = 0;
  std::int64_t points = 0;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    const HoleResult& each = standing.card.holes[hole];
    if (!played.Includes(hole) || each.strokes == 0) continue;
    ++standing.thru;
    grossToPar += std::int64_t{each.strokes} - par[hole];
    netToPar += std::int64_t{each.netStrokes} - par[hole];
    points += each.points;
  }
  standing.finished = standing.thru == static_cast<int>(played.count);
  standing.pointsSoFar = static_cast<std::int32_t>(points);
  switch (by) {
    case LiveScore::kPointsSoFar:
      standing.rankValue = -points;
      return standing;
    case LiveScore::kNetToPar:
      if (!StrokeIndexesComplete(PlayerStrokeIndexes(header, player.gender()))) {
        const std::int64_t strokes = RoundHalfUp(
            std::int64_t{standing.card.totals.handicap} * standing.thru,
            static_cast<std::int64_t>(played.count));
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

namespace vernmark {

std::unordered_map<std::uint16_t, LiveTeamStanding> LiveTeamStandings(
    ConstHeaderRecord header, const std::vector<TournamentRecord>& records, LiveScore by) {
  std::unordered_map<std::uint16_t, LiveTeamStanding> standings;
  const TeamFormatRow* format = TeamFormatOf(header);
  if (format == nullptr) return standings;
  const bool oneBall = format->ball == TeamBall::kOneBall;
  const PlayedHoles played = PlayedHolesOf(header);
  const HoleArray par = header.par();
  for (const Team& team : FormTeams(records)) {
    if (team.members.empty()) continue;
    const TeamResult result = ScoreTeam(header, *format, team);
    // The players whose cards count, and how many results count a hole.
    std::vector<HoleArray> cards;
    if (oneBall) {
      if (team.cardPlayer != nullptr) cards.push_back(ConstPlayerRecord(*team.cardPlayer).scores());
    } else {
      for (const TournamentRecord* member : team.members) cards.push_back(ConstPlayerRecord(*member).scores());
    }
    const std::size_t needed =
        std::min<std::size_t>(oneBall ? 1 : CountingScores(*format, header), cards.size());
    const TournamentRecord* first = oneBall ? team.cardPlayer : team.members.front();
    if (first == nullptr || needed == 0) continue;
    LiveTeamStanding& entry = standings[ConstPlayerRecord(*first).id()];
    LiveStanding& standing = entry.standing;
    standing.card = result.entry;
    std::int64_t grossToPar = 0;
    std::int64_t netToPar = 0;
    std::int64_t points = 0;
    for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
      std::size_t scored = 0;
      for (const HoleArray& card : cards) scored += card[hole] != 0 ? 1 : 0;
      if (!played.Includes(hole) || scored < needed) continue;
      const HoleResult& each = result.entry.holes[hole];
      const std::int64_t counted = static_cast<std::int64_t>(needed);
      ++standing.thru;
      grossToPar += std::int64_t{each.strokes} - counted * par[hole];
      netToPar += std::int64_t{each.netStrokes} - counted * par[hole];
      points += each.points;
      if (needed == 1) entry.strokes[hole] = each.strokes;
    }
    standing.finished = standing.thru == static_cast<int>(played.count);
    standing.pointsSoFar = static_cast<std::int32_t>(points);
    standing.rankValue =
        by == LiveScore::kPointsSoFar ? -points : by == LiveScore::kNetToPar ? netToPar : grossToPar;
    if (by != LiveScore::kPointsSoFar && standing.thru > 0)
      standing.toPar = static_cast<std::int32_t>(standing.rankValue);
  }
  return standings;
}

}  // namespace vernmark
