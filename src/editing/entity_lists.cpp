#include "editing/entity_lists.h"

#include <memory>
#include <string>
#include <vector>

#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

std::string EntryText(const TournamentRecord& record) {
  if (record.kind() == kPlayerKind) return PlayerDisplayName(ConstPlayerRecord(record));
  return ConstFlightRecord(record).name();  // a group's name lies at the same place
}

// The entries are collected and handed to the list in one fill. A working
// file that cannot be opened or counted leaves the list as it was; a read
// that fails leaves it holding the entries read before it.
Status FillEntityList(char kind, ListView& list, std::int32_t& itemCount) {
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store) != kOk) return kFailed;
  RecordCount count = 0;
  if (store->Count(count) != kOk) return kFailed;
  std::vector<std::string> entries;
  const Status scanned =
      ScanEntityRecords(*store, count, [&](RecordNumber, const TournamentRecord& record) {
        if (record.kind() == kind) entries.push_back(EntryText(record));
        return ScanStep::kNext;
      });
  if (!list.ReplaceAll(entries) || scanned != kOk) return kFailed;
  itemCount = static_cast<std::int32_t>(entries.size());
  return kOk;
}

}  // namespace

Status FillPlayerList(ListView& list, std::int32_t& itemCount) {
  return FillEntityList(kPlayerKind, list, itemCount);
}

Status FillFlightList(ListView& list, std::int32_t& itemCount) {
  return FillEntityList(kFlightKind, list, itemCount);
}

Status FillGroupList(ListView& list, std::int32_t& itemCount) {
  return FillEntityList(kGroupKind, list, itemCount);
}

}  // namespace vernmark
