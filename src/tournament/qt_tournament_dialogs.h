// The dialogs of the tournament catalogue and the system password, on their
// templates. Each is modal to its owner, the main window.
#pragma once

#include <QWidget>

namespace vernmark {

// Load Tournament: the number of the chosen tournament, or -1 on Cancel.
// The open tournament's entry is chosen when the list opens, else the
// first.
int RunLoadTournamentDialog(QWidget* owner);
// Copy Tournament: writes the copy when OK succeeds; always ends with 0.
int RunCopyTournamentDialog(QWidget* owner);
// The start-up gate: 0 when the program may go on, -1 when cancelled. It
// is never shown when no password is set.
int RunEnterPasswordDialog(QWidget* owner);
// Edit Password: always ends with 0.
int RunPasswordDialog(QWidget* owner);

}  // namespace vernmark
