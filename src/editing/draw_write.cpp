#include "editing/draw_write.h"

#include <algorithm>
#include <unordered_set>

#include "base/messages.h"
#include "tournament/entity_records.h"
#include "tournament/exchange_sort.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The ids the new groups take, the smallest free ones in turn, as
// NextFreeId would give them one after another.
std::vector<std::uint16_t> NewGroupIds(const DrawField& field, std::size_t count) {
  std::unordered_set<std::uint16_t> used;
  for (const ExistingGroup& group : field.groups) used.insert(group.id);
  std::vector<std::uint16_t> ids;
  for (std::uint32_t id = 1; ids.size() < count && id <= kLargestId; ++id) {
    if (used.count(static_cast<std::uint16_t>(id)) == 0)
      ids.push_back(static_cast<std::uint16_t>(id));
  }
  return ids;
}

// The group's record as the group editor's OK leaves it: a group of this
// tournament with the texts of its form.
void FillGroup(TournamentRecord& record, const PlannedGroup& planned) {
  record.setKind(kGroupKind);
  SetTournamentSignature(record);
  const GroupRecord group(record);
  group.setName(planned.name);
  group.setStartingHole(planned.startingHole);
  group.setTeeTime(planned.teeTime);
}

Status WriteGroupsAndPlayers(const DrawField& field, const DrawPlan& plan,
                             const std::vector<std::uint16_t>& newIds) {
  return WithWorkingStore([&](RecordStore& store) {
    RecordCount count = 0;
    if (store.Count(count) != kOk) return kFailed;
    std::vector<std::uint16_t> groupOf(field.players.size(), 0);
    std::size_t nextNew = 0;
    TournamentRecord record;
    for (const PlannedGroup& planned : plan.groups) {
      RecordNumber place = 0;
      std::uint16_t id = 0;
      if (planned.record) {
        const ExistingGroup& existing = field.groups[*planned.record];
        place = existing.record;
        id = existing.id;
        if (ReadRecord(store, place, record) != kOk) return kFailed;
      } else {
        if (nextNew == newIds.size()) {
          // Only a tournament of tens of thousands of groups has no id left.
          ShowSystemError("No group id is free for the draw's new groups.");
          return kFailed;
        }
        place = ++count;
        id = newIds[nextNew++];
        record.clear();
        GroupRecord(record).setId(id);
      }
      FillGroup(record, planned);
      if (WriteRecord(store, place, record) != kOk) return kFailed;
      for (const std::size_t p : planned.players) groupOf[p] = id;
    }
    for (std::size_t p = 0; p < field.players.size(); ++p) {
      const DrawPlayer& player = field.players[p];
      if (groupOf[p] == 0 || groupOf[p] == player.groupId) continue;
      if (ReadRecord(store, player.record, record) != kOk) return kFailed;
      record.setKind(kPlayerKind);
      SetTournamentSignature(record);
      PlayerRecord(record).setGroupId(groupOf[p]);
      if (WriteRecord(store, player.record, record) != kOk) return kFailed;
    }
    return kOk;
  });
}

}  // namespace

Status WriteDraw(const DrawField& field, const DrawPlan& plan) {
  const WorkingStoreSession session;
  std::size_t newGroups = 0;
  for (const PlannedGroup& planned : plan.groups) newGroups += planned.record ? 0 : 1;
  if (WriteGroupsAndPlayers(field, plan, NewGroupIds(field, newGroups)) != kOk) return kFailed;

  // The highest place first, so that each deletion leaves the places of
  // the groups still to delete as they are.
  std::vector<RecordNumber> emptied;
  for (const std::size_t g : plan.emptied) emptied.push_back(field.groups[g].record);
  std::sort(emptied.begin(), emptied.end(), std::greater<>());
  for (const RecordNumber place : emptied) {
    if (DeleteEntityRecord(place) != kOk) return kFailed;
  }
  return SortGroups();
}

Status ApplyDraw(const DrawField& field, const DrawPlan& plan,
                 std::vector<TournamentRecord>& records) {
  auto indexOf = [](RecordNumber record) {
    return static_cast<std::size_t>(record - kFirstEntityRecord);
  };
  std::size_t newGroups = 0;
  for (const PlannedGroup& planned : plan.groups) newGroups += planned.record ? 0 : 1;
  const std::vector<std::uint16_t> newIds = NewGroupIds(field, newGroups);
  std::vector<std::uint16_t> groupOf(field.players.size(), 0);
  std::size_t nextNew = 0;
  for (const PlannedGroup& planned : plan.groups) {
    std::uint16_t id = 0;
    TournamentRecord* record = nullptr;
    if (planned.record) {
      const ExistingGroup& existing = field.groups[*planned.record];
      id = existing.id;
      record = &records[indexOf(existing.record)];
    } else {
      if (nextNew == newIds.size()) {
        ShowSystemError("No group id is free for the draw's new groups.");
        return kFailed;
      }
      id = newIds[nextNew++];
      records.emplace_back();
      record = &records.back();
      GroupRecord(*record).setId(id);
    }
    FillGroup(*record, planned);
    for (const std::size_t p : planned.players) groupOf[p] = id;
  }
  for (std::size_t p = 0; p < field.players.size(); ++p) {
    if (groupOf[p] == 0 || groupOf[p] == field.players[p].groupId) continue;
    PlayerRecord(records[indexOf(field.players[p].record)]).setGroupId(groupOf[p]);
  }
  std::vector<bool> emptied(records.size(), false);
  for (const std::size_t g : plan.emptied) emptied[indexOf(field.groups[g].record)] = true;
  std::vector<TournamentRecord> kept;
  kept.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!emptied[i]) kept.push_back(records[i]);
  }
  records = std::move(kept);
  // The groups in name order among the places they take, as the exchange
  // sort leaves them (tournament/exchange_sort.h).
  std::vector<std::size_t> places;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].kind() != kGroupKind) continue;
    places.push_back(i);
    names.push_back(ConstGroupRecord(records[i]).name());
  }
  const std::vector<std::size_t> order = ExchangeSortOrder(KeyRanks(
      names, [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; }));
  std::vector<TournamentRecord> groups;
  groups.reserve(places.size());
  for (const std::size_t from : order) groups.push_back(records[places[from]]);
  for (std::size_t k = 0; k < places.size(); ++k) records[places[k]] = groups[k];
  return kOk;
}

}  // namespace vernmark
