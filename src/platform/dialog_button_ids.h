// The ids of the buttons that every dialog of the program shares. OK and
// Cancel are also the commands that the dialog manager itself sends: Enter
// presses the default button (OK), and the Escape key and the close box
// send Cancel. F1 presses the Help button.
#pragma once

namespace vernmark {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 19;

}  // namespace vernmark
