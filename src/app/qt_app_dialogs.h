// The main window's own small dialogs: the About box and the start-up
// question about temporary files left behind.
#pragma once

#include <QWidget>

namespace vernmark {

// The About box; ends with OK or Escape.
void RunAboutDialog(QWidget* owner);
// "Do you want Vernmark to clean-up these files for you now?": 6 for Yes,
// 7 for No; Escape and the close box do nothing.
int RunCleanUpDialog(QWidget* owner);

}  // namespace vernmark
