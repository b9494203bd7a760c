#include "reports/results_head.h"

#include <array>
#include <chrono>
#include <vector>

#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

}  // namespace

std::string PlayDateText(std::uint32_t yyyymmdd) {
  if (yyyymmdd == 0) return {};
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(yyyymmdd / 10000)},
                                         std::chrono::month{yyyymmdd / 100 % 100},
                                         std::chrono::day{yyyymmdd % 100}};
  if (!date.ok() || yyyymmdd / 10000 > 9999) return {};
  const std::chrono::weekday weekday{std::chrono::sys_days{date}};
  return std::string(kWeekdays[weekday.c_encoding()]) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + " " +
         kMonths[static_cast<unsigned>(date.month()) - 1] + " " +
         std::to_string(static_cast<int>(date.year()));
}

std::string ResultsHeadText(ConstHeaderRecord header) {
  std::vector<std::string> parts;
  if (const std::string course = header.courseName(); !course.empty()) parts.push_back(course);
  if (const std::string date = PlayDateText(header.playDate()); !date.empty())
    parts.push_back(date);
  if (PlayedHolesOf(header).nine()) parts.push_back(HolesPlayedName(header.holesPlayed()));
  // The method as the table names it; the allowance where its handicap is
  // the Playing Handicap of the players' Handicap Indexes.
  const ScoringMethodRow& method = MethodOf(header);
  if (const std::string name = method.name; !name.empty()) parts.push_back(name);
  if (method.takesHandicapIndex) {
    parts.push_back("allowance " + std::to_string(EffectiveAllowance(header.allowance())) + "%");
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " - ") + part;
  return text;
}

}  // namespace vernmark
