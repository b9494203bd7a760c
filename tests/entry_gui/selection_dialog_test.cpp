// The chooser on screen: the mode's texts on its window, the list refilled
// in name order after every edit, Enter and a double click in the list
// opening the chosen entry once, and score mode with the program's own
// score entry.
#include "editing/qt_selection_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "editing/text_record_editor.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_simple_combo_box.h"
#include "scoring/qt_score_entry_dialog.h"
#include "scoring/score_entry_editor.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Entries = QStringList;

// Drives the chooser through its real controls while the entry editors behind it are mostly
// scripted. RunSelectionDialog blocks, so the steps of editors_, the expected message boxes and
// the InNextDialog handler are all set up before it is called. Inside the handler a click on New
// or Enter in the list runs the next scripted step, and the list is read back at once. Score mode
// uses the real score entry dialog instead, which needs a nested handler for each opening. The
// working file is compared after the chooser has closed.
TextList* ListOf(QDialog& dialog) {
  auto* combo = ControlAs<SimpleComboBox>(&dialog, kSelectionList);
  return combo ? combo->list() : nullptr;
}

// A missing list gives no entries instead of a crash, so the comparison in the test fails with a
// readable message.
Entries EntriesOf(QDialog& dialog) {
  Entries entries;
  TextList* list = ListOf(dialog);
  for (int row = 0; list && row < list->count(); ++row) entries << list->text(row);
  return entries;
}

// The id may belong to a label or a button, so both types are tried; neither gives an empty text.
QString TextOf(QDialog& dialog, int id) {
  if (auto* label = ControlAs<QLabel>(&dialog, id)) return label->text();
  if (auto* button = ControlAs<QAbstractButton>(&dialog, id)) return button->text();
  return {};
}

// The assertion leaves this helper, not the test that called it, so the steps after a missing
// button still run.
void Click(QDialog& dialog, int id) {
  auto* button = ControlAs<QAbstractButton>(&dialog, id);
  ASSERT_TRUE(button) << "no button " << id;
  button->click();
}

// Stands in for a user who types the name and presses OK: the editor's own OK handling fills the
// record, with the other field left empty. The name is captured by value because the step runs
// later.
ScriptedEditors::Step TypeFlight(std::string name) {
  return [name](std::uint16_t, TournamentRecord& record) {
    return TextRecordEditorOk(kFlightEditor, nullptr, {name, ""}, record).endDialog
               ? kEditorOk
               : kEditorCancelled;
  };
}

class EntrySelectionDialog : public EntryDialogTest {
 protected:
  ScriptedEditors editors_;
};

TEST_F(EntrySelectionDialog, NewFlightsAreListedInNameOrderAfterEachStep) {
  // The steps run in this order. Red, Blue, Green makes the second entry go before the first and
  // the third between them, so a list that appended or prepended would be noticed.
  editors_.Then(EditorDialog::kEditFlightDialog, TypeFlight("Red"))
      .Then(EditorDialog::kEditFlightDialog, TypeFlight("Blue"))
      .Then(EditorDialog::kEditFlightDialog, TypeFlight("Green"));
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Flights");
    EXPECT_EQ(TextOf(dialog, kSelectionLabel), "&Select flight to edit.");
    EXPECT_EQ(TextOf(dialog, kSelectionEditButton), "&Edit Flight");
    EXPECT_EQ(TextOf(dialog, kSelectionNewButton), "&New Flight");
    EXPECT_EQ(TextOf(dialog, kSelectionDeleteButton), "&Delete Flight");
    EXPECT_TRUE(EntriesOf(dialog).isEmpty());
    Click(dialog, kSelectionNewButton);
    EXPECT_EQ(EntriesOf(dialog), Entries({"Red"}));
    Click(dialog, kSelectionNewButton);
    EXPECT_EQ(EntriesOf(dialog), Entries({"Blue", "Red"}));
    Click(dialog, kSelectionNewButton);
    EXPECT_EQ(EntriesOf(dialog), Entries({"Blue", "Green", "Red"}));
    Click(dialog, kCancelButton);
  });
  // The result tells that something was written; the test below, where each editor is cancelled,
  // gets 0.
  EXPECT_EQ(RunSelectionDialog(nullptr, kSelectFlights, editors_, CurrentTournament().header), 1);
  EXPECT_TRUE(editors_.done());
  EXPECT_EQ(Layout(), (std::vector<std::string>{"2:Blue", "2:Green", "2:Red"}));
}

TEST_F(EntrySelectionDialog, EnterAndADoubleClickInTheListEachOpenTheChosenEntryOnce) {
  Append(FlightOf(1, "Blue"));
  Append(FlightOf(2, "Green"));
  Append(FlightOf(3, "Red"));
  int opened = 0;
  // The same step serves both openings. It cancels, so nothing reaches the file, and the counter
  // shows how often the list really opened an entry.
  const ScriptedEditors::Step look = [&opened](std::uint16_t ordinal, TournamentRecord&) {
    ++opened;
    EXPECT_EQ(ordinal, 2);  // Green
    return kEditorCancelled;
  };
  editors_.Then(EditorDialog::kEditFlightDialog, look).Then(EditorDialog::kEditFlightDialog, look);
  // The box is the answer to the first Enter, pressed while no line is selected.
  host_.Expect("Edit Flights",
               "Select a flight from the list to update; or use the New Flight button to "
               "identify another flight.");
  InNextDialog([&opened](QDialog& dialog) {
    TextList* list = ListOf(dialog);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 3);
    dialog.activateWindow();
    list->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A current line that is not selected, as the keyboard focus leaves it,
    // is no choice.
    list->clearSelection();
    // NoUpdate moves the current line without selecting it, which a plain setCurrentRow would do.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(opened, 0);

    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    // A double click arrives as press, release, press, double click, release.
    const QPoint green = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    // The count grows by one for the whole sequence. Opening on a single click or on the last
    // release as well would make it 3 or more.
    EXPECT_EQ(opened, 2);
    Click(dialog, kCancelButton);
  });
  EXPECT_EQ(RunSelectionDialog(nullptr, kSelectFlights, editors_, CurrentTournament().header),
            0);  // nothing written
  EXPECT_TRUE(editors_.done());
}

TEST_F(EntrySelectionDialog, ScoreModeKeepsItsTemplatesTextsAndEntersTheChosenPlayersScores) {
  AppendPlayer(1, "Ann", "Cole");
  AppendPlayer(2, "Bob", "Dane");
  InNextDialog([](QDialog& chooser) {
    EXPECT_EQ(chooser.windowTitle(), "Edit Scores");
    EXPECT_EQ(TextOf(chooser, kSelectionEditButton), "&Edit Scores");
    EXPECT_EQ(EntriesOf(chooser), Entries({"Cole, Ann", "Dane, Bob"}));
    // Enter at once opens the first player, chosen when the chooser opened.
    InNextDialog([](QDialog& scores) {
      EXPECT_EQ(TextOf(scores, kScorePlayerNameStatic), "Ann Cole");
      Click(scores, kCancelButton);
    });
    // The key opens a modal dialog and returns after it has closed, so its handler has to be
    // registered first.
    QTest::keyClick(ListOf(chooser), Qt::Key_Return);
    InNextDialog([](QDialog& scores) {
      EXPECT_EQ(TextOf(scores, kScorePlayerNameStatic), "Bob Dane");
      QTest::keyClicks(ControlAs<QLineEdit>(&scores, kHole1Field), "5");
      Click(scores, kOkButton);
    });
    ListOf(chooser)->setCurrentRow(1);
    QTest::keyClick(ListOf(chooser), Qt::Key_Return);
    Click(chooser, kCancelButton);
  });
  // Always 0 in score mode.
  EXPECT_EQ(
      RunSelectionDialog(nullptr, kSelectPlayerScores, CurrentTournament(), RunScoreEntryDialog),
      0);
  // Record 1 is the header, so Ann is record 2 and Bob record 3. Ann's dialog was cancelled and
  // her hole 1 stays 0.
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(3)).scores()[0], 5);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(2)).scores()[0], 0);
}

}  // namespace
}  // namespace vernmark::testing
