#include "scoring/selected_holes_check.h"

#include <cstddef>

namespace vernmark {
namespace {

constexpr std::size_t kHolesPerNine = 9;

std::string HoleCountWarningText(int selectedCount) {
  return "WARNING: Peoria rules recommend that " + std::to_string(kRecommendedSelectedHoles) +
         " holes be selected.  You have selected " + std::to_string(selectedCount) + " holes.";
}

std::string HolesPerNineWarningText() {
  return "WARNING: Peoria rules recommend selecting " + std::to_string(kRecommendedHolesPerNine) +
         " holes from each nine.";
}

const char* const kParMixWarningText =
    "WARNING: Peoria rules recommend selecting two par 3's, two par 4's and two par 5's.";

constexpr std::uint16_t kRecommendedPars[] = {3, 4, 5};

bool CourseOffersRecommendedPars(const HoleArray& par, const HoleArray& selectedHoles) {
  for (std::uint16_t parValue : kRecommendedPars) {
    if (CountHolesOfPar(par, selectedHoles, parValue, HoleScope::kAllHoles) <
        kRecommendedHolesPerPar) {
      return false;
    }
  }
  return true;
}

bool SelectionHasRecommendedPars(const HoleArray& par, const HoleArray& selectedHoles) {
  for (std::uint16_t parValue : kRecommendedPars) {
    if (CountHolesOfPar(par, selectedHoles, parValue, HoleScope::kSelectedHoles) !=
        kRecommendedHolesPerPar) {
      return false;
    }
  }
  return true;
}

}  // namespace

int CountSelectedHolesOfNine(const HoleArray& selectedHoles, Nine nine) {
  const std::size_t first = nine == Nine::kFront ? 0 : kHolesPerNine;
  int count = 0;
  for (std::size_t hole = first; hole < first + kHolesPerNine; ++hole) {
    if (selectedHoles[hole] != 0) ++count;
  }
  return count;
}

int CountHolesOfPar(const HoleArray& par, const HoleArray& selectedHoles, std::uint16_t parValue,
                    HoleScope scope) {
  int count = 0;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    if (scope == HoleScope::kSelectedHoles && selectedHoles[hole] == 0) continue;
    if (par[hole] == parValue) ++count;
  }
  return count;
}

std::vector<SelectedHolesWarning> SelectedHolesWarnings(const HoleArray& par,
                                                        const HoleArray& selectedHoles) {
  const int front = CountSelectedHolesOfNine(selectedHoles, Nine::kFront);
  const int back = CountSelectedHolesOfNine(selectedHoles, Nine::kBack);
  const int total = front + back;

  // A wrong number of holes is the only warning worth giving: the other two
  // compare a selection of six.
  if (total != kRecommendedSelectedHoles) {
    return {{SelectedHolesWarningCode::kHoleCount, HoleCountWarningText(total)}};
  }

  std::vector<SelectedHolesWarning> warnings;
  if (front != kRecommendedHolesPerNine) {
    warnings.push_back({SelectedHolesWarningCode::kHolesPerNine, HolesPerNineWarningText()});
  }
  // A course without two holes of each recommended par cannot follow the
  // recommendation, so it is never asked for.
  if (CourseOffersRecommendedPars(par, selectedHoles) &&
      !SelectionHasRecommendedPars(par, selectedHoles)) {
    warnings.push_back({SelectedHolesWarningCode::kParMix, kParMixWarningText});
  }
  return warnings;
}

std::vector<SelectedHolesWarning> SelectedHolesWarnings(ConstHeaderRecord header) {
  return SelectedHolesWarnings(header.par(), header.selectedHoles());
}

}  // namespace vernmark
