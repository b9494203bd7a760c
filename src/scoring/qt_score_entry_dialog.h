// Score entry: the 18 hole scores of the player in the edit buffer, with
// the status line of par, gross, handicap and net following every
// keystroke. Enter in a score field moves on to the next hole.
#pragma once

#include <QWidget>

namespace vernmark {

// Runs the dialog modally, owned by owner (the chooser). kEditorOk after OK,
// with the buffer holding the new scores; kEditorCancelled after Cancel,
// and the caller then writes nothing.
int RunScoreEntryDialog(QWidget* owner);

}  // namespace vernmark
