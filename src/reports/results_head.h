// The head of the printed results, under the tournament's name on page 1:
// the course, the date of play when it is set, the nine when a nine is
// played, the scoring method and, where the method takes the Playing
// Handicap, the handicap allowance:
//   "Vernmark Links - Saturday 14 June 2025 - Stableford - allowance 95%"
//   "Vernmark Links - Tuesday 17 June 2025 - Front nine - Stableford - allowance 95%"
#pragma once

#include <cstdint>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// A date of play (YYYYMMDD) as "Saturday 14 June 2025"; empty for 0 and
// for a number that is no date.
std::string PlayDateText(std::uint32_t yyyymmdd);

// The head's line; the parts the tournament does not have are left out.
std::string ResultsHeadText(ConstHeaderRecord header);

}  // namespace vernmark
