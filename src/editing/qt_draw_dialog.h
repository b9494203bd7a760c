// Edit > Draw... on screen: DRAWDIALOG over the core's DrawDialog, drawing
// from the system's random source.
#pragma once

#include <QWidget>

#include "tournament/tournament_record.h"

namespace vernmark {

// 1 when the draw was kept (the working file was written), so that the
// caller counts the records again; 0 otherwise.
int RunDrawDialog(QWidget* owner, const TournamentRecord& header);

}  // namespace vernmark
