// The chooser's list as a user works it: typing in the field above the list
// picks the first entry that begins with the text, so that Enter opens it,
// and the list grows with the dialog.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "editing/qt_selection_dialog.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_simple_combo_box.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

SimpleComboBox* ComboOf(QDialog& dialog) {
  return ControlAs<SimpleComboBox>(&dialog, kSelectionList);
}

QString Selected(TextList* list) {
  return list->text(list->selectedRow());
}

class ChooserList : public EntryDialogTest {
 protected:
  ScriptedEditors editors_;
};

TEST_F(ChooserList, TypingSelectsTheFirstEntryThatBeginsWithTheTextAndEnterOpensIt) {
  AppendPlayer(1, "Ann", "Cole");
  AppendPlayer(2, "Ted", "Jones");
  AppendPlayer(3, "Tom", "Jones");
  AppendPlayer(4, "Al", "Smith");
  editors_.Then(EditorDialog::kEditPlayerDialog, [](std::uint16_t ordinal, TournamentRecord&) {
    EXPECT_EQ(ordinal, 3);  // Jones, Tom
    return kEditorCancelled;
  });
  host_.Expect("Edit Players",
               "Select a player to edit from the list; or use the New Player button to enter the "
               "name, handicap, etc. for another player.");
  InNextDialog([](QDialog& chooser) {
    QLineEdit* field = ComboOf(chooser)->edit();
    TextList* list = ComboOf(chooser)->list();
    EXPECT_EQ(Selected(list), "Cole, Ann") << "the first entry is chosen when the chooser opens";
    EXPECT_EQ(field->text(), "Cole, Ann");
    field->setFocus();
    field->selectAll();  // typed over
    struct Step {
      const char* typed;  // added to the field, or "\b" for Backspace
      const char* field;
      const char* selected;
    };
    const Step steps[] = {
        {"jones, t", "jones, t", "Jones, Ted"},
        {"o", "jones, to", "Jones, Tom"},
        {"x", "jones, tox", ""},
        {"\b", "jones, to", "Jones, Tom"},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.typed);
      if (std::string(step.typed) == "\b") {
        QTest::keyClick(field, Qt::Key_Backspace);
      } else {
        QTest::keyClicks(field, step.typed);
      }
      EXPECT_EQ(field->text(), step.field) << "the field keeps what was typed";
      EXPECT_EQ(Selected(list), step.selected);
    }
    QTest::keyClick(field, Qt::Key_Return);  // opens Jones, Tom

    // Text that no entry begins with selects nothing, and Enter asks for a
    // choice; so does an emptied field.
    QTest::keyClicks(field, "z");
    EXPECT_EQ(Selected(list), "");
    QTest::keyClick(field, Qt::Key_Return);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(Selected(list), "");

    // Choosing in the list still shows the entry in the field.
    list->setCurrentRow(0);
    EXPECT_EQ(field->text(), "Cole, Ann");
    ClickControl(&chooser, kCancelButton);
  });
  EXPECT_EQ(RunSelectionDialog(nullptr, kSelectPlayers, editors_, CurrentTournament().header), 0);
  EXPECT_TRUE(editors_.done());
  EXPECT_TRUE(host_.scriptDone());
}

TEST_F(ChooserList, TheArrowKeysMoveTheChoiceFromTheListAndFromTheField) {
  AppendPlayer(1, "Ann", "Cole");
  AppendPlayer(2, "Ted", "Jones");
  AppendPlayer(3, "Al", "Smith");
  InNextDialog([](QDialog& chooser) {
    QLineEdit* field = ComboOf(chooser)->edit();
    TextList* list = ComboOf(chooser)->list();
    chooser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    EXPECT_EQ(chooser.focusWidget(), list);
    EXPECT_EQ(Selected(list), "Cole, Ann");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Selected(list), "Jones, Ted");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Selected(list), "Cole, Ann");

    // In the field, the keys move the list's choice and the focus stays.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "q");  // no entry: nothing chosen
    EXPECT_EQ(Selected(list), "");
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(Selected(list), "Cole, Ann") << "from the first entry";
    EXPECT_EQ(field->text(), "Cole, Ann");
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(Selected(list), "Smith, Al");
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(Selected(list), "Jones, Ted");
    EXPECT_EQ(chooser.focusWidget(), field);
    ClickControl(&chooser, kCancelButton);
  });
  RunSelectionDialog(nullptr, kSelectPlayers, editors_, CurrentTournament().header);
}

TEST_F(ChooserList, TheListGrowsWithTheDialogWhichNeverShrinksBelowWhatItsEntriesNeed) {
  AppendPlayer(1, "Ann", "Cole");
  AppendPlayer(2, "Bartholomew-Maximilian", "Featherstonehaugh-Wolfeschlegel");
  InNextDialog([](QDialog& chooser) {
    QWidget* combo = ComboOf(chooser);
    auto* edit = ControlAs<QAbstractButton>(&chooser, kSelectionEditButton);
    auto* close = ControlAs<QAbstractButton>(&chooser, kCancelButton);
    const QSize opened = chooser.size();
    const QRect list = combo->geometry();
    const QRect button = edit->geometry();
    // The long name has widened the list and the dialog, buttons and all.
    EXPECT_GE(list.width(), combo->fontMetrics().horizontalAdvance(
                                QStringLiteral("Featherstonehaugh-Wolfeschlegel, Bartholomew")));
    EXPECT_GT(button.left(), list.right());

    chooser.resize(opened + QSize(0, 200));
    EXPECT_EQ(combo->geometry(), list.adjusted(0, 0, 0, 200));
    EXPECT_EQ(edit->geometry(), button);
    chooser.resize(opened + QSize(120, 200));
    EXPECT_EQ(combo->geometry(), list.adjusted(0, 0, 120, 200));
    EXPECT_EQ(edit->geometry(), button.translated(120, 0));
    EXPECT_EQ(close->geometry().right() - edit->geometry().right(), 0);

    chooser.resize(opened - QSize(100, 60));
    EXPECT_EQ(chooser.size(), opened);
    EXPECT_EQ(combo->geometry(), list);
    EXPECT_EQ(edit->geometry(), button);
    close->click();
  });
  RunSelectionDialog(nullptr, kSelectPlayers, editors_, CurrentTournament().header);
}

}  // namespace
}  // namespace vernmark::testing
