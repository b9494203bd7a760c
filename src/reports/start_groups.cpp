#include "reports/start_groups.h"

#include <algorithm>
#include <unordered_map>

#include "editing/start_order.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {
Status ReadStartField(StartField& field) {
  field = StartField{};
  std::vector<StartPlayer> players;
  std::vector<std::uint16_t> groupIds;
  const Status scanned = WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
      if (record.kind() == kGroupKind) {
        const ConstGroupRecord group(record);
        field.groups.push_back(
            {group.name(), group.startingHole(), group.teeTime(), group.entryCode(), {}});
        groupIds.push_back(group.id());
      } else if (record.kind() == kPlayerKind) {
        players.push_back({record, PlayerDisplayName(ConstPlayerRecord(record))});
      }
      return ScanStep::kNext;
    });
  });
  if (scanned != kOk) return kFailed;

  // A player belongs to the first group that holds the id, as the reports
  // find a group by id.
  std::unordered_map<std::uint16_t, std::size_t> groupOfId;
  for (std::size_t g = 0; g < groupIds.size(); ++g) groupOfId.emplace(groupIds[g], g);
  for (StartPlayer& player : players) {
    const auto group = groupOfId.find(ConstPlayerRecord(player.record).groupId());
    if (group == groupOfId.end()) {
      field.withoutGroup.push_back(std::move(player));
    } else {
      field.groups[group->second].players.push_back(std::move(player));
    }
  }
  // The working file keeps the players in name order, as the editors
  // leave them; a file that is not (written by another program) still
  // shows each group's players by name.
  auto byName = [](const StartPlayer& a, const StartPlayer& b) {
    return CompareNames(a.name, b.name) < 0;
  };
  for (StartGroup& group : field.groups)
    std::stable_sort(group.players.begin(), group.players.end(), byName);
  std::stable_sort(field.groups.begin(), field.groups.end(),
                   [](const StartGroup& a, const StartGroup& b) {
                     return StartsBefore({a.teeTime, a.startingHole}, {b.teeTime, b.startingHole});
                   });
  return kOk;
}

}  // namespace vernmark
