// The week's fields on screen: the holes played and the 9-hole ratings of
// the course dialog, the member number and status of the player editor, and
// the status and the nine's fields of Edit Scores.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "editing/player_editor.h"
#include "editing/qt_entity_editors.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "scoring/course_par_editor.h"
#include "scoring/course_ratings.h"
#include "scoring/qt_course_par_dialog.h"
#include "scoring/qt_score_entry_dialog.h"
#include "scoring/score_entry_editor.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using WeekDialogs = EntryDialogTest;

// Checks three dialogs in the same way: prepare a record or the header, register a handler that
// reads and changes the fields, run the blocking dialog, then read the stored values. HeaderRecord
// and PlayerRecord are views on a record, so a view made before the dialog also shows what OK
// stored in it. The course dialog works on the current header, while the player and score editors
// fill the record passed to them.
QLineEdit* Field(QDialog& dialog, int id) {
  return ControlAs<QLineEdit>(&dialog, id);
}

// The null check lets a missing list give no entries, so a comparison fails instead of crashing.
QStringList EntriesOf(QComboBox* combo) {
  QStringList entries;
  for (int i = 0; combo && i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

// The order matters, since the tests choose a status by its row: 2 is Disqualified and 3 is
// Withdrew.
const QStringList kStatuses{"Playing", "No return", "Disqualified", "Withdrew"};

TEST_F(WeekDialogs, TheCourseDialogShowsAndStoresTheHolesPlayedAndTheNineHoleRatings) {
  const HeaderRecord header(CurrentTournament().header);
  header.setHolesPlayed(kPlayedBackNine);
  // Course ratings are held in tenths, so 358 is shown as 35.8 and a typed 36.4 comes back as 364.
  // Slope ratings are whole numbers.
  header.setNineHoleCourseRating(kMale, 358);
  header.setNineHoleSlopeRating(kMale, 124);
  InNextDialog([](QDialog& dialog) {
    ASSERT_TRUE(ControlAs<QAbstractButton>(&dialog, kBackNineButton));
    EXPECT_TRUE(ControlAs<QAbstractButton>(&dialog, kBackNineButton)->isChecked());
    EXPECT_FALSE(ControlAs<QAbstractButton>(&dialog, kEighteenHolesButton)->isChecked());
    EXPECT_EQ(Field(dialog, kMenNineHoleCourseRatingEdit)->text(), "35.8");
    EXPECT_EQ(Field(dialog, kMenNineHoleSlopeRatingEdit)->text(), "124");
    QTest::keyClicks(Field(dialog, kWomenNineHoleCourseRatingEdit), "36.4");
    QTest::keyClicks(Field(dialog, kWomenNineHoleSlopeRatingEdit), "128");
    // The dialog opened with the back nine checked, so storing the front nine proves that the
    // click was taken over.
    ClickControl(&dialog, kFrontNineButton);
    ClickControl(&dialog, kOkButton);
  });
  RunCourseParDialog(nullptr, CurrentTournament().header);
  EXPECT_EQ(header.holesPlayed(), kPlayedFrontNine);
  EXPECT_EQ(header.nineHoleCourseRating(kFemale), 364);
  EXPECT_EQ(header.nineHoleSlopeRating(kFemale), 128);
}

TEST_F(WeekDialogs, ThePlayerEditorShowsAndStoresTheMemberNumberAndTheStatus) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  const PlayerRecord player(record);
  player.setId(1);
  player.setLastName("Cole");
  player.setMemberNumber("A17");
  player.setStatus(kNoReturn);
  Append(record);
  RecordNumber where = 0;
  TournamentRecord edited;
  // Ordinal 1 is the first stored player. The editor works on this copy, and the checks below read
  // it and not the file.
  ASSERT_EQ(FindNthRecord(kPlayerKind, 1, where, edited), kOk);
  InNextDialog([](QDialog& editor) {
    EXPECT_EQ(Field(editor, kPlayerMemberNumberEdit)->text(), "A17");
    auto* status = ControlAs<QComboBox>(&editor, kPlayerStatusList);
    ASSERT_TRUE(status);
    EXPECT_EQ(EntriesOf(status), kStatuses);
    EXPECT_EQ(status->currentText(), "No return");
    // Replaces the whole text; the dash and leading zeros show that the number is kept as text.
    Field(editor, kPlayerMemberNumberEdit)->setText("A-0017");
    status->setCurrentIndex(3);
    ClickControl(&editor, kOkButton);
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 1, edited, CurrentTournament()), kEditorOk);
  EXPECT_EQ(ConstPlayerRecord(edited).memberNumber(), "A-0017");
  EXPECT_EQ(ConstPlayerRecord(edited).status(), kWithdrew);
}

TEST_F(WeekDialogs, EditScoresSetsTheStatusAndTakesNoScoreOutsideTheNine) {
  const HeaderRecord header(CurrentTournament().header);
  header.setScoringMethod(kHandicap);
  header.setHolesPlayed(kPlayedFrontNine);
  // The front nine adds up to 36 and all 18 holes to 72, so the par shown tells which holes were
  // counted.
  header.setPar({4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5});
  TournamentRecord edited;
  PlayerRecord(edited).setLastName("Cole");
  // Nine 5s make 45. With the 3s of holes 10 and 11 the gross would be 51.
  PlayerRecord(edited).setScores({5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 3});
  InNextDialog([](QDialog& dialog) {
    auto* status = ControlAs<QComboBox>(&dialog, kScoreStatusList);
    ASSERT_TRUE(status);
    EXPECT_EQ(EntriesOf(status), kStatuses);
    EXPECT_EQ(status->currentText(), "Playing");
    // The ids of the hole fields follow one another, so + 8 is hole 9, the last of the front nine,
    // and + 9 is hole 10.
    EXPECT_TRUE(Field(dialog, kHole1Field + 8)->isEnabled());
    EXPECT_FALSE(Field(dialog, kHole1Field + 9)->isEnabled());
    // The nine's par and gross: the 3s of holes 10 and 11 do not count.
    EXPECT_TRUE(ControlText(&dialog, kScoreStatusStatic).starts_with("Par: 36     Gross: 45"))
        << ControlText(&dialog, kScoreStatusStatic);
    // Enter on hole 9 passes the back nine's fields to hole 1.
    Field(dialog, kHole1Field + 8)->setFocus();
    // The focus is set on hole 9 first because Enter moves on from the field that has it.
    QTest::keyClick(Field(dialog, kHole1Field + 8), Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), Field(dialog, kHole1Field));
    status->setCurrentIndex(2);
    ClickControl(&dialog, kOkButton);
  });
  EXPECT_EQ(RunScoreEntryDialog(nullptr, ConstHeaderRecord(CurrentTournament().header), edited),
            kEditorOk);
  EXPECT_EQ(ConstPlayerRecord(edited).status(), kDisqualified);
}

}  // namespace
}  // namespace vernmark::testing
