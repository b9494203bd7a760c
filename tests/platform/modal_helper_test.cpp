// The queue of modal steps: steps queued at once take one widget each, in
// turn; a step queued inside an action comes first; a missing button, a
// failed check, a dialog that never opens and a step left at the end each
// fail their test with a message, and the test ends instead of waiting.
#include "modal_helper.h"

#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <vector>

namespace vernmark::testing {
namespace {

TEST(ModalSteps, TwoStepsQueuedAtOnceTakeTwoDialogsInTurn) {
  QDialog first;
  first.setWindowTitle("First");
  QDialog second;
  second.setWindowTitle("Second");
  std::vector<QString> seen;
  OnNextModal([&seen](QWidget* modal) {
    seen.push_back("A " + modal->windowTitle());
    QTest::qWait(50);  // the next step polls meanwhile, with this dialog still open
    CloseModal(modal);
  });
  OnNextModal([&seen](QWidget* modal) {
    seen.push_back("B " + modal->windowTitle());
    CloseModal(modal);
  });
  first.exec();
  second.exec();
  EXPECT_EQ(seen, (std::vector<QString>{"A First", "B Second"}));
}

TEST(ModalSteps, AStepQueuedInsideAnActionComesBeforeTheStepsQueuedEarlier) {
  QDialog dialog;
  dialog.setWindowTitle("Dialog");
  QDialog later;
  later.setWindowTitle("Later");
  std::vector<QString> seen;
  ShownBox shown;
  OnNextModal([&](QWidget* modal) {
    seen.push_back(modal->windowTitle());
    AnswerNextMessageBox(kIdYes, &shown);
    QMessageBox box(QMessageBox::Question, "Box", "Sure?", QMessageBox::Yes | QMessageBox::No,
                    modal);
    EXPECT_EQ(box.exec(), QMessageBox::Yes);
    CloseModal(modal);
  });
  OnNextModal([&seen](QWidget* modal) {
    seen.push_back(modal->windowTitle());
    CloseModal(modal);
  });
  dialog.exec();
  later.exec();
  EXPECT_EQ(shown.caption, "Box");
  EXPECT_EQ(seen, (std::vector<QString>{"Dialog", "Later"}));
}

TEST(ModalSteps, AMissingButtonFailsWithTheCaptionAndTheId) {
  QDialog dialog;
  dialog.setWindowTitle("Plain");
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(ClickControl(&dialog, 7)),
                          "the dialog \"Plain\" has no button 7");
}

// The failing tests run in a program of their own; each must end with its
// message, and the test after them must start with no step left.
TEST(ModalSteps, FailedStepsEndTheirTestsWithTheirMessages) {
  QProcess failures;
  failures.setProcessChannelMode(QProcess::MergedChannels);
  failures.start(QStringLiteral(VERNMARK_MODAL_STEP_FAILURES), {});
  ASSERT_TRUE(failures.waitForFinished(60000)) << "the failing tests wait for ever";
  const std::string output = failures.readAll().toStdString();
  EXPECT_EQ(failures.exitCode(), 1) << output;
  for (const char* expected : {
           "has no button 7",
           "[  FAILED  ] ModalStepFailures.AFailedCheckClosesItsDialog",
           "no modal dialog or message box opened for this step within 100 ms",
           "[  FAILED  ] ModalStepFailures.AStepThatFindsNoDialogClosesTheOneLeftOpen",
           "the test ended before this step's modal dialog or message box opened",
           "[  FAILED  ] ModalStepFailures.AStepLeftAtTheEndFailsItsTest",
           "[       OK ] ModalStepFailures.TheNextTestStartsWithNoStepLeft",
           "3 FAILED TESTS",
       }) {
    EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
  }
  EXPECT_EQ(output.find("[       OK ] ModalStepFailures.AStepLeft"), std::string::npos) << output;
}

}  // namespace
}  // namespace vernmark::testing
