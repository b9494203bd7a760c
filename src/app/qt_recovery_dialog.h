// The question at start-up whether to recover the tournament of a working
// file that an instance which did not end normally left behind.
#pragma once

#include <QWidget>

#include "app/start_up.h"

namespace vernmark {

// The help topic of the question.
constexpr unsigned kRecoveryHelpContext = 1047;

// "Do you want Vernmark to recover this tournament now?": 6 for Yes (the
// default button, so also Return), 7 for No; Help shows its topic; Escape
// and the close box do nothing.
int RunRecoveryDialog(QWidget* owner, const RecoveryQuestion& question);

}  // namespace vernmark
