/*
 * Drives the load, password and copy dialogs as a user would and checks what they return and leave
 * behind. The Run functions are modal, so each test first hands OnNextModal a callback that finds
 * controls by number, types and clicks, and finally ends the dialog. Message boxes are answered
 * from the script given to host_.Expect, which therefore has to be filled before the dialog runs.
 * The tournament files and CurrentTournament() are the state that the dialogs share with the
 * tests.
 */
#include "tournament/qt_tournament_dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/qt_key_filter.h"
#include "support/modal_helper.h"
#include "tournament/current_tournament.h"
#include "tournament/system_password.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_fixture.h"

namespace vernmark::testing {
namespace {

class TournamentDialogsTest : public TournamentTest {};

TEST_F(TournamentDialogsTest, LoadEndsWithTheChosenTournamentsNumber) {
  WriteTournamentFile(3, "Spring Open");
  WriteTournamentFile(7, "Club Cup");
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QListWidget>(dialog, 1004);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Spring Open");
    EXPECT_EQ(list->item(1)->text(), "Club Cup");
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);  // Enter in the list chooses
  });
  // The result is the number in the file's name, not the row: row 1 was chosen and 7 comes back.
  EXPECT_EQ(RunLoadTournamentDialog(nullptr), 7);
}

TEST_F(TournamentDialogsTest, LoadOpensOnTheOpenTournamentElseTheFirstAndDownChoosesTheOnlyOne) {
  // Installed on the application, the filter sees the keys sent to the controls of the dialog. It
  // is a local object, so it is taken off again before the test ends.
  DialogKeyFilter keys;
  qApp->installEventFilter(&keys);
  WriteTournamentFile(3, "Spring Open");
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QListWidget>(dialog, 1004);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), "Spring Open");
    // The focus makes the line current without choosing it; Down chooses it.
    list->clearSelection();
    // A widget gets the keyboard focus only while its window is active, so setFocus() has to wait
    // for the activation.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    list->setFocus();
    // With a single row Down has nowhere to move to, yet the row must end up selected, or OK would
    // find no choice.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedItems().size(), 1);
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunLoadTournamentDialog(nullptr), 3);

  WriteTournamentFile(5, "Autumn Cup");
  WriteTournamentFile(7, "Club Cup");
  // Now number 5 is the open tournament and the list holds 3, 5 and 7. The dialog starts on row 1,
  // Down moves to row 2, and Return ends it with 7.
  CurrentTournament().tournamentFileName = TournamentFilePath(5);
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QListWidget>(dialog, 1004);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), "Autumn Cup");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
  });
  EXPECT_EQ(RunLoadTournamentDialog(nullptr), 7);
  qApp->removeEventFilter(&keys);
}

TEST_F(TournamentDialogsTest, LoadWithoutAChoiceSaysSoAndCancelEndsWithMinusOne) {
  host_.Expect("Load Tournament", "There are no existing tournaments to load.");
  OnNextModal([](QWidget* dialog) {
    QTest::keyClick(ControlById(dialog, 1004), Qt::Key_F1);
    QCoreApplication::processEvents();  // the Help button's click follows the key
    // OK with an empty list brings up the scripted message and leaves the dialog open, so Cancel
    // is still needed to end it with -1.
    ClickControl(dialog, 1);
    ClickControl(dialog, 2);
  });
  // The callback runs only once the dialog is open, so installing the filter here is early enough
  // for its F1.
  DialogKeyFilter keys;
  qApp->installEventFilter(&keys);
  EXPECT_EQ(RunLoadTournamentDialog(nullptr), -1);
  ASSERT_EQ(host_.helpRequests().size(), 1u);  // F1 acted as the Help button
  EXPECT_EQ(host_.helpRequests().front().context, 1028u);
}

TEST_F(TournamentDialogsTest, TheGateRefusesAWrongEntryAndTakesTheRightOneInAnyCase) {
  ASSERT_EQ(SaveSystemPassword("SECRET"), kOk);
  host_.Expect("Vernmark", "Incorrect password. Please re-enter password.");
  OnNextModal([](QWidget* dialog) {
    auto* entry = ControlAs<QLineEdit>(dialog, 1003);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
    QTest::keyClicks(entry, "wrong");
    ClickControl(dialog, 1);
    // A refused entry is emptied, so the second attempt does not add its letters to the first.
    EXPECT_TRUE(entry->text().isEmpty());
    QTest::keyClicks(entry, "secret");
    // The field turns letters into capitals as they are typed, which is how "secret" matches the
    // saved "SECRET".
    EXPECT_EQ(entry->text(), "SECRET");
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunEnterPasswordDialog(nullptr), 0);
}

TEST_F(TournamentDialogsTest, CopyKeepsTheDialogOpenUntilANameIsGiven) {
  Type("Spring Open", kHandicap);
  ReadFormIntoHeader();
  host_.Expect("Copy Tournament", "New tournament name must be entered.")
      .Expect("Copy Tournament", "New tournament \"Spring Open 2\" has been created.");
  OnNextModal([](QWidget* dialog) {
    // OK without a name is refused with the first message. The dialog stays open, so the same
    // callback can type a name and press OK again.
    ClickControl(dialog, 1);
    QTest::keyClicks(ControlAs<QLineEdit>(dialog, 1140), "Spring Open 2");
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunCopyTournamentDialog(nullptr), 0);
  // The copy is written to the first number, 0, as no file exists yet. The tournament in memory
  // keeps its own name and does not become the copy.
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"VRNT0000.DAT"}));
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), "Spring Open");
}

}  // namespace
}  // namespace vernmark::testing
