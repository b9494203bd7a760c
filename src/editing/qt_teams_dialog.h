// Edit > Teams on Qt: TEAMSDIALOG over the core's TeamsEditor.
#pragma once

#include <QWidget>

#include "tournament/tournament_record.h"

namespace vernmark {

// Runs the dialog over the header in memory; 0 after OK, -1 after Cancel
// (or when the working file could not be read).
int RunTeamsDialog(QWidget* owner, TournamentRecord& header);

}  // namespace vernmark
