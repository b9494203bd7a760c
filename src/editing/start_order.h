// The order in which groups start: by tee time, then by starting hole, then
// by name. Tee times and starting holes are free text in a group's record;
// the ones that read as a time of day ("08:10", "8:10") and as a hole ("4",
// "4A", "10") come first, in the order of the day and of the course, the
// others after them by name order, and an empty field last.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

// Minutes after midnight of a 24-hour time "hh:mm" or "h:mm" (blanks around
// it allowed), 00:00 to 23:59; nothing for any other text.
std::optional<int> ParseTeeTime(std::string_view text);
// "08:05" for 485 minutes.
std::string TeeTimeText(int minutes);

struct GroupStartFields {
  std::string teeTime;
  std::string startingHole;
  std::string name;
};

// Whether a starts before b (by tee time, then starting hole, then name).
bool StartsBefore(const GroupStartFields& a, const GroupStartFields& b);

}  // namespace vernmark
