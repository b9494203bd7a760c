#include "editing/start_order.h"

#include <cctype>
#include <cstdio>
#include <tuple>

#include "platform/blanks.h"

namespace vernmark {
namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// A starting hole's number and the letters right after it ("16A" in
// "Hole 16A"); no number sorts after every number.
struct HoleKey {
  int number = 1000;
  std::string letters;
};

HoleKey HoleKeyOf(const std::string& hole) {
  HoleKey key;
  std::size_t at = 0;
  while (at < hole.size() && !IsDigit(hole[at])) ++at;
  if (at == hole.size()) return key;
  key.number = 0;
  for (; at < hole.size() && IsDigit(hole[at]) && key.number < 1000; ++at) {
    key.number = key.number * 10 + (hole[at] - '0');
  }
  for (; at < hole.size() && std::isalpha(static_cast<unsigned char>(hole[at])); ++at) {
    key.letters += Upper(hole[at]);
  }
  return key;
}

auto StartKey(const GroupStartFields& group) {
  const int minutes = TeeTimeMinutes(group.teeTime);
  HoleKey hole = HoleKeyOf(group.startingHole);
  return std::make_tuple(minutes < 0, minutes, hole.number, std::move(hole.letters));
}

}  // namespace

int TeeTimeMinutes(const std::string& teeTime) {
  std::size_t at = 0;
  while (at < teeTime.size() && teeTime[at] == ' ') ++at;
  const std::size_t start = at;
  while (at < teeTime.size() && IsDigit(teeTime[at])) ++at;
  const std::size_t digits = at - start;
  int hours = 0;
  int minutes = 0;
  if (digits == 1 || digits == 2) {
    hours = std::stoi(teeTime.substr(start, digits));
    if (at < teeTime.size() &&
        (teeTime[at] == ':' || teeTime[at] == '.' || Upper(teeTime[at]) == 'H')) {
      ++at;
      if (at + 2 > teeTime.size() || !IsDigit(teeTime[at]) || !IsDigit(teeTime[at + 1])) return -1;
      minutes = std::stoi(teeTime.substr(at, 2));
      at += 2;
    }
  } else if (digits == 4) {  // "0810"
    hours = std::stoi(teeTime.substr(start, 2));
    minutes = std::stoi(teeTime.substr(start + 2, 2));
  } else {
    return -1;
  }
  while (at < teeTime.size() && teeTime[at] == ' ') ++at;
  const char half = at < teeTime.size() ? Upper(teeTime[at]) : '\0';
  const bool morning = half == 'A' && at + 1 < teeTime.size() &&
                       (Upper(teeTime[at + 1]) == 'M' || teeTime[at + 1] == '.');
  const bool afternoon = half == 'P' && at + 1 < teeTime.size() &&
                         (Upper(teeTime[at + 1]) == 'M' || teeTime[at + 1] == '.');
  if (morning || afternoon) {
    if (hours < 1 || hours > 12) return -1;
    hours = hours % 12 + (afternoon ? 12 : 0);
  }
  if (hours > 23 || minutes > 59) return -1;
  return hours * 60 + minutes;
}

std::optional<int> ParseTeeTime(std::string_view text) {
  text = TrimBlanks(text);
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
  return StartKey(a) < StartKey(b);
}

}  // namespace vernmark
