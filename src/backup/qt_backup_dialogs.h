// Backup Data and Restore Data on their templates, modal to their owner,
// the main window. Both end with 0.
#pragma once

#include <QWidget>

namespace vernmark {

int RunBackUpDialog(QWidget* owner);
int RunRestoreDialog(QWidget* owner);

}  // namespace vernmark
