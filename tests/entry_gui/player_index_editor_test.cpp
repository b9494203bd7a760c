// The player editor's Handicap Index on screen: the Playing Handicap line
// following the index as it is typed and the gender as it is changed, and
// OK storing the index.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "editing/player_editor.h"
#include "editing/qt_entity_editors.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using PlayerIndexEditor = EntryDialogTest;

// Opens the player editor on a new player and checks the line after each change, then the stored
// record. The tournament is prepared first, because the line is worked out from its ratings, par
// and allowance. Those are set in tenths where a decimal is possible: 712 is a course rating of
// 71.2, against a par of 18 x 4 = 72.
TEST_F(PlayerIndexEditor, TypingTheIndexOrChangingTheGenderUpdatesThePlayingHandicapLine) {
  const HeaderRecord header(CurrentTournament().header);
  header.setCourseRating(kMale, 712);
  header.setSlopeRating(kMale, 128);
  header.setCourseRating(kFemale, 734);  // the women's slope is missing
  header.setAllowance(95);
  HoleArray pars;
  pars.fill(4);
  header.setPar(pars);
  RecordNumber where = 0;
  ASSERT_EQ(FindNthRecord(kPlayerKind, 0, where, edited_), kOk);

  InNextDialog([](QDialog& editor) {
    auto* index = ControlAs<QLineEdit>(&editor, kPlayerHandicapIndexEdit);
    auto* line = ControlAs<QLabel>(&editor, kPlayerPlayingHandicapStatic);
    ASSERT_TRUE(index && line);
    EXPECT_EQ(line->text(), "Playing handicap: none (no Handicap Index)");
    // A comma works as the decimal sign. 12.4 x 128 / 113 + (71.2 - 72) = 13.25, and 95 % of that
    // is 12.58, shown as 13. Rounding to 13 before the allowance would give 12.35 and show 12.
    QTest::keyClicks(index, "12,4");
    EXPECT_EQ(line->text(), "Playing handicap: 13");
    ControlAs<QAbstractButton>(&editor, kPlayerFemaleButton)->click();
    EXPECT_EQ(line->text(), "Playing handicap: none (no ratings for women)");
    ControlAs<QAbstractButton>(&editor, kPlayerMaleButton)->click();
    // Selects the old index so that the next keys replace it.
    QTest::keyClick(index, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(index, "+2");
    EXPECT_EQ(line->text(), "Playing handicap: +3");
    QTest::keyClicks(ControlAs<QLineEdit>(&editor, kPlayerLastNameEdit), "Cole");
    ControlAs<QAbstractButton>(&editor, kOkButton)->click();
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 0, edited_, CurrentTournament()), kEditorOk);
  const ConstPlayerRecord stored(edited_);
  EXPECT_TRUE(stored.hasHandicapIndex());
  // A plus index is stored as a negative number of tenths: "+2" becomes -20.
  EXPECT_EQ(stored.handicapIndexTenths(), -20);
}

}  // namespace
}  // namespace vernmark::testing
