// The numbers typed into edit fields (a handicap, a par, a hole score): an
// unsigned whole number of at most 65535, shown blank when it is 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

// The number a field holds: decimal digits with nothing but blanks
// (platform/blanks.h) before or after them, or 0 for a field that is empty
// or blank. nullopt when it holds anything else (a letter, a sign, a
// decimal point as in "12.4") or a number above 65535.
std::optional<std::uint16_t> ParseUnsignedEntry(std::string_view text);

// The same with 0 in place of nullopt, for the fields that take any text.
std::uint16_t ReadUnsignedEntry(std::string_view text);

// The text that shows a number in its field: empty for 0.
std::string UnsignedEntryText(std::uint16_t value);

}  // namespace vernmark
