// The player editor's line under its handicap fields: the Playing Handicap
// that the typed Handicap Index gives in this tournament, or why it gives
// none, so that the organiser sees what the scores will use while typing.
#pragma once

#include <cstdint>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// "Playing handicap: 14" ("+2" for a plus handicap), or "Playing handicap:
// none (why)": no Handicap Index, not a Handicap Index (a text the field
// would refuse), no ratings for the gender, not all 18 pars entered.
std::string PlayingHandicapLine(ConstHeaderRecord header, std::uint16_t gender,
                                const std::string& typedIndex);

}  // namespace vernmark
