#include "scoring/playing_handicap.h"

#include <cctype>

#include "platform/blanks.h"
#include "scoring/holes_played.h"
#include "scoring/score_computation.h"

namespace vernmark {
namespace {

// Floor division for a positive divisor, also for a negative dividend.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  std::int64_t quotient = dividend / divisor;
  if (dividend % divisor != 0 && dividend < 0) --quotient;
  return quotient;
}

bool AllParsEntered(const HoleArray& par, PlayedHoles holes) {
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    if (par[hole] == 0) return false;
  }
  return true;
}

// The ratings that apply over the holes played: the 18-hole ones, or the
// 9-hole ones of the nine.
std::uint16_t CourseRatingFor(ConstHeaderRecord header, std::uint16_t gender, PlayedHoles holes) {
  return holes.nine() ? header.nineHoleCourseRating(gender) : header.courseRating(gender);
}

std::uint16_t SlopeRatingFor(ConstHeaderRecord header, std::uint16_t gender, PlayedHoles holes) {
  return holes.nine() ? header.nineHoleSlopeRating(gender) : header.slopeRating(gender);
}

std::optional<std::int16_t> IndexOf(ConstPlayerRecord player) {
  if (!player.hasHandicapIndex()) return std::nullopt;
  return player.handicapIndexTenths();
}

// The unrounded Course Handicap of an index over the holes played, in
// 1/1130 strokes, or why the index does not count.
struct CourseHandicapUnitsOutcome {
  std::optional<std::int64_t> units;
  std::string reason;
};

CourseHandicapUnitsOutcome UnitsOfIndex(ConstHeaderRecord header, std::uint16_t gender,
                                        std::optional<std::int16_t> indexTenths) {
  if (!indexTenths) return {std::nullopt, "no Handicap Index"};
  const PlayedHoles holes = PlayedHolesOf(header);
  const std::uint16_t ratings = RatingsGender(header, gender);
  const std::uint16_t rating = CourseRatingFor(header, ratings, holes);
  const std::uint16_t slope = SlopeRatingFor(header, ratings, holes);
  if (rating == 0 || slope == 0) {
    // Named by the player's own gender: a woman who would take the men's
    // ratings has none either when they are missing.
    const std::string which = holes.nine() ? "no 9-hole ratings for " : "no ratings for ";
    return {std::nullopt, which + (gender == kFemale ? "women" : "men")};
  }
  if (!AllParsEntered(header.par(), holes)) {
    return {std::nullopt,
            holes.nine() ? "not all pars of the nine entered" : "not all 18 pars entered"};
  }
  const std::int32_t index = holes.nine() ? HalfIndexTenths(*indexTenths) : *indexTenths;
  const std::uint16_t par = TotalPar(OnlyPlayedHoles(header.par(), holes));
  return {CourseHandicapUnits(index, slope, rating, par), ""};
}

PlayingHandicapOutcome HandicapOfIndex(ConstHeaderRecord header, std::uint16_t gender,
                                       std::optional<std::int16_t> indexTenths,
                                       std::uint16_t allowance) {
  const CourseHandicapUnitsOutcome course = UnitsOfIndex(header, gender, indexTenths);
  if (!course.units) return {std::nullopt, course.reason};
  return {RoundHalfUp(*course.units * allowance, kCourseHandicapUnits * kFullAllowance), ""};
}

}  // namespace

std::uint16_t EffectiveAllowance(std::uint16_t storedAllowance) {
  return storedAllowance == 0 ? kFullAllowance : storedAllowance;
}

std::int64_t CourseHandicapUnits(std::int32_t indexTenths, std::int32_t slopeRating,
                                 std::int32_t courseRatingTenths, std::int32_t par) {
  // (index x slope + 113 x (rating - 10 x par)) / 1130, all in tenths.
  return std::int64_t{indexTenths} * slopeRating +
         std::int64_t{kStandardSlopeRating} * (courseRatingTenths - std::int64_t{10} * par);
}

std::int32_t RoundHalfUp(std::int64_t numerator, std::int64_t denominator) {
  // floor(n / d + 1 / 2).
  return static_cast<std::int32_t>(FloorDivide(2 * numerator + denominator, 2 * denominator));
}

std::int32_t PlayingHandicap(std::int32_t indexTenths, std::int32_t slopeRating,
                             std::int32_t courseRatingTenths, std::int32_t par,
                             std::int32_t allowancePercent) {
  // Course Handicap x allowance / 100 gives numerator / 113000.
  const std::int64_t numerator =
      CourseHandicapUnits(indexTenths, slopeRating, courseRatingTenths, par) * allowancePercent;
  return RoundHalfUp(numerator, kCourseHandicapUnits * kFullAllowance);
}

std::int32_t HalfIndexTenths(std::int32_t indexTenths) {
  // index / 2 in tenths, .5 of a tenth upward: floor((index + 1) / 2).
  return static_cast<std::int32_t>(FloorDivide(std::int64_t{indexTenths} + 1, 2));
}

std::uint16_t RatingsGender(ConstHeaderRecord header, std::uint16_t gender) {
  if (gender != kFemale) return kMale;
  const PlayedHoles holes = PlayedHolesOf(header);
  const bool hasWomensRatings =
      CourseRatingFor(header, kFemale, holes) != 0 || SlopeRatingFor(header, kFemale, holes) != 0;
  return hasWomensRatings ? kFemale : kMale;
}

PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, std::uint16_t gender,
                                         std::optional<std::int16_t> indexTenths) {
  return HandicapOfIndex(header, gender, indexTenths, EffectiveAllowance(header.allowance()));
}

std::optional<std::int64_t> CourseHandicapUnitsOf(ConstHeaderRecord header,
                                                  ConstPlayerRecord player) {
  return UnitsOfIndex(header, player.gender(), IndexOf(player)).units;
}

PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, ConstPlayerRecord player) {
  return PlayingHandicapOf(header, player.gender(), IndexOf(player));
}

PlayingHandicapOutcome CourseHandicapOf(ConstHeaderRecord header, ConstPlayerRecord player) {
  return HandicapOfIndex(header, player.gender(), IndexOf(player), kFullAllowance);
}

std::string HandicapText(std::int32_t handicap) {
  if (handicap < 0) return "+" + std::to_string(-std::int64_t{handicap});
  return std::to_string(handicap);
}

std::string HandicapIndexText(std::int16_t tenths) {
  const int magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
  return tenths < 0 ? "+" + text : text;
}

HandicapIndexEntry ParseHandicapIndex(const std::string& typed) {
  const std::string text(TrimBlanks(typed));
  if (text.empty()) return {true, std::nullopt};
  std::size_t at = 0;
  // A plus index is written with a plus sign.
  const bool plus = text[0] == '+';
  if (plus) ++at;
  int whole = 0;
  std::size_t digits = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    whole = whole * 10 + (text[at] - '0');
    if (whole > 1000) return {};
    ++at;
    ++digits;
  }
  int tenth = 0;
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    ++at;
    if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      tenth = text[at] - '0';
      ++at;
      ++digits;
    }
  }
  if (digits == 0 || at != text.size()) return {};
  int tenths = whole * 10 + tenth;
  if (plus) tenths = -tenths;
  if (tenths < kLowestHandicapIndexTenths || tenths > kHighestHandicapIndexTenths) return {};
  return {true, static_cast<std::int16_t>(tenths)};
}

}  // namespace vernmark
