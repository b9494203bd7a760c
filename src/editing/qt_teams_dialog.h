// Edit > Teams on Qt: TEAMSDIALOG over the core's TeamsEditor.
#pragma once

#include <QWidget>

namespace vernmark {

// Runs the dialog over the header in memory; 0 after OK, -1 after Cancel
// (or when the working file could not be read).
int RunTeamsDialog(QWidget* owner);

}  // namespace vernmark
