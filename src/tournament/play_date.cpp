/*
 * Converts dates between typed text and a number whose decimal digits are year, month and day.
 * Both directions pass through the same calendar check, so text that parses is written back in the
 * same form, without its outer blanks. Today's date is built from the local clock in the same
 * number layout.
 */
#include "tournament/play_date.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/blanks.h"

namespace vernmark {
namespace {

bool IsDate(unsigned year, unsigned month, unsigned day) {
  // Keeps the year at four digits, which the fixed-width text needs.
  if (year < 1000 || year > 9999) return false;
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(year)},
                                         std::chrono::month{month}, std::chrono::day{day}};
  // Applies month lengths and leap years: 2024-02-29 passes, 2025-02-29 does not.
  return date.ok();
}

}  // namespace

std::optional<std::uint32_t> ParsePlayDate(const std::string& typed) {
  const std::string text(TrimBlanks(typed));
  if (text.empty()) return 0u;
  constexpr std::size_t kLength = 10;  // YYYY-MM-DD
  if (text.size() != kLength || text[4] != '-' || text[7] != '-') return std::nullopt;
  unsigned parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int part = 0; part < 3; ++part) {
    for (std::size_t i = starts[part]; i < starts[part] + lengths[part]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      parts[part] = parts[part] * 10 + static_cast<unsigned>(text[i] - '0');
    }
  }
  if (!IsDate(parts[0], parts[1], parts[2])) return std::nullopt;
  return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

std::string PlayDateEntryText(std::uint32_t yyyymmdd) {
  // 20250614 / 10000 = 2025, 20250614 / 100 % 100 = 6 and 20250614 % 100 = 14.
  const unsigned year = yyyymmdd / 10000;
  const unsigned month = yyyymmdd / 100 % 100;
  const unsigned day = yyyymmdd % 100;
  if (!IsDate(year, month, day)) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", year, month, day);
  return text;
}

std::uint32_t TodaysPlayDate() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return 0;
  // tm_year counts from 1900 and tm_mon from 0, so June 2025 is held as 125 and 5.
  return static_cast<std::uint32_t>((parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 +
                                    parts.tm_mday);
}

}  // namespace vernmark
