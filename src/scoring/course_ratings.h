// The course's ratings in the course and par dialog: the Course Rating and
// Slope Rating for men and for women, over 18 holes and over the nine
// played, the stroke index of each hole for men and for women, and the
// tournament's handicap allowance. What the fields
// show for the header's values, how their texts are checked on OK, and how
// they go back into the header.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/ok_outcome.h"
#include "scoring/hole_fields.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kMenCourseRatingEdit = 1110;
constexpr int kMenSlopeRatingEdit = 1111;
constexpr int kWomenCourseRatingEdit = 1112;
constexpr int kWomenSlopeRatingEdit = 1113;
constexpr int kAllowanceEdit = 1114;
constexpr int kMenNineHoleCourseRatingEdit = 1115;
constexpr int kMenNineHoleSlopeRatingEdit = 1116;
constexpr int kWomenNineHoleCourseRatingEdit = 1117;
constexpr int kWomenNineHoleSlopeRatingEdit = 1118;
constexpr int kMenStrokeIndex1Field = 1120;    // hole n is 1119 + n
constexpr int kWomenStrokeIndex1Field = 1140;  // hole n is 1139 + n

// The range a typed Course Rating may take, in tenths.
constexpr std::uint16_t kLowestCourseRatingTenths = 400;
constexpr std::uint16_t kHighestCourseRatingTenths = 900;
// and a 9-hole Course Rating.
constexpr std::uint16_t kLowestNineHoleCourseRatingTenths = 200;
constexpr std::uint16_t kHighestNineHoleCourseRatingTenths = 450;

struct CourseRatingsForm {
  std::string menCourseRating;    // "71.2", empty for none
  std::string menSlopeRating;     // "128", empty for none
  std::string womenCourseRating;
  std::string womenSlopeRating;
  std::string allowance;          // "95"
  std::string menNineHoleCourseRating;  // "35.8", empty for none
  std::string menNineHoleSlopeRating;   // "124", empty for none
  std::string womenNineHoleCourseRating;
  std::string womenNineHoleSlopeRating;
  HoleTexts menStrokeIndex;       // each "1" to "18", all empty for none
  HoleTexts womenStrokeIndex;
  bool operator==(const CourseRatingsForm&) const = default;
};

// The fields as the header's values show them: a rating of 0 and stroke
// indexes of all zero are empty fields, an allowance of 0 shows as 100.
CourseRatingsForm CourseRatingsFormOf(ConstHeaderRecord header);

// OK: checks every field, showing the first complaint (caption "Edit Course
// / Par", stop icon) and giving the field to focus; on success stores the
// values in the header. A field whose text still means the header's value
// leaves the header's bytes as they were.
OkOutcome StoreCourseRatings(WindowHandle dialog, const CourseRatingsForm& form,
                             const HeaderRecord& header);

// A Course Rating as typed: one decimal at most, point or comma; nothing for
// text that is not one in range (40.0 to 90.0, over nine holes 20.0 to
// 45.0). Empty text is none (0).
std::optional<std::uint16_t> ParseCourseRating(const std::string& text);
std::optional<std::uint16_t> ParseNineHoleCourseRating(const std::string& text);
std::string CourseRatingText(std::uint16_t tenths);

}  // namespace vernmark
