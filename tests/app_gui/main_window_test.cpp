#include "app/qt_main_window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/start_up.h"
#include "platform/qt_template_surface.h"
#include "scoring/scoring_method.h"
#include "support/core_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::testing {
namespace {

class MainWindowTest : public CoreTest {
 protected:
  void StartProgram() {
    StartUpRequest request;
    request.moduleDirectory = dir_.path();
    request.mainWindow = &window_;
    StartUpDialogs dialogs;
    dialogs.enterPassword = [] { return 0; };
    dialogs.cleanUpTemporaryFiles = [] { return kIdNo; };
    ASSERT_TRUE(StartUp(request, dialogs));
  }
  QLineEdit* NameField() { return ControlAs<QLineEdit>(window_.form(), 10); }
  void CheckMethod(int id) { ControlAs<QRadioButton>(window_.form(), id)->click(); }

  MainWindow window_;
};

TEST_F(MainWindowTest, TheTitleFollowsEveryKeystrokeInTheNameField) {
  StartProgram();
  EXPECT_EQ(window_.windowTitle(), "Vernmark - [new tournament]");
  QString typed;
  for (QChar c : QString("Open")) {
    QTest::keyClick(NameField(), c.toLatin1());
    typed += c;
    EXPECT_EQ(window_.windowTitle(), "Vernmark - " + typed);
  }
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), "Open");
  NameField()->clear();
  EXPECT_EQ(window_.windowTitle(), "Vernmark - [new tournament]");

  App().instanceCount = 2;
  QTest::keyClicks(NameField(), "Cup");
  EXPECT_EQ(window_.windowTitle(), "<2> Vernmark - Cup");
  ASSERT_TRUE(CloseProgram());
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheRun) {
  StartProgram();
  QTest::keyClicks(NameField(), "Spring Open");
  CheckMethod(13);
  host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
  window_.RunCommand(16);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0000.DAT"));
  EXPECT_EQ(window_.CheckedScoringMethod(), kHandicap);

  QTest::keyClicks(NameField(), " 2");
  host_.Expect("Vernmark", "Do you wish to save your changes before exiting?", kIdCancel);
  EXPECT_FALSE(window_.close());
  EXPECT_TRUE(PathIsThere(App().workingFileName));

  host_.Expect("Vernmark", "Do you wish to save your changes before exiting?", kIdNo);
  EXPECT_TRUE(window_.close());
  EXPECT_FALSE(PathIsThere(App().workingFileName));
}

// Every method of the table has its button, with the table's text, one
// line below the one before it in the Scoring Method box.
TEST_F(MainWindowTest, EachMethodIsARadioButtonOfItsOwn) {
  StartProgram();
  int lastY = -1;
  for (const ScoringMethodRow& method : ScoringMethods()) {
    SCOPED_TRACE(method.name);
    auto* button = ControlAs<QRadioButton>(window_.form(), method.buttonId);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromLatin1(method.buttonText));
    EXPECT_GT(button->y(), lastY);
    lastY = button->y();
    CheckMethod(method.buttonId);
    EXPECT_EQ(window_.CheckedScoringMethod(), method.id);
    window_.SetForm("Open", kNoMethod);
    EXPECT_EQ(window_.CheckedScoringMethod(), kNoMethod);
    window_.SetForm("Open", method.id);
    EXPECT_TRUE(button->isChecked());
  }
  EXPECT_EQ(ControlAs<QRadioButton>(window_.form(), 25)->text(), "Par/&Bogey");
  ASSERT_TRUE(CloseProgram());
}

TEST_F(MainWindowTest, CommandsCheckTheirPreconditionsWithTheirMessages) {
  StartProgram();
  host_.Expect("Edit Scores", "Scoring Method must be selected before scores can be entered.");
  window_.RunCommand(17);
  CheckMethod(12);
  host_.Expect("Edit Scores", "Players must be defined before scores can be entered.");
  window_.RunCommand(109);
  host_.Expect("Edit Selected Holes",
               "Holes need to be selected only when playing under Peoria rules.");
  window_.RunCommand(123);
  host_.Expect("Print Player List", "Players must be defined.");
  window_.RunCommand(118);
  window_.RunCommand(19);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests().front().command, HelpCommand::kContents);
  ASSERT_TRUE(CloseProgram());
}

}  // namespace
}  // namespace vernmark::testing
