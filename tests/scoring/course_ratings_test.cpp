#include "scoring/course_ratings.h"

#include <string>

#include "sample_cards.h"
#include "scoring/course_par_editor.h"
#include "support/core_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using CourseRatingsTest = CoreTest;

HeaderRecord Header() {
  return HeaderRecord(CurrentTournament().header);
}

HoleTexts Numbered(std::initializer_list<int> values) {
  HoleTexts texts;
  std::size_t hole = 0;
  for (int value : values) texts[hole++] = std::to_string(value);
  return texts;
}

const HoleTexts kMenIndexes = Numbered({7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6});

TEST_F(CourseRatingsTest, AnEarlierTournamentShowsNoRatingsAndFullAllowance) {
  const CourseRatingsForm form = CourseParEditor(CurrentTournament().header).Form().ratings;
  EXPECT_EQ(form, (CourseRatingsForm{.allowance = "100"}));
}

TEST_F(CourseRatingsTest, OkStoresEveryRatingAndShowsThemAgain) {
  CourseParEditor editor(CurrentTournament().header);
  CourseParForm form = editor.Form();
  form.ratings = {.menCourseRating = "71,2",
                  .menSlopeRating = " 128 ",
                  .womenCourseRating = "73.4",
                  .womenSlopeRating = "125",
                  .allowance = "95",
                  .menStrokeIndex = kMenIndexes};
  ASSERT_EQ(editor.Ok(nullptr, form), OkEndsDialog());
  EXPECT_EQ(Header().courseRating(kMale), 712);
  EXPECT_EQ(Header().slopeRating(kMale), 128);
  EXPECT_EQ(Header().courseRating(kFemale), 734);
  EXPECT_EQ(Header().slopeRating(kFemale), 125);
  EXPECT_EQ(Header().allowance(), 95);
  EXPECT_EQ(Header().strokeIndexes(kMale)[0], 7);
  EXPECT_EQ(Header().strokeIndexes(kFemale), StrokeIndexes{});

  const CourseRatingsForm shown = CourseParEditor(CurrentTournament().header).Form().ratings;
  EXPECT_EQ(shown.menCourseRating, "71.2");
  EXPECT_EQ(shown.menSlopeRating, "128");
  EXPECT_EQ(shown.allowance, "95");
  EXPECT_EQ(shown.menStrokeIndex, kMenIndexes);
  EXPECT_EQ(shown.womenStrokeIndex, HoleTexts{});
}

TEST_F(CourseRatingsTest, OkWithNothingChangedLeavesTheHeaderBytesAsTheyWere) {
  Header().setPar(sample::kCoursePar);
  const TournamentRecord before = CurrentTournament().header;
  CourseParEditor editor(CurrentTournament().header);
  ASSERT_EQ(editor.Ok(nullptr, editor.Form()), OkEndsDialog());
  EXPECT_EQ(CurrentTournament().header, before);  // allowance 0 shown as 100 stays 0
}

TEST_F(CourseRatingsTest, EachBadFieldIsRefusedWithItsMessageAndNothingIsStored) {
  HoleTexts repeated = kMenIndexes;
  repeated[5] = "7";
  HoleTexts partial{};
  partial[0] = "1";
  HoleTexts outOfRange = kMenIndexes;
  outOfRange[17] = "19";
  struct Case {
    CourseRatingsForm ratings;
    const char* message;
    int focus;
  };
  const std::string ratingMessage =
      " Course Rating must be a number from 40.0 to 90.0 with at most one decimal, or empty.";
  const Case cases[] = {
      {{.menCourseRating = "71.25", .allowance = "95"}, "Men's", kMenCourseRatingEdit},
      {{.menCourseRating = "39.9", .allowance = "95"}, "Men's", kMenCourseRatingEdit},
      {{.menCourseRating = "abc", .allowance = "95"}, "Men's", kMenCourseRatingEdit},
      {{.womenCourseRating = "90.1", .allowance = "95"}, "Women's", kWomenCourseRatingEdit},
      {{.menSlopeRating = "54", .allowance = "95"},
       "Men's Slope Rating must be a whole number from 55 to 155, or empty.",
       kMenSlopeRatingEdit},
      {{.womenSlopeRating = "156", .allowance = "95"},
       "Women's Slope Rating must be a whole number from 55 to 155, or empty.",
       kWomenSlopeRatingEdit},
      {{.menCourseRating = "71.2", .allowance = "95"},
       "Enter both the Course Rating and the Slope Rating for men, or neither.",
       kMenSlopeRatingEdit},
      {{.womenSlopeRating = "120", .allowance = "95"},
       "Enter both the Course Rating and the Slope Rating for women, or neither.",
       kWomenCourseRatingEdit},
      {{.allowance = "95", .menStrokeIndex = repeated},
       "Men's stroke indexes must be the numbers 1 to 18, each once, or all empty.",
       kMenStrokeIndex1Field + 5},
      {{.allowance = "95", .menStrokeIndex = partial},
       "Men's stroke indexes must be the numbers 1 to 18, each once, or all empty.",
       kMenStrokeIndex1Field + 1},
      {{.allowance = "95", .womenStrokeIndex = outOfRange},
       "Women's stroke indexes must be the numbers 1 to 18, each once, or all empty.",
       kWomenStrokeIndex1Field + 17},
      {{.allowance = "0"}, "Handicap Allowance must be a whole number from 1 to 100.",
       kAllowanceEdit},
      {{.allowance = "101"}, "Handicap Allowance must be a whole number from 1 to 100.",
       kAllowanceEdit},
      {{.allowance = ""}, "Handicap Allowance must be a whole number from 1 to 100.",
       kAllowanceEdit},
  };
  for (const Case& c : cases) {
    std::string message = c.message;
    if (message == "Men's" || message == "Women's") message += ratingMessage;
    SCOPED_TRACE(message);
    const TournamentRecord before = CurrentTournament().header;
    CourseParEditor editor(CurrentTournament().header);
    CourseParForm form = editor.Form();
    form.courseName = "Changed";
    form.ratings = c.ratings;
    host_.Expect("Edit Course / Par", message);
    EXPECT_EQ(editor.Ok(nullptr, form), OkKeepsOpen(c.focus));
    EXPECT_EQ(CurrentTournament().header, before);
  }
}

TEST_F(CourseRatingsTest, TheNineHoleRatingsAndTheHolesPlayedAreCheckedAndStored) {
  const std::string nineRating =
      " 9-hole Course Rating must be a number from 20.0 to 45.0 with at most one decimal, or "
      "empty.";
  struct Case {
    CourseRatingsForm ratings;
    std::string message;
    int focus;
  };
  const Case cases[] = {
      {{.allowance = "95", .menNineHoleCourseRating = "35.85", .menNineHoleSlopeRating = "120"},
       "Men's" + nineRating,
       kMenNineHoleCourseRatingEdit},
      // An 18-hole rating is no 9-hole one.
      {{.allowance = "95", .womenNineHoleCourseRating = "72.1", .womenNineHoleSlopeRating = "120"},
       "Women's" + nineRating,
       kWomenNineHoleCourseRatingEdit},
      {{.allowance = "95", .menNineHoleCourseRating = "35.8", .menNineHoleSlopeRating = "160"},
       "Men's 9-hole Slope Rating must be a whole number from 55 to 155, or empty.",
       kMenNineHoleSlopeRatingEdit},
      {{.allowance = "95", .womenNineHoleSlopeRating = "120"},
       "Enter both the 9-hole Course Rating and the 9-hole Slope Rating for women, or neither.",
       kWomenNineHoleCourseRatingEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const TournamentRecord before = CurrentTournament().header;
    CourseParEditor editor(CurrentTournament().header);
    CourseParForm form = editor.Form();
    form.ratings = c.ratings;
    form.holesPlayed = kPlayedBackNine;
    host_.Expect("Edit Course / Par", c.message);
    EXPECT_EQ(editor.Ok(nullptr, form), OkKeepsOpen(c.focus));
    EXPECT_EQ(CurrentTournament().header, before);
  }
  CourseParEditor editor(CurrentTournament().header);
  CourseParForm form = editor.Form();
  form.ratings = {.allowance = "95",
                  .menNineHoleCourseRating = "35,8",
                  .menNineHoleSlopeRating = "124",
                  .womenNineHoleCourseRating = "36.4",
                  .womenNineHoleSlopeRating = "128"};
  form.holesPlayed = kPlayedFrontNine;
  ASSERT_EQ(editor.Ok(nullptr, form), OkEndsDialog());
  EXPECT_EQ(Header().nineHoleCourseRating(kMale), 358);
  EXPECT_EQ(Header().nineHoleSlopeRating(kMale), 124);
  EXPECT_EQ(Header().nineHoleCourseRating(kFemale), 364);
  EXPECT_EQ(Header().nineHoleSlopeRating(kFemale), 128);
  EXPECT_EQ(Header().holesPlayed(), kPlayedFrontNine);
  const CourseParForm shown = CourseParEditor(CurrentTournament().header).Form();
  EXPECT_EQ(shown.ratings.menNineHoleCourseRating, "35.8");
  EXPECT_EQ(shown.holesPlayed, kPlayedFrontNine);
  // A word no choice stands for reads as 18 holes and stays while they are kept.
  Header().setHolesPlayed(7);
  const TournamentRecord odd = CurrentTournament().header;
  CourseParEditor again(CurrentTournament().header);
  ASSERT_EQ(again.Ok(nullptr, again.Form()), OkEndsDialog());
  EXPECT_EQ(CurrentTournament().header, odd);
}

}  // namespace
}  // namespace vernmark::testing
