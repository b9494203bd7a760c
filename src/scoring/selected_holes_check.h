// The counts behind the selected-holes dialog and the warnings that compare a
// selection of holes with what Peoria Rules recommend: six holes, three from
// each nine, and two holes each of par 3, par 4 and par 5. The warnings advise
// only; the dialog shows them in the order given here and the user may keep
// any selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kRecommendedSelectedHoles = 6;
constexpr int kRecommendedHolesPerNine = 3;
constexpr int kRecommendedHolesPerPar = 2;  // of each of par 3, 4 and 5

enum class Nine { kFront, kBack };  // holes 1 to 9, holes 10 to 18

enum class HoleScope { kAllHoles, kSelectedHoles };

// The number of holes of one nine whose word in selectedHoles is non-zero.
int CountSelectedHolesOfNine(const HoleArray& selectedHoles, Nine nine);

// The number of holes whose par equals parValue, among all 18 holes or among
// the selected ones only.
int CountHolesOfPar(const HoleArray& par, const HoleArray& selectedHoles, std::uint16_t parValue,
                    HoleScope scope);

enum class SelectedHolesWarningCode {
  kHoleCount,     // not six holes in all
  kHolesPerNine,  // six holes, but not three from each nine
  kParMix,        // not two each of par 3, 4 and 5 on a course that has them
};

struct SelectedHolesWarning {
  SelectedHolesWarningCode code;
  std::string text;  // the message box text, ready to show
  bool operator==(const SelectedHolesWarning&) const = default;
};

// The warnings that pressing OK on this selection raises, in the order the
// dialog asks them. Cancel on any of them keeps the dialog open and asks no
// more; OK on each in turn closes the dialog after the last. Empty when the
// selection follows the recommendation.
std::vector<SelectedHolesWarning> SelectedHolesWarnings(const HoleArray& par,
                                                        const HoleArray& selectedHoles);
std::vector<SelectedHolesWarning> SelectedHolesWarnings(ConstHeaderRecord header);

}  // namespace vernmark
