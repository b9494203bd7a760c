// The order in which groups start: by tee time, then by starting hole (its
// number, then the letters after it: 1, 1A, 1B, 2, ..., 10A), then as the
// working file holds them (name order). Tee time and starting hole are free
// text: a group whose text reads as no time ("8:10", "08.10", "1:30 pm") or
// holds no hole number comes after those that do. The draw reuses groups
// in this order, and the start sheet, the scorecards, the Live Results
// window and the code sheet list them so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

// The minutes after midnight of a tee time as typed, or -1.
int TeeTimeMinutes(const std::string& teeTime);

// The draw's first tee time: a 24-hour time "hh:mm" or "h:mm" alone
// (blanks around it allowed), 00:00 to 23:59; nothing for any other text.
std::optional<int> ParseTeeTime(std::string_view text);
// "08:05" for 485 minutes.
std::string TeeTimeText(int minutes);

struct GroupStartFields {
  std::string teeTime;
  std::string startingHole;
};

// Whether a starts before b; false for two that start alike, so that a
// stable sort keeps them in the working file's order.
bool StartsBefore(const GroupStartFields& a, const GroupStartFields& b);

}  // namespace vernmark
