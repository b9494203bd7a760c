// The texts that the course-and-par and score-entry dialogs show, built from
// the header and the player being edited so that the dialogs only place them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// The running total under the par fields: "Par:  72" (two blanks), "Par:  0"
// while no par is entered.
std::string ParTotalLine(const HoleArray& par);

// The score entry window title by scoring method; "Edit Scores" for a value
// that names no method.
std::string ScoreEntryCaption(std::uint16_t scoringMethod);

// "First Last" as the score entry dialog heads the card; a missing first name
// leaves a leading blank.
std::string ScoreEntryPlayerName(ConstPlayerRecord player);

// The status line under the score fields, from numbers already computed:
// Scratch shows only the par and the player's score, every other method the
// gross, handicap and net, Stableford the points and Par/Bogey the result
// ("+2") in place of the net (pass them as lastValue). The par part is left
// out when the total par is 0, so the line then begins with the five
// blanks before the first label.
std::string ScoreStatusLine(std::uint16_t scoringMethod, std::uint16_t totalPar,
                            std::uint16_t grossScore, std::int32_t handicap,
                            std::int32_t lastValue);
// The same line computed from the header and the player being edited, the
// par that of the holes played.
std::string ScoreStatusLine(ConstHeaderRecord header, ConstPlayerRecord player);

// The labels "1" to "18" over the score fields. Under Peoria Rules the label
// of each selected hole carries a star after its number ("5*").
std::array<std::string, kHoleCount> ScoreEntryHoleLabels(std::uint16_t scoringMethod,
                                                         const HoleArray& selectedHoles);

// The footnote that explains the stars: empty unless the method is Peoria
// Rules and at least one hole is selected.
std::string ScoreEntryFootnote(std::uint16_t scoringMethod, const HoleArray& selectedHoles);

}  // namespace vernmark
