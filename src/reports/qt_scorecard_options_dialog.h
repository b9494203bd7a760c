// The scorecards' options dialog on Qt (SCORECARDSDEFDIALOG).
#pragma once

#include <QWidget>

#include "reports/scorecards_build.h"

namespace vernmark {

// 0 with the choice made, or -1 when it was cancelled.
int RunScorecardOptionsDialog(QWidget* owner, CardsFor& cardsFor);

}  // namespace vernmark
