// Where a player stands while the field is out: the score to par through
// the holes with a score, as the live board ranks it during play and a
// player's card shows it.
//
//   - Scratch, Peoria Rules, Callaway Rules (and any order by the gross
//     score): the gross to par, the strokes less the pars of the holes with
//     a score. Peoria's and Callaway's handicaps come from the whole card,
//     so they have none to give before it is complete.
//   - Handicap: the net to par, on each hole with a score the strokes less
//     its par less the strokes received there by stroke index from the
//     Playing Handicap (a plus handicap gives them back as in Stableford);
//     without a full set of stroke indexes for the player's gender, the
//     gross to par less the Playing Handicap x holes / 18 (9 over a
//     nine), rounded half upward.
//   - Stableford: the points so far; Par/Bogey: the result of the holes
//     with a score (a hole not yet played is not yet lost).
//   - A team (scoring/team_play.h): the same on its counted results, over
//     the holes where every result that counts is in (a four-ball's better
//     ball, the best two of four, the one ball of foursomes, greensomes and
//     scrambles): the counted strokes (or net strokes) less the hole's par
//     for each of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/scoring_method.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Which of a player's numbers the board ranks by during play.
enum class LiveScore {
  kGrossToPar,
  kNetToPar,
  kPointsSoFar,  // Stableford's points, Par/Bogey's result: the most first
};
// The method's, or the gross to par when the report ranks by the gross
// score under a method of strokes.
LiveScore LiveScoreOf(const ScoringMethodRow& method, bool rankedByGross);


struct LiveStanding {
  EntryResult card;           // the card scored by the method, hole by hole
  int thru = 0;               // holes of the round with a score
  bool finished = false;      // every hole of the round has a score
  // None under Stableford and Par/Bogey, and before the first hole.
  std::optional<std::int32_t> toPar;
  std::int32_t pointsSoFar = 0;       // Stableford's points, Par/Bogey's result so far
  // What the board ranks by, smaller better; meaningful only when thru > 0.
  std::int64_t rankValue = 0;
};

// Over the holes played (scoring/holes_played.h); a player of a team of
// teamSize players under a best-scores format plays at the team's
// allowance, as the scores report has it.
LiveStanding StandingOf(ConstHeaderRecord header, ConstPlayerRecord player, LiveScore by,
                        std::size_t teamSize = 0);

// Where a team stands during play, by the id of its entry on the board
// (the team's card player under a one-ball format, else its first member,
// as live/team_board.h gives it): its card's holes as the format counts
// them, the holes with all its counted results, and, where one result
// counts on each hole, its strokes there (for the latest birdies).
struct LiveTeamStanding {
  LiveStanding standing;
  HoleArray strokes{};
};
std::unordered_map<std::uint16_t, LiveTeamStanding> LiveTeamStandings(
    ConstHeaderRecord header, const std::vector<TournamentRecord>& records, LiveScore by);

}  // namespace vernmark
