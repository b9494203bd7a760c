// Score entry: the 18 hole scores of the player's record, with the status
// line of par, gross, handicap and net following every
// keystroke. Enter in a score field moves on to the next hole.
#pragma once

#include <QWidget>

#include "tournament/tournament_record.h"

namespace vernmark {

// Runs the dialog modally, owned by owner (the chooser), on the player's
// record under the tournament's header. kEditorOk after OK, with the
// record holding the new scores; kEditorCancelled after Cancel, and the
// caller then writes nothing.
int RunScoreEntryDialog(QWidget* owner, ConstHeaderRecord header, TournamentRecord& player);

}  // namespace vernmark
