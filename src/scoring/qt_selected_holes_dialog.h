// The selected holes dialog: the holes that count for the Peoria handicap,
// checked beside the par of each hole. OK stores the check boxes in the
// header it is given and then asks the recommendation warnings, any of which
// may send the user back to the boxes.
#pragma once

#include <QWidget>

#include "tournament/tournament_record.h"

namespace vernmark {

// Runs the dialog modally, owned by owner (the main window), on the
// tournament's header.
void RunSelectedHolesDialog(QWidget* owner, TournamentRecord& header);

}  // namespace vernmark
