#include "editing/start_order.h"

#include <cstdio>

#include "tournament/name_order.h"

namespace vernmark {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A starting hole as a number and what follows it ("4A": 4 and "A").
struct HoleKey {
  std::optional<int> number;
  std::string_view rest;
};

HoleKey HoleKeyOf(std::string_view text) {
  text = Trimmed(text);
  int number = 0;
  std::size_t digits = 0;
  while (digits < text.size() && digits < 4 && IsDigit(text[digits])) {
    number = number * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits == 0) return {std::nullopt, text};
  return {number, text.substr(digits)};
}

// The rank of a free-text field: 0 read as a value, 1 other text, 2 empty.
int Rank(bool read, std::string_view text) {
  if (read) return 0;
  return Trimmed(text).empty() ? 2 : 1;
}

// <0, 0 or >0 as the tee times order.
int CompareTeeTimes(const std::string& a, const std::string& b) {
  const std::optional<int> ta = ParseTeeTime(a);
  const std::optional<int> tb = ParseTeeTime(b);
  const int ra = Rank(ta.has_value(), a);
  const int rb = Rank(tb.has_value(), b);
  if (ra != rb) return ra - rb;
  if (ta) return *ta - *tb;
  return CompareNames(a, b);
}

int CompareHoles(const std::string& a, const std::string& b) {
  const HoleKey ka = HoleKeyOf(a);
  const HoleKey kb = HoleKeyOf(b);
  const int ra = Rank(ka.number.has_value(), a);
  const int rb = Rank(kb.number.has_value(), b);
  if (ra != rb) return ra - rb;
  if (ka.number && *ka.number != *kb.number) return *ka.number - *kb.number;
  return CompareNames(ka.rest, kb.rest);
}

}  // namespace

std::optional<int> ParseTeeTime(std::string_view text) {
  text = Trimmed(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon < 1 || colon > 2 || text.size() != colon + 3)
    return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != colon && !IsDigit(text[i])) return std::nullopt;
  }
  int hours = 0;
  for (std::size_t i = 0; i < colon; ++i) hours = hours * 10 + (text[i] - '0');
  const int minutes = (text[colon + 1] - '0') * 10 + (text[colon + 2] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

std::string TeeTimeText(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
  return text;
}

bool StartsBefore(const GroupStartFields& a, const GroupStartFields& b) {
  if (const int byTime = CompareTeeTimes(a.teeTime, b.teeTime); byTime != 0) return byTime < 0;
  if (const int byHole = CompareHoles(a.startingHole, b.startingHole); byHole != 0)
    return byHole < 0;
  return CompareNames(a.name, b.name) < 0;
}

}  // namespace vernmark
