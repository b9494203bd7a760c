// The course and par dialog: the course name and the 18 pars of the
// tournament header it is given, with the par total following every
// keystroke. The header changes only on an accepted OK.
#pragma once

#include <QWidget>

#include "tournament/tournament_record.h"

namespace vernmark {

// Runs the dialog modally, owned by owner (the main window), on the
// tournament's header.
void RunCourseParDialog(QWidget* owner, TournamentRecord& header);

}  // namespace vernmark
