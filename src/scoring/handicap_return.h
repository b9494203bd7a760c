// The figures of a handicap return: what the handicap secretary types into
// the national handicap system for a player's card.
//
//   Adjusted gross score: each hole's strokes, at most net double bogey
//     (par + 2 + the strokes received there from the Course Handicap); a
//     hole played without a score counts net par (par + the strokes
//     received). A card with fewer than 14 holes scored of 18 (7 of 9) is
//     not returned.
//   Score differential = 113 / Slope Rating x (adjusted gross score -
//     Course Rating - PCC), to the nearest tenth, .05 upward (so that a
//     negative differential's half goes toward 0: -1.25 -> -1.2), exact.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/holes_played.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kFewestHolesOfEighteen = 14;
constexpr int kFewestHolesOfNine = 7;
// The playing conditions calculation: -1 to 3 strokes.
constexpr std::int32_t kLowestPcc = -1;
constexpr std::int32_t kHighestPcc = 3;

struct AdjustedScore {
  int holesScored = 0;         // of the holes played
  std::uint16_t gross = 0;     // the strokes of the holes played
  bool returned = false;       // enough holes scored to be returned
  std::uint16_t adjusted = 0;  // the adjusted gross score, when returned
};

// The card's strokes over the holes played, with the strokes received from
// the rounded Course Handicap by the stroke indexes (a plus handicap gives
// strokes back).
AdjustedScore AdjustedGrossScore(const HoleArray& strokes, const HoleArray& par,
                                 const StrokeIndexes& indexes, PlayedHoles holes,
                                 std::int32_t courseHandicap);

// The score differential in tenths.
std::int32_t ScoreDifferentialTenths(std::uint16_t adjustedGross, std::uint16_t courseRatingTenths,
                                     std::uint16_t slopeRating, std::int32_t pcc);

// A differential as the return shows it: "14.8", "-1.2", "0.0".
std::string DifferentialText(std::int32_t tenths);

}  // namespace vernmark
