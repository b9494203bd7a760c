#include "platform/unsigned_entry.h"

#include <cstdint>

namespace vernmark {
namespace {

constexpr std::uint32_t kLargestEntry = 0xFFFF;

bool IsBlank(char c) {
  return c == ' ';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::uint16_t> ParseUnsignedEntry(std::string_view text) {
  const std::string_view digits = WithoutBlanks(text);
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
