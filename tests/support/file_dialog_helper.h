// Chooses a file in a Qt file dialog as the user does: types its path into
// the name field and accepts. QFileDialog::selectFile leaves the name field
// as it is once the field has the focus, so a step that runs after the
// dialog has become active would accept an empty name and leave the dialog
// open.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <string>

#include "support/modal_helper.h"

namespace vernmark::testing {

// Accepts path in the file dialog modal; fails the test when modal is not a
// file dialog or stays open.
inline bool AcceptFileInDialog(QWidget* modal, const std::string& path,
                               const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (!dialog) {
    ADD_FAILURE_AT(file, line) << DescribeModal(modal) << " opened, not a file dialog";
    return false;
  }
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  if (!name) {
    ADD_FAILURE_AT(file, line) << DescribeModal(dialog) << " has no file name field";
    return false;
  }
  name->setText(QString::fromStdString(path));
  static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
  if (dialog->isVisible()) {
    ADD_FAILURE_AT(file, line) << DescribeModal(dialog) << " stayed open with " << path;
    return false;
  }
  return true;
}

}  // namespace vernmark::testing
