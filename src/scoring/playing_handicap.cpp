#include "scoring/playing_handicap.h"

#include <cctype>

#include "scoring/score_computation.h"

namespace vernmark {
namespace {

// Floor division for a positive divisor, also for a negative dividend.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  std::int64_t quotient = dividend / divisor;
  if (dividend % divisor != 0 && dividend < 0) --quotient;
  return quotient;
}

bool AllParsEntered(const HoleArray& par) {
  for (std::uint16_t value : par) {
    if (value == 0) return false;
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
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

std::uint16_t RatingsGender(ConstHeaderRecord header, std::uint16_t gender) {
  if (gender != kFemale) return kMale;
  const bool hasWomensRatings =
      header.courseRating(kFemale) != 0 || header.slopeRating(kFemale) != 0;
  return hasWomensRatings ? kFemale : kMale;
}

PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, std::uint16_t gender,
                                         std::optional<std::int16_t> indexTenths) {
  if (!indexTenths) return {std::nullopt, "no Handicap Index"};
  const std::uint16_t ratings = RatingsGender(header, gender);
  const std::uint16_t rating = header.courseRating(ratings);
  const std::uint16_t slope = header.slopeRating(ratings);
  if (rating == 0 || slope == 0) {
    // Named by the player's own gender: a woman who would take the men's
    // ratings has none either when they are missing.
    return {std::nullopt, gender == kFemale ? "no ratings for women" : "no ratings for men"};
  }
  if (!AllParsEntered(header.par())) return {std::nullopt, "not all 18 pars entered"};
  return {PlayingHandicap(*indexTenths, slope, rating, TotalPar(header),
                          EffectiveAllowance(header.allowance())),
          ""};
}

std::optional<std::int64_t> CourseHandicapUnitsOf(ConstHeaderRecord header,
                                                  ConstPlayerRecord player) {
  if (!player.hasHandicapIndex()) return std::nullopt;
  const std::uint16_t ratings = RatingsGender(header, player.gender());
  const std::uint16_t rating = header.courseRating(ratings);
  const std::uint16_t slope = header.slopeRating(ratings);
  if (rating == 0 || slope == 0 || !AllParsEntered(header.par())) return std::nullopt;
  return CourseHandicapUnits(player.handicapIndexTenths(), slope, rating, TotalPar(header));
}

PlayingHandicapOutcome PlayingHandicapOf(ConstHeaderRecord header, ConstPlayerRecord player) {
  std::optional<std::int16_t> index;
  if (player.hasHandicapIndex()) index = player.handicapIndexTenths();
  return PlayingHandicapOf(header, player.gender(), index);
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
  const std::string text = Trimmed(typed);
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
