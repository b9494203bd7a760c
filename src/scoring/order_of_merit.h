// The order of merit of a season: over competitions (a tournament on its
// own, or an event of several rounds counted once by its final result),
// each player's points by finishing place, summed, ranked most first.
//
// A competition's places are those of its standings without countback
// (scoring/event_standings.h): players who share a place share the points
// of the places they cover, divided equally and kept exact (two players
// tied for first of 25, 18 each get 21 1/2). Players are matched from
// competition to competition by tournament/player_matching.h; a player
// without a place (no score, or NR, DQ or WD) gets nothing there. With a
// number of best results, only that many of each player's results count,
// the highest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tournament/event_catalogue.h"

namespace vernmark {

// Points as an exact fraction, in lowest terms, denominator above 0.
struct MeritPoints {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;

  MeritPoints& operator+=(const MeritPoints& other);
  friend bool operator==(const MeritPoints&, const MeritPoints&) = default;
  friend bool operator<(const MeritPoints& a, const MeritPoints& b);
};

// The points of the places `place` to place + sharedBy - 1 (1 is the
// first; a place beyond the list gets 0), shared equally.
MeritPoints SharedPlacePoints(const std::vector<std::int32_t>& points, std::uint32_t place,
                              std::size_t sharedBy);

// Whole points as a whole number ("25"), others with one decimal rounded
// half upward ("21.5", "12.3").
std::string MeritPointsText(const MeritPoints& points);

// The points a season gives when none are named.
const std::vector<std::int32_t>& DefaultMeritPoints();

struct MeritCompetition {
  std::vector<TournamentData> rounds;  // one: a tournament on its own
};

struct MeritEntry {
  std::string name;  // "Last, First" as the player's latest competition has it
  int events = 0;    // competitions with a place
  MeritPoints points;
  std::uint32_t rank = 0;
};

// The competitions in the order they were played (the latest name of a
// player wins). best: how many results count (all when none).
std::vector<MeritEntry> OrderOfMerit(const std::vector<MeritCompetition>& competitions,
                                     const std::vector<std::int32_t>& points,
                                     std::optional<std::size_t> best);

}  // namespace vernmark
