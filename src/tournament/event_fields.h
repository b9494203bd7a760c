// The Event and Round fields of the main window's form: the name of the
// event a tournament is a round of (header offset 246, at most 50
// characters; empty for a tournament on its own) and its round number in
// the event (offset 298, 1 to 6, typed as a number; empty for none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// A round number as typed (blanks around it ignored): 0 for empty text,
// 1 to 6 for those digits; nothing for any other text.
std::optional<std::uint16_t> ParseRoundNumber(const std::string& text);
// The Round field's text of a stored number: "" for 0, else the number.
std::string RoundNumberText(std::uint16_t round);

// The message that refuses the fields as typed, or empty when they may be
// kept: an event name longer than 50 characters, a round that is not 1 to
// 6, a round without an event or an event without a round. Texts absent
// (a display without the fields) count as the header's.
std::string EventFieldsComplaint(const std::optional<std::string>& eventText,
                                 const std::optional<std::string>& roundText,
                                 ConstHeaderRecord header);

}  // namespace vernmark
