// The flight, group and player editors and the course and par dialog on
// screen: the record shown in their controls, what was typed reaching the
// record on OK, and a refused OK keeping the dialog open on the field
// complained about.
#include "editing/qt_entity_editors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "scoring/course_par_editor.h"
#include "scoring/qt_course_par_dialog.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

QLineEdit* EditOf(QDialog& dialog, int id) {
  return ControlAs<QLineEdit>(&dialog, id);
}

QStringList EntriesOf(QComboBox* combo) {
  QStringList entries;
  for (int i = 0; combo && i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

class EntryEditors : public EntryDialogTest {
 protected:
  // Reads the n-th record of the kind for the editor (0: a new one).
  void LoadBuffer(char kind, std::uint16_t ordinal) {
    RecordNumber recordNumber = 0;
    ASSERT_EQ(FindNthRecord(kind, ordinal, recordNumber, edited_), kOk);
  }
};

TEST_F(EntryEditors, PlayerEditorShowsThePlayerAndStoresTheChoicesMade) {
  Append(FlightOf(5, "Blue"));
  Append(FlightOf(2, "Red"));
  Append(GroupOf(7, "Early"));
  Append(GroupOf(3, "Late"));
  Append(PlayerOf({.last = "Cole",
                   .first = "Ann",
                   .gender = kFemale,
                   .handicap = 18,
                   .flightId = 2,  // Red; no group
                   .id = 1}));
  LoadBuffer(kPlayerKind, 1);

  InNextDialog([](QDialog& editor) {
    EXPECT_EQ(editor.windowTitle(), "Edit Players");
    EXPECT_EQ(EditOf(editor, kPlayerFirstNameEdit)->text(), "Ann");
    EXPECT_EQ(EditOf(editor, kPlayerLastNameEdit)->text(), "Cole");
    EXPECT_EQ(EditOf(editor, kPlayerHandicapEdit)->text(), "18");
    EXPECT_TRUE(ControlAs<QRadioButton>(&editor, kPlayerFemaleButton)->isChecked());
    EXPECT_FALSE(ControlAs<QRadioButton>(&editor, kPlayerMaleButton)->isChecked());
    EXPECT_EQ(editor.focusWidget(), EditOf(editor, kPlayerFirstNameEdit));
    auto* flights = ControlAs<QComboBox>(&editor, kPlayerFlightList);
    auto* groups = ControlAs<QComboBox>(&editor, kPlayerGroupList);
    EXPECT_EQ(EntriesOf(flights), QStringList({"Blue", "Red"}));
    EXPECT_EQ(flights->currentText(), "Red");
    EXPECT_EQ(EntriesOf(groups), QStringList({"Early", "Late"}));
    EXPECT_EQ(groups->currentIndex(), -1);  // no group: nothing chosen

    groups->setCurrentIndex(1);
    flights->setCurrentIndex(0);
    ClickControl(&editor, kPlayerMaleButton);
    EditOf(editor, kPlayerHandicapEdit)->setText("7");
    ClickControl(&editor, kOkButton);
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 1, edited_, CurrentTournament()), kEditorOk);
  const ConstPlayerRecord stored(edited_);
  EXPECT_EQ(stored.gender(), kMale);
  EXPECT_EQ(stored.handicap(), 7);
  EXPECT_EQ(stored.flightId(), 5);  // Blue
  EXPECT_EQ(stored.groupId(), 3);   // Late
}

TEST_F(EntryEditors, CancelEndsTheEditorWithoutStoringWhatWasTyped) {
  LoadBuffer(kPlayerKind, 0);
  InNextDialog([](QDialog& editor) {
    QTest::keyClicks(EditOf(editor, kPlayerLastNameEdit), "Cole");
    QTest::keyClick(&editor, Qt::Key_Escape);
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 0, edited_, CurrentTournament()), kEditorCancelled);
  EXPECT_EQ(ConstPlayerRecord(edited_).lastName(), "");
}

// What the user types into which field before pressing OK.
using Typing = std::vector<std::pair<int, std::string>>;

struct RefusalCase {
  const char* what;
  std::function<int()> run;
  Typing typing;
  const char* caption;
  const char* message;
  int focused;
};

int RunCourseParForTest() {
  RunCourseParDialog(nullptr, CurrentTournament().header);
  return 0;
}

const std::string k51 = std::string(51, 'x');

TEST_F(EntryEditors, ARefusedOkKeepsTheDialogOpenWithTheFocusOnTheFieldComplainedAbout) {
  const RefusalCase cases[] = {
      {"flight name too long",
       [this] { return RunTextRecordEditor(kFlightEditor, nullptr, edited_); },
       {{11, k51}},
       "Edit Flights",
       "Flight Name must be 50 characters or less.",
       11},
      {"group without a name",
       [this] { return RunTextRecordEditor(kGroupEditor, nullptr, edited_); },
       {{13, "10"}},
       "Edit Groups",
       "Group Name must be entered.",
       1134},
      {"tee-off time too long",
       [this] { return RunTextRecordEditor(kGroupEditor, nullptr, edited_); },
       {{1134, "Early"}, {14, k51}},
       "Edit Groups",
       "Tee Time must be 50 characters or less.",
       14},
      {"player last name too long",
       [this] { return RunPlayerEditor(nullptr, 0, edited_, CurrentTournament()); },
       {{1019, k51}},
       "Edit Players",
       "Player Last Name must be 50 characters or less.",
       1019},
      {"player without a name",
       [this] { return RunPlayerEditor(nullptr, 0, edited_, CurrentTournament()); },
       {{1068, "18"}},
       "Edit Players",
       "Player First and/or Last Name must be entered.",
       1018},
      {"course name too long",
       RunCourseParForTest,
       {{1085, k51}},
       "Edit Course / Par",
       "Course Name must be 50 characters or less.",
       1085},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    edited_.clear();
    host_.Expect(c.caption, c.message);
    InNextDialog([&c](QDialog& dialog) {
      for (const auto& [id, text] : c.typing) {
        QLineEdit* field = EditOf(dialog, id);
        ASSERT_TRUE(field) << "no edit " << id;
        field->setFocus();
        QTest::keyClicks(field, QString::fromStdString(text));
      }
      ControlAs<QAbstractButton>(&dialog, kOkButton)->setFocus();
      ClickControl(&dialog, kOkButton);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.focusWidget(), ControlById(&dialog, c.focused));
      ClickControl(&dialog, kCancelButton);
    });
    c.run();
    EXPECT_TRUE(host_.scriptDone());
  }
}

}  // namespace
}  // namespace vernmark::testing
