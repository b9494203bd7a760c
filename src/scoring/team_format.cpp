#include "scoring/team_format.h"

#include <algorithm>
#include <numeric>

namespace vernmark {
namespace {

// Best scores: a four-ball (teams of two counting one score) 85 %; larger
// teams 75 % counting one score, 85 % counting two and 100 % counting three
// or four (the figures for teams of four, used for teams of three too). A
// team of one counts its one score, as in a four-ball.
std::uint16_t BestScoresAllowance(std::size_t teamSize, std::uint16_t counting) {
  if (counting <= 1) return teamSize <= 2 ? 85 : 75;
  return counting == 2 ? 85 : 100;
}

std::uint16_t FoursomesAllowance(std::size_t, std::uint16_t) {
  return 50;
}

// Greensomes and scrambles: the shares are the whole allowance.
std::uint16_t SharesAlone(std::size_t, std::uint16_t) {
  return 100;
}

// clang-format off
constexpr std::array<TeamFormatRow, 4> kFormats{{
    {.id = kBestScores, .name = "Best scores", .ball = TeamBall::kEachPlayersOwn,
     .fewestPlayers = 1, .mostPlayers = kLargestTeam, .sizeRule = kLargestTeamRule,
     .countsBestScores = true, .takesAllowance = true,
     .recommendedAllowance = BestScoresAllowance, .shares = {}, .holes = BestResultsOfTeam},
    {.id = kFoursomes, .name = "Foursomes", .ball = TeamBall::kOneBall,
     .fewestPlayers = 2, .mostPlayers = 2,
     .sizeRule = "Foursomes are played by teams of 2 players.",
     .countsBestScores = false, .takesAllowance = true,
     .recommendedAllowance = FoursomesAllowance,
     .shares = {{{}, {}, {100, 100}, {}, {}}}, .holes = OneBallOfTeam},
    {.id = kGreensomes, .name = "Greensomes", .ball = TeamBall::kOneBall,
     .fewestPlayers = 2, .mostPlayers = 2,
     .sizeRule = "Greensomes are played by teams of 2 players.",
     .countsBestScores = false, .takesAllowance = false, .recommendedAllowance = SharesAlone,
     .shares = {{{}, {}, {60, 40}, {}, {}}}, .holes = OneBallOfTeam},
    {.id = kScramble, .name = "Scramble", .ball = TeamBall::kOneBall,
     .fewestPlayers = 2, .mostPlayers = 4,
     .sizeRule = "A scramble is played by teams of 2 to 4 players.",
     .countsBestScores = false, .takesAllowance = false, .recommendedAllowance = SharesAlone,
     .shares = {{{}, {}, {35, 15}, {30, 20, 10}, {25, 20, 15, 10}}}, .holes = OneBallOfTeam},
}};
// clang-format on

constexpr bool IdsRunFromOne() {
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    if (kFormats[i].id != i + 1) return false;
  }
  return true;
}
static_assert(IdsRunFromOne(), "a format's id is its place in the table, from 1");

// A one-ball format has a share for each player of each size it takes.
constexpr bool OneBallSharesComplete() {
  for (const TeamFormatRow& format : kFormats) {
    if (format.ball != TeamBall::kOneBall) continue;
    for (std::size_t size = format.fewestPlayers; size <= format.mostPlayers; ++size) {
      for (std::size_t k = 0; k < size; ++k) {
        if (format.shares[size][k] == 0) return false;
      }
    }
  }
  return true;
}
static_assert(OneBallSharesComplete(), "each player of a one-ball team has a share");

// The order of the players' results on a hole, the best first: the most
// points or the fewest net strokes by what the method ranks by, then the
// fewest net strokes, the fewest strokes and the card's place.
struct HoleEntry {
  const HoleResult* result;
  std::size_t card;
};
bool BetterOnHole(const HoleEntry& a, const HoleEntry& b, RankedBy rankedBy) {
  if (rankedBy == RankedBy::kMorePoints && a.result->points != b.result->points)
    return a.result->points > b.result->points;
  if (a.result->netStrokes != b.result->netStrokes)
    return a.result->netStrokes < b.result->netStrokes;
  if (a.result->strokes != b.result->strokes) return a.result->strokes < b.result->strokes;
  return a.card < b.card;
}

constexpr std::int64_t kLowestPoints = -0x8000;
constexpr std::int64_t kHighestWord = 0xFFFF;

}  // namespace

std::span<const TeamFormatRow> TeamFormats() {
  return kFormats;
}

const TeamFormatRow* FindTeamFormat(std::uint16_t id) {
  if (id < 1 || id > kFormats.size()) return nullptr;
  return &kFormats[id - 1];
}

const TeamFormatRow* TeamFormatOf(ConstHeaderRecord header) {
  return FindTeamFormat(header.teamFormat());
}

std::uint16_t CountingScores(const TeamFormatRow& format, ConstHeaderRecord header) {
  if (!format.countsBestScores) return 1;
  const std::uint16_t stored = header.teamCountingScores();
  return stored >= 1 && stored <= kLargestTeam ? stored : 1;
}

std::uint16_t TeamAllowance(const TeamFormatRow& format, ConstHeaderRecord header,
                            std::size_t teamSize) {
  const std::uint16_t stored = header.teamAllowance();
  if (format.takesAllowance && stored >= 1 && stored <= 100) return stored;
  return format.recommendedAllowance(teamSize, CountingScores(format, header));
}

EntryResult BestResultsOfTeam(const ScoringMethodRow& method, const HoleArray& par,
                              const TeamCards& team) {
  std::vector<EntryResult> players;
  players.reserve(team.cards.size());
  for (const EntryCard& card : team.cards) players.push_back(ScoreEntry(method, par, card));
  const std::size_t needed = std::min<std::size_t>(team.counting, players.size());

  EntryResult result;
  HoleValues strokes{};
  HoleValues net{};
  HoleValues points{};
  std::int64_t gross = 0;
  std::int64_t netTotal = 0;
  std::int64_t pointsTotal = 0;
  std::vector<HoleEntry> scored;
  // Only the holes played count: every other hole stays an empty result.
  const PlayedHoles holes = team.holes;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    scored.clear();
    for (std::size_t card = 0; card < players.size(); ++card) {
      const HoleResult& each = players[card].holes[hole];
      if (each.strokes != 0) scored.push_back({&each, card});
    }
    std::sort(scored.begin(), scored.end(), [&method](const HoleEntry& a, const HoleEntry& b) {
      return BetterOnHole(a, b, method.rankedBy);
    });
    const std::size_t counted = std::min(needed, scored.size());
    std::int64_t holeStrokes = 0;
    HoleResult& teamHole = result.holes[hole];
    for (std::size_t k = 0; k < counted; ++k) {
      holeStrokes += scored[k].result->strokes;
      teamHole.received += scored[k].result->received;
      teamHole.netStrokes += scored[k].result->netStrokes;
      teamHole.points += scored[k].result->points;
    }
    // A result missing from those that count is what the method gives a
    // hole without a score (no Stableford points, a Par/Bogey hole lost).
    if (method.holeRule != nullptr) {
      teamHole.points +=
          static_cast<std::int32_t>(needed - counted) * method.holeRule(par[hole], 0, 0);
    }
    teamHole.strokes = static_cast<std::uint16_t>(std::min(holeStrokes, kHighestWord));
    if (needed > 0 && counted == needed) ++result.holesPlayed;
    strokes[hole] = teamHole.strokes;
    net[hole] = teamHole.netStrokes;
    points[hole] = teamHole.points;
    gross += teamHole.strokes;
    netTotal += teamHole.netStrokes;
    pointsTotal += teamHole.points;
  }
  PlayerResult& totals = result.totals;
  totals.grossScore = static_cast<std::uint16_t>(std::min(gross, kHighestWord));
  totals.netScore =
      gross == 0 ? 0
                 : static_cast<std::uint16_t>(std::clamp<std::int64_t>(netTotal, 0, kHighestWord));
  totals.points = static_cast<std::int32_t>(std::clamp(pointsTotal, kLowestPoints, kHighestWord));
  result.complete = result.holesPlayed == static_cast<int>(holes.count);
  result.grossCountback = CountbackKeyOfHoles(strokes, false, holes);
  result.countback = method.rankedBy == RankedBy::kMorePoints
                         ? CountbackKeyOfHoles(points, true, holes)
                         : CountbackKeyOfHoles(net, false, holes);
  return result;
}

EntryResult OneBallOfTeam(const ScoringMethodRow& method, const HoleArray& par,
                          const TeamCards& team) {
  if (team.cards.empty()) return {};
  return ScoreEntry(method, par, team.cards.front());
}

}  // namespace vernmark
