#include "editing/tee_start.h"

#include <algorithm>
#include <cstdio>

#include "editing/start_order.h"

namespace vernmark {
namespace {

constexpr int kLastMinuteOfDay = 23 * 60 + 59;
constexpr int kFrontNineHoles = 9;
constexpr int kBackTee = 10;

std::string HoleName(int hole, const std::string& letter) {
  char text[16];
  std::snprintf(text, sizeof text, "Hole %02d%s", hole, letter.c_str());
  return text;
}

// The time of the last group of the start.
int LastMinutes(std::size_t groupCount, const StartChoice& choice) {
  if (groupCount == 0 || choice.kind == StartKind::kShotgun) return choice.firstMinutes;
  const std::size_t perTee = choice.kind == StartKind::kTwoTees ? (groupCount + 1) / 2 : groupCount;
  return choice.firstMinutes + static_cast<int>(perTee - 1) * choice.intervalMinutes;
}

}  // namespace

std::vector<int> ShotgunDoublingOrder(const HoleArray& par) {
  std::vector<int> pars(par.begin(), par.end());
  std::sort(pars.begin(), pars.end(), std::greater<>());
  pars.erase(std::unique(pars.begin(), pars.end()), pars.end());
  std::vector<int> order;
  for (const int wanted : pars) {
    std::vector<int> front;
    std::vector<int> back;
    for (int hole = 1; hole <= static_cast<int>(kHoleCount); ++hole) {
      if (par[static_cast<std::size_t>(hole - 1)] != wanted) continue;
      (hole <= kFrontNineHoles ? front : back).push_back(hole);
    }
    for (std::size_t i = 0; i < std::max(front.size(), back.size()); ++i) {
      if (i < front.size()) order.push_back(front[i]);
      if (i < back.size()) order.push_back(back[i]);
    }
  }
  // A hole without a par (0) sorts last already, as the smallest par.
  return order;
}

std::optional<StartComplaintText> StartComplaint(std::size_t groupCount,
                                                 const StartChoice& choice) {
  if (choice.kind == StartKind::kShotgun) {
    if (groupCount <= kMostShotgunGroups) return std::nullopt;
    return StartComplaintText{"A shotgun start has room for 36 groups; this draw makes " +
                                  std::to_string(groupCount) + ".",
                              false};
  }
  if (choice.intervalMinutes < kShortestInterval || choice.intervalMinutes > kLongestInterval) {
    return StartComplaintText{"Interval must be a number of minutes from 1 to 60.", true};
  }
  const int last = LastMinutes(groupCount, choice);
  if (last > kLastMinuteOfDay) {
    return StartComplaintText{"The last group would tee off at " + TeeTimeText(last) +
                                  ", after 23:59. Choose an earlier first tee time or a "
                                  "shorter interval.",
                              false};
  }
  return std::nullopt;
}

std::vector<GroupStart> GroupStarts(std::size_t count, const StartChoice& choice,
                                    const HoleArray& par) {
  std::vector<GroupStart> starts(count);
  const std::vector<int> doubled = ShotgunDoublingOrder(par);
  for (std::size_t g = 0; g < count; ++g) {
    GroupStart& start = starts[g];
    const int index = static_cast<int>(g);
    switch (choice.kind) {
      case StartKind::kOneTee:
        start.minutes = choice.firstMinutes + index * choice.intervalMinutes;
        start.hole = 1;
        break;
      case StartKind::kTwoTees:
        start.minutes = choice.firstMinutes + index / 2 * choice.intervalMinutes;
        start.hole = index % 2 == 0 ? 1 : kBackTee;
        break;
      case StartKind::kShotgun:
        start.minutes = choice.firstMinutes;
        if (g < kHoleCount) {
          start.hole = index + 1;
        } else {
          start.hole = doubled[(g - kHoleCount) % doubled.size()];
          start.holeLetter = 'B';
          starts[static_cast<std::size_t>(start.hole - 1)].holeLetter = 'A';
        }
        break;
    }
  }
  for (GroupStart& start : starts) {
    const std::string letter = start.holeLetter != 0 ? std::string(1, start.holeLetter) : "";
    start.teeTime = TeeTimeText(start.minutes);
    start.startingHole = std::to_string(start.hole) + letter;
    switch (choice.kind) {
      case StartKind::kOneTee:
        start.name = start.teeTime;
        break;
      case StartKind::kTwoTees:
        start.name = start.teeTime + " Tee " + std::to_string(start.hole);
        break;
      case StartKind::kShotgun:
        start.name = HoleName(start.hole, letter);
        break;
    }
  }
  return starts;
}

bool StartBefore(const GroupStart& a, const GroupStart& b) {
  if (a.minutes != b.minutes) return a.minutes < b.minutes;
  if (a.hole != b.hole) return a.hole < b.hole;
  return a.holeLetter < b.holeLetter;
}

}  // namespace vernmark
