#include "platform/unsigned_entry.h"

#include <cstdint>

#include "platform/blanks.h"

namespace vernmark {
namespace {

constexpr std::uint32_t kLargestEntry = 0xFFFF;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::uint16_t> ParseUnsignedEntry(std::string_view text) {
  const std::string_view digits = TrimBlanks(text);
  std::uint32_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    if (value > kLargestEntry) return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

std::uint16_t ReadUnsignedEntry(std::string_view text) {
  return ParseUnsignedEntry(text).value_or(0);
}

std::string UnsignedEntryText(std::uint16_t value) {
  if (value == 0) return "";
  return std::to_string(value);
}

}  // namespace vernmark
