// The queue of modal steps: steps queued at once take one widget each, in
// turn; a step queued inside an action comes first; a missing button, a
// failed check, a dialog that never opens and a step left at the end each
// fail their test with a message, and the test ends instead of waiting.
#include "support/modal_helper.h"

#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <vector>

#include "support/file_dialog_helper.h"
#include "support/temp_dir.h"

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

// The file dialog may have become active, its name field with the focus,
// by the time its step runs.
TEST(ModalSteps, AFileIsChosenWhetherOrNotItsNameFieldHasTheFocus) {
  TempDir folder;
  const std::string path = folder.path() + "roster.csv";
  WriteAllBytes(path, {'x'});
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    OnNextModal([path, focused](QWidget* modal) {
      auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      if (focused) {
        EXPECT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
      }
      AcceptFileInDialog(modal, path);
    });
    EXPECT_EQ(QFileDialog::getOpenFileName(nullptr, "Import", "/", "CSV files (*.csv)"),
              QString::fromStdString(path));
  }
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
           "[  FAILED  ] ModalStepFailures.AnActionGoesOnQueueingStepsAfterOneOfItsStepsTimedOut",
           "the test ended before this step's modal dialog or message box opened",
           "[  FAILED  ] ModalStepFailures.AStepLeftAtTheEndFailsItsTest",
           "[       OK ] ModalStepFailures.TheNextTestStartsWithNoStepLeft",
           "4 FAILED TESTS",
       }) {
    EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
  }
  EXPECT_EQ(output.find("[       OK ] ModalStepFailures.AStepLeft"), std::string::npos) << output;
}

}  // namespace
}  // namespace vernmark::testing
