// What a scorecard shows of a player's handicap before the round: the
// handicap the scoring method plays off, the strokes received on each hole
// by the stroke indexes of the player's gender (the scoring's own rule:
// the card scored by scoring/entry_result.h before any stroke), and whether
// the card has a row for points or results. Every choice the cards make by
// the scoring method is made here, from the method's row
// (scoring/scoring_method.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scoring/stableford.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The handicap the card shows: the method's handicap before any score is
// entered, under the methods played off by stroke index (those that take a
// Playing Handicap: Handicap, Stableford, Par/Bogey); nothing under the
// others (Scratch, and Peoria and Callaway Rules, whose handicap comes from
// the scores).
// A player of a team of teamSize under a best-scores format plays at the
// team's allowance (scoring/team_play.h).
std::optional<std::int32_t> CardHandicap(ConstHeaderRecord header, ConstPlayerRecord player,
                                         std::size_t teamSize = 0);

// The strokes received on each hole (negative: given back by a plus
// handicap); none on any hole when the player's stroke indexes are not all
// entered.
HoleStrokes CardStrokes(ConstHeaderRecord header, std::uint16_t gender, std::int32_t handicap);

// The label of the row under each player's strokes, or empty when the
// method has none: the method's column, "POINTS" under Stableford and
// "RESULT" under Par/Bogey.
std::string CardResultRow(ConstHeaderRecord header);

// The method's name as the card's head shows it ("Stableford"); empty
// while none is chosen.
std::string CardMethodName(ConstHeaderRecord header);

// The marks of the strokes received on a hole: a dot (Windows-1252 0x95)
// for each stroke received, "+" for each one given back.
std::string StrokeMarks(std::int32_t strokes);

}  // namespace vernmark
