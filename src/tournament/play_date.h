// The date of play as the organiser types it and as the records keep it:
// "2025-06-14" in the main window's Date field, the number 20250614 in the
// header (offset 242, 0 = none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vernmark {

// A date as typed, YYYY-MM-DD (blanks around it ignored), of the years 1000
// to 9999: its number; 0 for empty text; nothing for text that is no such
// date ("2025-02-30", "14.06.2025").
std::optional<std::uint32_t> ParsePlayDate(const std::string& text);

// A stored date as the field and the CSV of the handicap return show it:
// "2025-06-14"; empty for 0 and for a number that is no date.
std::string PlayDateEntryText(std::uint32_t yyyymmdd);

// Today's date in the computer's time zone, as a new tournament offers it.
std::uint32_t TodaysPlayDate();

}  // namespace vernmark
