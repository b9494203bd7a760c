// File > New Round... on screen: NEWROUNDDIALOG over the core's
// NewRoundDialog, drawing from the system's random source.
#pragma once

#include <QWidget>
#include <string>

#include "editing/new_round.h"

namespace vernmark {

// The new round's file once it was made, else empty.
std::string RunNewRoundDialog(QWidget* owner, const NewRoundStart& start);

}  // namespace vernmark
