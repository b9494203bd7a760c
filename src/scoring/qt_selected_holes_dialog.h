// The selected holes dialog: the holes that count for the Peoria handicap,
// checked beside the par of each hole. OK stores the check boxes in the
// header in memory and then asks the recommendation warnings, any of which
// may send the user back to the boxes.
#pragma once

#include <QWidget>

namespace vernmark {

// Runs the dialog modally, owned by owner (the main window).
void RunSelectedHolesDialog(QWidget* owner);

}  // namespace vernmark
