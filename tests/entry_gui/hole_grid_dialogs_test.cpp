// The dialogs with the 18 hole fields on screen: the par total and the
// score status line following typing, Enter stepping from hole 18 to
// hole 1, the fields and check boxes read hole by hole, and Cancel.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "scoring/course_par_editor.h"
#include "scoring/qt_course_par_dialog.h"
#include "scoring/qt_score_entry_dialog.h"
#include "scoring/qt_selected_holes_dialog.h"
#include "scoring/score_entry_editor.h"
#include "scoring/selected_holes_editor.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// The course of the worked examples: par 72.
constexpr HoleArray kCoursePar = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
// Player A's round on it: gross 90.
const char* const kPlayerA[] = {"5", "6", "4", "7", "5", "5", "4", "6", "5",
                                "5", "4", "6", "5", "5", "4", "5", "6", "3"};
// Holes 3, 4, 5, 11, 12 and 13.
constexpr HoleArray kPeoriaHoles = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};

QLineEdit* Hole(QDialog& dialog, int hole) {
  return ControlAs<QLineEdit>(&dialog, kHole1Field + hole - 1);
}

QString TextOf(QDialog& dialog, int id) {
  auto* label = ControlAs<QLabel>(&dialog, id);
  return label ? label->text() : QString();
}

void Click(QDialog& dialog, int id) {
  ClickControl(&dialog, id);
}

// Replaces a field's text as the user does: select it all and type.
void Retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(field, text);
  }
}

class EntryHoleGrids : public EntryDialogTest {
 protected:
  void SetUpHeader(std::uint16_t method, const HoleArray& selected = {}) {
    const HeaderRecord header(CurrentTournament().header);
    header.setScoringMethod(method);
    header.setCourseName("Pine Valley");
    header.setPar(kCoursePar);
    header.setSelectedHoles(selected);
  }
  // The buffer holds a player of no scores, handicap 18.
  void SetUpPlayer() {
    edited_.clear();
    const PlayerRecord player(edited_);
    player.setFirstName("Ann");
    player.setLastName("Cole");
    player.setHandicap(18);
  }
};

TEST_F(EntryHoleGrids, ParTotalFollowsTypingAndOnlyOkChangesTheHeadersPars) {
  SetUpHeader(kHandicap);
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, kParTotalStatic), "Par:  72");
    EXPECT_EQ(Hole(dialog, 18)->text(), "4");
    Retype(Hole(dialog, 2), "5");
    EXPECT_EQ(TextOf(dialog, kParTotalStatic), "Par:  73");
    Retype(Hole(dialog, 2), "");
    EXPECT_EQ(TextOf(dialog, kParTotalStatic), "Par:  68");
    Click(dialog, kCancelButton);
  });
  RunCourseParDialog(nullptr, CurrentTournament().header);
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).par(), kCoursePar);

  InNextDialog([](QDialog& dialog) {
    Retype(Hole(dialog, 18), "3");
    Click(dialog, kOkButton);
  });
  RunCourseParDialog(nullptr, CurrentTournament().header);
  HoleArray expected = kCoursePar;
  expected[17] = 3;
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).par(), expected);
}

TEST_F(EntryHoleGrids, EnterStepsFromHole18ToHole1InBothGrids) {
  SetUpHeader(kHandicap);
  SetUpPlayer();
  struct Grid {
    const char* name;
    std::function<void()> run;
  };
  const Grid grids[] = {
      {"course and par", [] { RunCourseParDialog(nullptr, CurrentTournament().header); }},
      {"score entry", [this] {
         RunScoreEntryDialog(nullptr, ConstHeaderRecord(CurrentTournament().header), edited_);
       }}};
  for (const Grid& grid : grids) {
    SCOPED_TRACE(grid.name);
    InNextDialog([](QDialog& dialog) {
      Hole(dialog, 1)->setText("4");
      Hole(dialog, 18)->setFocus();
      QTest::keyClick(Hole(dialog, 18), Qt::Key_Return);
      EXPECT_TRUE(dialog.isVisible());  // Enter never pressed OK
      EXPECT_EQ(dialog.focusWidget(), Hole(dialog, 1));
      EXPECT_EQ(Hole(dialog, 1)->selectedText(), "4");
      QTest::keyClick(Hole(dialog, 1), Qt::Key_Return);
      EXPECT_EQ(dialog.focusWidget(), Hole(dialog, 2));
      Click(dialog, kCancelButton);
    });
    grid.run();
  }
}

TEST_F(EntryHoleGrids, ScoreStatusLineFollowsTypingUnderPeoriaRules) {
  SetUpHeader(kPeoriaRules, kPeoriaHoles);
  SetUpPlayer();
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Scores - Peoria Rules");
    EXPECT_EQ(TextOf(dialog, kScorePlayerNameStatic), "Ann Cole");
    EXPECT_EQ(TextOf(dialog, kHole1Label), "1");
    EXPECT_EQ(TextOf(dialog, kHole1Label + 2), "3*");
    EXPECT_EQ(TextOf(dialog, kHole1Label + 12), "13*");
    EXPECT_EQ(TextOf(dialog, kPeoriaFootnoteStatic),
              "*Handicap based upon scores for 6 selected holes.");
    EXPECT_EQ(TextOf(dialog, kScoreStatusStatic),
              "Par: 72     Gross: 0     Handicap: 0     Net: 0");
    Retype(Hole(dialog, 1), "5");
    EXPECT_EQ(TextOf(dialog, kScoreStatusStatic),
              "Par: 72     Gross: 5     Handicap: 0     Net: 5");
    for (int hole = 2; hole <= 18; ++hole) Retype(Hole(dialog, hole), kPlayerA[hole - 1]);
    EXPECT_EQ(TextOf(dialog, kScoreStatusStatic),
              "Par: 72     Gross: 90     Handicap: 21     Net: 69");
    Click(dialog, kCancelButton);
  });
  EXPECT_EQ(RunScoreEntryDialog(nullptr, ConstHeaderRecord(CurrentTournament().header), edited_),
            kEditorCancelled);
}

TEST_F(EntryHoleGrids, ScoreEntryOkStoresEveryFieldInItsHole) {
  SetUpHeader(kScratch);
  SetUpPlayer();
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Scores - No Handicap");
    Retype(Hole(dialog, 1), "5");
    Retype(Hole(dialog, 18), "3");
    EXPECT_EQ(TextOf(dialog, kScoreStatusStatic), "Par: 72     Player Score: 8");
    Click(dialog, kOkButton);
  });
  EXPECT_EQ(RunScoreEntryDialog(nullptr, ConstHeaderRecord(CurrentTournament().header), edited_),
            kEditorOk);
  HoleArray expected{};
  expected[0] = 5;
  expected[17] = 3;
  EXPECT_EQ(ConstPlayerRecord(edited_).scores(), expected);
}

TEST_F(EntryHoleGrids, SelectedHolesShowsParsAndReadsEachBoxIntoItsHole) {
  HoleArray hole1{};
  hole1[0] = 1;
  SetUpHeader(kPeoriaRules, hole1);
  host_.Expect("Edit Selected Holes",
               "WARNING: Peoria rules recommend that 6 holes be selected.  You have selected 5 "
               "holes.",
               kIdCancel);
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, kSelectedHolesCourseStatic), "Pine Valley");
    EXPECT_EQ(Hole(dialog, 4)->text(), "5");
    EXPECT_FALSE(Hole(dialog, 4)->isEnabled());
    auto box = [&dialog](int hole) {
      return ControlAs<QCheckBox>(&dialog, kHole1CheckBox + hole - 1);
    };
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_FALSE(box(2)->isChecked());
    for (int hole : {1, 3, 4, 5, 11, 12}) box(hole)->click();
    Click(dialog, kOkButton);  // five holes: the warning, answered with Cancel
    EXPECT_TRUE(dialog.isVisible());
    box(13)->click();
    Click(dialog, kOkButton);  // the recommended six: no warning
    EXPECT_FALSE(dialog.isVisible());
  });
  RunSelectedHolesDialog(nullptr, CurrentTournament().header);
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).selectedHoles(), kPeoriaHoles);
}

}  // namespace
}  // namespace vernmark::testing
