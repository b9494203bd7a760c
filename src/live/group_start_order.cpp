/*
 * Lists a tournament's groups with their players in the order they start, from records given or
 * from the working file. One pass collects the groups, a second hands each player to its group, so
 * a player's record may come before the group's. The sort must come last, because the id map holds
 * places in the unsorted list.
 */
#include "live/group_start_order.h"

#include <algorithm>
#include <map>

#include "editing/start_order.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {
std::vector<StartingGroup> GroupsInStartOrder(const std::vector<TournamentRecord>& records) {
  std::vector<StartingGroup> groups;
  std::map<std::uint16_t, std::size_t> byId;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kGroupKind) continue;
    const ConstGroupRecord group(record);
    // emplace keeps the first group of a repeated id, and the players go to that one.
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
  // Groups that start level keep the order of their records.
  std::stable_sort(groups.begin(), groups.end(), [](const StartingGroup& a, const StartingGroup& b) {
    return StartsBefore({a.teeTime, a.startingHole}, {b.teeTime, b.startingHole});
  });
  return groups;
}

Status ReadGroupsInStartOrder(std::vector<StartingGroup>& groups) {
  std::vector<TournamentRecord> records;
  // On failure the caller's list stays as it was.
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  groups = GroupsInStartOrder(records);
  return kOk;
}

}  // namespace vernmark
