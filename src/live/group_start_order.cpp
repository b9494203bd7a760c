#include "live/group_start_order.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "tournament/name_order.h"
#include "tournament/working_store.h"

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
    if (at < teeTime.size() && (teeTime[at] == ':' || teeTime[at] == '.' || Upper(teeTime[at]) == 'H')) {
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

std::vector<StartingGroup> GroupsInStartOrder(const std::vector<TournamentRecord>& records) {
  std::vector<StartingGroup> groups;
  std::map<std::uint16_t, std::size_t> byId;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kGroupKind) continue;
    const ConstGroupRecord group(record);
    byId.emplace(group.id(), groups.size());
    groups.push_back({group.id(), group.name(), group.entryCode(), group.teeTime(),
                      group.startingHole(), {}});
  }
  for (const TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    const auto found = byId.find(player.groupId());
    if (found != byId.end()) groups[found->second].players.push_back(PlayerDisplayName(player));
  }
  const auto key = [](const StartingGroup& group) {
    const int minutes = TeeTimeMinutes(group.teeTime);
    HoleKey hole = HoleKeyOf(group.startingHole);
    return std::make_tuple(minutes < 0, minutes, hole.number, std::move(hole.letters));
  };
  std::stable_sort(groups.begin(), groups.end(),
                   [&key](const StartingGroup& a, const StartingGroup& b) { return key(a) < key(b); });
  return groups;
}

Status ReadGroupsInStartOrder(std::vector<StartingGroup>& groups) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  groups = GroupsInStartOrder(records);
  return kOk;
}

}  // namespace vernmark
