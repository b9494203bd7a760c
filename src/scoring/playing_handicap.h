// The Playing Handicap of the World Handicap System, from a player's
// Handicap Index, the course's ratings for the player's gender, the 18 pars
// and the tournament's handicap allowance:
//
//   Course Handicap  = Index x Slope / 113 + (Course Rating - Par), not rounded
//   Playing Handicap = Course Handicap x allowance / 100, rounded to the
//                      nearest whole number, .5 upward (12.5 -> 13, -1.5 -> -1)
//
// Over nine holes (holes_played.h) the 9-hole Course Handicap is
//   (Index / 2, to the nearest tenth, .05 upward) x 9-hole Slope / 113
//     + (9-hole Course Rating - the par of the nine)
// with the 9-hole ratings, and the allowance and the one rounding as above.
//
// The index and the Course Rating are kept in tenths, so the whole
// computation is one exact fraction of integers: no floating point.
// A negative Playing Handicap is a plus handicap (it adds strokes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// The ranges a stored value may take.
constexpr std::int16_t kLowestHandicapIndexTenths = -100;  // +10.0
constexpr std::int16_t kHighestHandicapIndexTenths = 540;  // 54.0
constexpr std::uint16_t kLowestSlopeRating = 55;
constexpr std::uint16_t kHighestSlopeRating = 155;
constexpr std::uint16_t kStandardSlopeRating = 113;
constexpr std::uint16_t kFullAllowance = 100;

// The allowance in percent that a stored word means (0 means 100).
std::uint16_t EffectiveAllowance(std::uint16_t storedAllowance);

// The Playing Handicap from the values themselves; par is the sum of the
// 18 pars. Exact for every stored value.
std::int32_t PlayingHandicap(std::int32_t indexTenths, std::int32_t slopeRating,
                             std::int32_t courseRatingTenths, std::int32_t par,
                             std::int32_t allowancePercent);

// The Course Handicap unrounded, Index x Slope / 113 + (Course Rating -
// Par), as an exact whole number of 1/1130 strokes (the index and the
// rating are in tenths); team play weighs and adds these before its one
// rounding.
constexpr std::int64_t kCourseHandicapUnits = 1130;
std::int64_t CourseHandicapUnits(std::int32_t indexTenths, std::int32_t slopeRating,
                                 std::int32_t courseRatingTenths, std::int32_t par);

// numerator / denominator (above 0) to the nearest whole number, .5 upward.
std::int32_t RoundHalfUp(std::int64_t numerator, std::int64_t denominator);

// The player's unrounded Course Handicap over the holes played (over a
// nine the 9-hole one) in 1/1130 strokes when the index counts in this
// tournament (as for PlayingHandicapOf), else nothing.
std::optional<std::int64_t> CourseHandicapUnitsOf(ConstHeaderRecord header,
                                                  ConstPlayerRecord player);

// Whether a player's index counts in this tournament, and the Playing
// Handicap when it does; otherwise why not, in the words the player editor
// shows ("no Handicap Index", "no ratings for women", "not all 18 pars
// entered"; over nine holes "no 9-hole ratings for women", "not all pars of
// the nine entered").
struct PlayingHandicapOutcome {
  std::optional<std::int32_t> playingHandicap;
  std::string reason;
};
PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, std::uint16_t gender,
                                         std::optional<std::int16_t> indexTenths);
PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, ConstPlayerRecord player);

// The Course Handicap of a player's index over the holes played, rounded
// (half upward) at 100 %, as a handicap return gives it; otherwise why not,
// as above.
PlayingHandicapOutcome CourseHandicapOf(ConstHeaderRecord header, ConstPlayerRecord player);

// Half an index, to the nearest tenth, .05 upward (12.5 -> 6.3, +1.5 ->
// +0.7): the index a 9-hole Course Handicap starts from.
std::int32_t HalfIndexTenths(std::int32_t indexTenths);

// The gender whose ratings apply to a player of this gender: the women's for
// a woman when the tournament has any women's rating (over nine holes: any
// women's 9-hole rating), else the men's.
std::uint16_t RatingsGender(ConstHeaderRecord header, std::uint16_t gender);

// A handicap as every display shows it: "14", and a plus handicap as "+2".
std::string HandicapText(std::int32_t handicap);

// A Handicap Index as typed and shown: "12.4", a plus index "+1.2"; the
// parse takes a decimal point or comma and at most one decimal, and gives
// nothing for text that is not an index in range. Empty text is no index.
std::string HandicapIndexText(std::int16_t tenths);
struct HandicapIndexEntry {
  bool valid = false;
  std::optional<std::int16_t> tenths;  // empty: no index
};
HandicapIndexEntry ParseHandicapIndex(const std::string& text);

}  // namespace vernmark
