// The ratings, stroke indexes and allowance of the course and par dialog on
// screen: what it shows of the header, and OK storing what was typed.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "scoring/course_ratings.h"
#include "scoring/qt_course_par_dialog.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using CourseRatingsDialog = EntryDialogTest;

QLineEdit* Field(QDialog& dialog, int id) {
  return ControlAs<QLineEdit>(&dialog, id);
}

TEST_F(CourseRatingsDialog, ShowsTheHeadersRatingsAndOkStoresTheTypedOnes) {
  const HeaderRecord header(CurrentTournament().header);
  header.setCourseRating(kMale, 712);
  header.setSlopeRating(kMale, 128);
  header.setAllowance(95);
  InNextDialog([](QDialog& dialog) {
    ASSERT_TRUE(Field(dialog, kMenCourseRatingEdit));
    ASSERT_TRUE(Field(dialog, kWomenStrokeIndex1Field + 17));
    EXPECT_EQ(Field(dialog, kMenCourseRatingEdit)->text(), "71.2");
    EXPECT_EQ(Field(dialog, kMenSlopeRatingEdit)->text(), "128");
    EXPECT_EQ(Field(dialog, kWomenCourseRatingEdit)->text(), "");
    EXPECT_EQ(Field(dialog, kAllowanceEdit)->text(), "95");
    QTest::keyClicks(Field(dialog, kWomenCourseRatingEdit), "73,4");
    QTest::keyClicks(Field(dialog, kWomenSlopeRatingEdit), "125");
    for (int hole = 0; hole < 18; ++hole) {
      QTest::keyClicks(Field(dialog, kMenStrokeIndex1Field + hole), QString::number(18 - hole));
    }
    ControlAs<QAbstractButton>(&dialog, kOkButton)->click();
  });
  RunCourseParDialog(nullptr, CurrentTournament().header);
  EXPECT_EQ(header.courseRating(kFemale), 734);
  EXPECT_EQ(header.slopeRating(kFemale), 125);
  EXPECT_EQ(header.strokeIndexes(kMale)[0], 18);
  EXPECT_EQ(header.strokeIndexes(kMale)[17], 1);
}

}  // namespace
}  // namespace vernmark::testing
