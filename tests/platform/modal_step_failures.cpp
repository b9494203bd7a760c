// Tests that fail on purpose, run by modal_helper_test.cpp: each ends its
// dialog's loop and the test with the step's message.
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include "support/modal_helper.h"

namespace vernmark::testing {
namespace {

QString Answer(QDialog& dialog) {
  return dialog.exec() == QDialog::Rejected ? QStringLiteral("closed") : QStringLiteral("open");
}

TEST(ModalStepFailures, AFailedCheckClosesItsDialog) {
  QDialog dialog;
  PressOnNextModal(7);
  EXPECT_EQ(Answer(dialog), "closed");
}

TEST(ModalStepFailures, AStepThatFindsNoDialogClosesTheOneLeftOpen) {
  QDialog dialog;
  OnNextModal([](QWidget*) {
    OnNextModal([](QWidget*) {}, 100);  // this dialog is taken, and nothing opens over it
  });
  EXPECT_EQ(Answer(dialog), "closed");
}

TEST(ModalStepFailures, AnActionGoesOnQueueingStepsAfterOneOfItsStepsTimedOut) {
  QDialog dialog;
  OnNextModal([](QWidget* modal) {
    OnNextModal([](QWidget*) {}, 100);  // nothing opens over this dialog
    EXPECT_TRUE(QTest::qWaitFor([] { return ModalSteps::Get().Pending() == 0; }));
    QMessageBox box(QMessageBox::Information, "Box", "text", QMessageBox::Ok, modal);
    AnswerNextMessageBox(kIdOk);
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
  });
  EXPECT_EQ(Answer(dialog), "closed");
}

TEST(ModalStepFailures, AStepLeftAtTheEndFailsItsTest) { PressOnNextModal(1); }

TEST(ModalStepFailures, TheNextTestStartsWithNoStepLeft) {
  EXPECT_EQ(ModalSteps::Get().Pending(), 0u);
  QDialog dialog;
  OnNextModal([](QWidget* modal) { CloseModal(modal); });
  EXPECT_EQ(Answer(dialog), "closed");
}

}  // namespace
}  // namespace vernmark::testing
