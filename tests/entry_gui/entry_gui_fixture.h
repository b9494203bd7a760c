// The base of the entry dialogs' tests: the working file and the scripted
// host of the core's tests, the dialog keys of the program (F1, Enter in a
// hole grid) and a way to act inside the next modal dialog.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <functional>

#include "editing/editing_fixture.h"
#include "platform/qt_key_filter.h"
#include "support/modal_helper.h"

namespace vernmark::testing {

// Runs the user's part on the next modal dialog, once the work it posts to
// itself when it opens is done. A failed check leaves the dialog open;
// it is then cancelled so that the test goes on.
inline void InNextDialog(std::function<void(QDialog&)> act) {
  OnNextModal([act](QWidget* modal) {
    QCoreApplication::sendPostedEvents();
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) {
      ADD_FAILURE() << "the modal widget is not a dialog";
      return;
    }
    act(*dialog);
    if (dialog && dialog->isVisible() && ::testing::Test::HasFailure()) dialog->reject();
  });
}

class EntryDialogTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    qApp->installEventFilter(&keys_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&keys_);
    EditingTest::TearDown();
  }

  DialogKeyFilter keys_;
  TournamentRecord edited_;  // the record the editors work on, as the chooser gives them one
};

}  // namespace vernmark::testing
