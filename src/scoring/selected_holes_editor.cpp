#include "scoring/selected_holes_editor.h"

#include <cstddef>

#include "base/messages.h"
#include "scoring/selected_holes_check.h"

namespace vernmark {
namespace {

HoleChecks ChecksOf(const HoleArray& selectedHoles) {
  HoleChecks checks{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) checks[hole] = selectedHoles[hole] != 0;
  return checks;
}

HoleArray SelectionOf(const HoleChecks& checks) {
  HoleArray selectedHoles{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) selectedHoles[hole] = checks[hole] ? 1 : 0;
  return selectedHoles;
}

}  // namespace

SelectedHolesForm LoadSelectedHolesForm(ConstHeaderRecord header) {
  return {header.courseName(), HoleFieldTexts(header.par()), ChecksOf(header.selectedHoles())};
}

bool SelectedHolesOk(WindowHandle dialog, const HoleChecks& selected, TournamentRecord& record) {
  HeaderRecord(record).setSelectedHoles(SelectionOf(selected));
  for (const SelectedHolesWarning& warning : SelectedHolesWarnings(ConstHeaderRecord(record))) {
    const int answer = ShowMessage(dialog, kCaptionEditSelectedHoles,
                                   kBoxIconInformation | kBoxOkCancel, "%s", warning.text.c_str());
    if (answer != kIdOk) return false;
  }
  return true;
}

}  // namespace vernmark
