// The course and par dialog: the course name and the 18 pars of the
// tournament header in memory, with the par total following every
// keystroke. The header changes only on an accepted OK.
#pragma once

#include <QWidget>

namespace vernmark {

// Runs the dialog modally, owned by owner (the main window).
void RunCourseParDialog(QWidget* owner);

}  // namespace vernmark
