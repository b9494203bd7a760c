// The numbers typed into edit fields (a handicap, a par, a hole score): an
// unsigned whole number of at most 65535, shown blank when it is 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vernmark {

// The number a field holds: decimal digits with nothing but blanks before or
// after them. An empty field, any other character (a letter, a sign) or a
// number above 65535 gives 0.
std::uint16_t ReadUnsignedEntry(std::string_view text);

// The text that shows a number in its field: empty for 0.
std::string UnsignedEntryText(std::uint16_t value);

}  // namespace vernmark
