#include "scoring/course_par_editor.h"

#include <string>

#include "sample_cards.h"
#include "support/core_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using CourseParEditorTest = CoreTest;

HeaderRecord Header() {
  return HeaderRecord(CurrentTournament().header);
}

TEST_F(CourseParEditorTest, ANewTournamentOpensBlankAndTheTotalFollowsTyping) {
  CourseParEditor editor(CurrentTournament().header);
  const CourseParForm form = editor.Form();
  EXPECT_EQ(form.courseName, "");
  EXPECT_EQ(form.par, HoleTexts{});
  EXPECT_EQ(editor.ParTotalText(), "Par:  0");
  EXPECT_EQ(editor.ParFieldChanged(kHole1Field, "4"), "Par:  4");
  EXPECT_EQ(editor.ParFieldChanged(kHole18Field, "5"), "Par:  9");
  EXPECT_EQ(editor.ParFieldChanged(kHole1Field, ""), "Par:  5");
  EXPECT_EQ(editor.ParFieldChanged(kHole18Field, "x"), "Par:  0");
}

TEST_F(CourseParEditorTest, CancelKeepsTheHeadersParsWhateverWasTyped) {
  Header().setPar(sample::kCoursePar);
  Header().setCourseName("Old Links");
  {
    CourseParEditor editor(CurrentTournament().header);
    const CourseParForm form = editor.Form();
    EXPECT_EQ(form.courseName, "Old Links");
    EXPECT_EQ(form.par[0], "4");
    EXPECT_EQ(form.par[2], "3");
    EXPECT_EQ(editor.ParTotalText(), "Par:  72");
    EXPECT_EQ(editor.ParFieldChanged(kHole1Field, "5"), "Par:  73");
    EXPECT_EQ(editor.ParFieldChanged(kHole1Field + 2, ""), "Par:  70");
  }  // Cancel: the editor goes away without OK
  EXPECT_EQ(Header().par(), sample::kCoursePar);
  EXPECT_EQ(Header().courseName(), "Old Links");
  EXPECT_EQ(CourseParEditor(CurrentTournament().header).ParTotalText(), "Par:  72");
}

TEST_F(CourseParEditorTest, OkStoresTheNameAndTheParsAsTyped) {
  Header().setPar(sample::kCoursePar);
  CourseParEditor editor(CurrentTournament().header);
  CourseParForm form = editor.Form();
  form.courseName = std::string(50, 'c');
  form.par[0] = "a";
  form.par[1] = "-4";
  form.par[2] = "";
  form.par[17] = "65535";
  ASSERT_EQ(editor.Ok(nullptr, form), (OkOutcome{true, kKeepFocus}));
  EXPECT_EQ(Header().courseName(), std::string(50, 'c'));
  HoleArray expected = sample::kCoursePar;
  expected[0] = expected[1] = expected[2] = 0;
  expected[17] = 65535;
  EXPECT_EQ(Header().par(), expected);
  EXPECT_EQ(CourseParEditor(CurrentTournament().header).Form().par[0],
            "");  // shown blank next time
}

TEST_F(CourseParEditorTest, ACourseNameOf51CharactersIsRefusedAndNothingIsStored) {
  Header().setCourseName("Old Links");
  CourseParEditor editor(CurrentTournament().header);
  CourseParForm form = editor.Form();
  form.courseName = std::string(51, 'c');
  form.par[0] = "4";
  host_.Expect("Edit Course / Par", "Course Name must be 50 characters or less.");
  EXPECT_EQ(editor.Ok(nullptr, form), (OkOutcome{false, kCourseNameEdit}));
  EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconStop | kBoxOk});
  EXPECT_EQ(Header().courseName(), "Old Links");
  EXPECT_EQ(Header().par(), HoleArray{});
}

}  // namespace
}  // namespace vernmark::testing
