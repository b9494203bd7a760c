#include "scoring/course_ratings.h"

#include <cctype>
#include <cstddef>

#include "base/messages.h"
#include "platform/blanks.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

// A whole number of at most five digits, or nothing.
std::optional<unsigned> ParseWhole(const std::string& text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

std::string WordText(std::uint16_t value) {
  return value == 0 ? "" : std::to_string(value);
}

HoleTexts StrokeIndexTexts(const StrokeIndexes& indexes) {
  HoleTexts texts;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) texts[hole] = WordText(indexes[hole]);
  return texts;
}

OkOutcome Refuse(WindowHandle dialog, const std::string& text, int focus) {
  ShowMessage(dialog, kCaptionEditCoursePar, kBoxIconStop | kBoxOk, "%s", text.c_str());
  return OkKeepsOpen(focus);
}

// Stroke indexes: all empty, or 1 to 18 with each number once. The hole of
// the first field that breaks the rule, or -1.
int FirstBadStrokeIndex(const HoleTexts& texts, StrokeIndexes& indexes) {
  indexes.fill(0);
  bool anyEntered = false;
  for (const std::string& text : texts) anyEntered = anyEntered || !TrimBlanks(text).empty();
  if (!anyEntered) return -1;
  std::array<bool, kHoleCount + 1> used{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    const std::optional<unsigned> value = ParseWhole(std::string(TrimBlanks(texts[hole])));
    if (!value || *value < 1 || *value > kHoleCount || used[*value]) return static_cast<int>(hole);
    used[*value] = true;
    indexes[hole] = static_cast<std::uint8_t>(*value);
  }
  return -1;
}

struct GenderFields {
  std::uint16_t gender;
  const char* words;  // "men" or "women"
  const std::string& rating;
  const std::string& slope;
  int ratingEdit;
  int slopeEdit;
  bool nine = false;  // the 9-hole ratings
};

// A rating in tenths from lowest to highest, as ParseCourseRating reads it.
std::optional<std::uint16_t> ParseRatingIn(const std::string& typed, unsigned lowest,
                                           unsigned highest) {
  const std::string text(TrimBlanks(typed));
  if (text.empty()) return std::uint16_t{0};
  const std::size_t separator = text.find_first_of(".,");
  const std::string whole = text.substr(0, separator);
  std::string tenth = separator == std::string::npos ? "" : text.substr(separator + 1);
  if (tenth.size() > 1 || (separator != std::string::npos && tenth.empty())) return std::nullopt;
  const std::optional<unsigned> wholeValue = ParseWhole(whole);
  const std::optional<unsigned> tenthValue = tenth.empty() ? 0u : ParseWhole(tenth);
  if (!wholeValue || !tenthValue) return std::nullopt;
  const unsigned tenths = *wholeValue * 10 + *tenthValue;
  if (tenths < lowest || tenths > highest) return std::nullopt;
  return static_cast<std::uint16_t>(tenths);
}

OkOutcome CheckRatings(WindowHandle dialog, const GenderFields& fields, std::uint16_t& rating,
                       std::uint16_t& slope) {
  const std::string ratingText(TrimBlanks(fields.rating));
  const std::string slopeText(TrimBlanks(fields.slope));
  const std::string who =
      std::string(fields.gender == kFemale ? "Women's" : "Men's") + (fields.nine ? " 9-hole" : "");
  const std::optional<std::uint16_t> parsedRating =
      fields.nine ? ParseNineHoleCourseRating(ratingText) : ParseCourseRating(ratingText);
  if (!parsedRating) {
    return Refuse(dialog,
                  who + (fields.nine ? " Course Rating must be a number from 20.0 to 45.0 with at "
                                       "most one decimal, or empty."
                                     : " Course Rating must be a number from 40.0 to 90.0 with at "
                                       "most one decimal, or empty."),
                  fields.ratingEdit);
  }
  const std::optional<unsigned> parsedSlope =
      slopeText.empty() ? std::optional<unsigned>(0) : ParseWhole(slopeText);
  if (!parsedSlope ||
      (*parsedSlope != 0 && (*parsedSlope < kLowestSlopeRating || *parsedSlope > kHighestSlopeRating))) {
    return Refuse(dialog, who + " Slope Rating must be a whole number from 55 to 155, or empty.",
                  fields.slopeEdit);
  }
  if ((*parsedRating == 0) != (*parsedSlope == 0)) {
    const std::string ratings = fields.nine
                                    ? "Enter both the 9-hole Course Rating and the 9-hole Slope "
                                      "Rating for "
                                    : "Enter both the Course Rating and the Slope Rating for ";
    return Refuse(dialog, ratings + fields.words + ", or neither.",
                  *parsedRating == 0 ? fields.ratingEdit : fields.slopeEdit);
  }
  rating = *parsedRating;
  slope = static_cast<std::uint16_t>(*parsedSlope);
  return OkEndsDialog();
}

}  // namespace

std::optional<std::uint16_t> ParseCourseRating(const std::string& typed) {
  return ParseRatingIn(typed, kLowestCourseRatingTenths, kHighestCourseRatingTenths);
}

std::optional<std::uint16_t> ParseNineHoleCourseRating(const std::string& typed) {
  return ParseRatingIn(typed, kLowestNineHoleCourseRatingTenths,
                       kHighestNineHoleCourseRatingTenths);
}

std::string CourseRatingText(std::uint16_t tenths) {
  if (tenths == 0) return "";
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

CourseRatingsForm CourseRatingsFormOf(ConstHeaderRecord header) {
  CourseRatingsForm form;
  form.menCourseRating = CourseRatingText(header.courseRating(kMale));
  form.menSlopeRating = WordText(header.slopeRating(kMale));
  form.womenCourseRating = CourseRatingText(header.courseRating(kFemale));
  form.womenSlopeRating = WordText(header.slopeRating(kFemale));
  form.allowance = std::to_string(EffectiveAllowance(header.allowance()));
  form.menNineHoleCourseRating = CourseRatingText(header.nineHoleCourseRating(kMale));
  form.menNineHoleSlopeRating = WordText(header.nineHoleSlopeRating(kMale));
  form.womenNineHoleCourseRating = CourseRatingText(header.nineHoleCourseRating(kFemale));
  form.womenNineHoleSlopeRating = WordText(header.nineHoleSlopeRating(kFemale));
  form.menStrokeIndex = StrokeIndexTexts(header.strokeIndexes(kMale));
  form.womenStrokeIndex = StrokeIndexTexts(header.strokeIndexes(kFemale));
  return form;
}

OkOutcome StoreCourseRatings(WindowHandle dialog, const CourseRatingsForm& form,
                             const HeaderRecord& header) {
  std::uint16_t menRating = 0, menSlope = 0, womenRating = 0, womenSlope = 0;
  OkOutcome outcome = CheckRatings(
      dialog,
      {kMale, "men", form.menCourseRating, form.menSlopeRating, kMenCourseRatingEdit,
       kMenSlopeRatingEdit},
      menRating, menSlope);
  if (!outcome.endDialog) return outcome;
  outcome = CheckRatings(dialog,
                         {kFemale, "women", form.womenCourseRating, form.womenSlopeRating,
                          kWomenCourseRatingEdit, kWomenSlopeRatingEdit},
                         womenRating, womenSlope);
  if (!outcome.endDialog) return outcome;
  std::uint16_t menNineRating = 0, menNineSlope = 0, womenNineRating = 0, womenNineSlope = 0;
  outcome = CheckRatings(dialog,
                         {kMale, "men", form.menNineHoleCourseRating, form.menNineHoleSlopeRating,
                          kMenNineHoleCourseRatingEdit, kMenNineHoleSlopeRatingEdit, true},
                         menNineRating, menNineSlope);
  if (!outcome.endDialog) return outcome;
  outcome =
      CheckRatings(dialog,
                   {kFemale, "women", form.womenNineHoleCourseRating, form.womenNineHoleSlopeRating,
                    kWomenNineHoleCourseRatingEdit, kWomenNineHoleSlopeRatingEdit, true},
                   womenNineRating, womenNineSlope);
  if (!outcome.endDialog) return outcome;

  StrokeIndexes menIndexes{};
  StrokeIndexes womenIndexes{};
  const int badMen = FirstBadStrokeIndex(form.menStrokeIndex, menIndexes);
  if (badMen >= 0) {
    return Refuse(dialog,
                  "Men's stroke indexes must be the numbers 1 to 18, each once, or all empty.",
                  kMenStrokeIndex1Field + badMen);
  }
  const int badWomen = FirstBadStrokeIndex(form.womenStrokeIndex, womenIndexes);
  if (badWomen >= 0) {
    return Refuse(dialog,
                  "Women's stroke indexes must be the numbers 1 to 18, each once, or all empty.",
                  kWomenStrokeIndex1Field + badWomen);
  }

  const std::optional<unsigned> allowance = ParseWhole(std::string(TrimBlanks(form.allowance)));
  if (!allowance || *allowance < 1 || *allowance > kFullAllowance) {
    return Refuse(dialog, "Handicap Allowance must be a whole number from 1 to 100.",
                  kAllowanceEdit);
  }

  header.setCourseRating(kMale, menRating);
  header.setSlopeRating(kMale, menSlope);
  header.setCourseRating(kFemale, womenRating);
  header.setSlopeRating(kFemale, womenSlope);
  header.setNineHoleCourseRating(kMale, menNineRating);
  header.setNineHoleSlopeRating(kMale, menNineSlope);
  header.setNineHoleCourseRating(kFemale, womenNineRating);
  header.setNineHoleSlopeRating(kFemale, womenNineSlope);
  header.setStrokeIndexes(kMale, menIndexes);
  header.setStrokeIndexes(kFemale, womenIndexes);
  // 0 and 100 both mean the full handicap: an unchanged field keeps the 0 of
  // a tournament made before the allowance existed.
  if (*allowance != EffectiveAllowance(header.allowance()))
    header.setAllowance(static_cast<std::uint16_t>(*allowance));
  return OkEndsDialog();
}

}  // namespace vernmark
