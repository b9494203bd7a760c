// The selected holes dialog (EDITSELECTEDHOLESDIALOG): the holes that count
// for the Peoria handicap, picked by check boxes beside the par of each
// hole. OK stores the pick in the header in memory at once and then asks
// the recommendation warnings; each may send the user back to the boxes.
// The dialog always ends with 0.
#pragma once

#include <array>
#include <string>

#include "platform/host.h"
#include "scoring/hole_fields.h"

namespace vernmark {

constexpr int kSelectedHolesCourseStatic = 1085;
constexpr int kHole1CheckBox = 1086;  // hole n is check box 1085 + n
constexpr unsigned kSelectedHolesHelpContext = 1022;

using HoleChecks = std::array<bool, kHoleCount>;

struct SelectedHolesForm {
  std::string courseName;  // static 1085
  HoleTexts par;           // read-only edits 1022 to 1039, disabled
  HoleChecks selected;     // check boxes 1086 to 1103
};

// What the dialog shows when it opens, from the header.
SelectedHolesForm LoadSelectedHolesForm(ConstHeaderRecord header);

// OK: stores the check boxes into the header (1 selected, 0 not), then
// shows the warnings that the selection raises, in order, with OK and
// Cancel. True: end the dialog. False: a warning was answered with Cancel;
// the dialog stays open with the focus on it, and the header keeps the new
// selection. Cancel of the dialog itself needs nothing.
bool SelectedHolesOk(WindowHandle dialog, const HoleChecks& selected, TournamentRecord& header);

}  // namespace vernmark
