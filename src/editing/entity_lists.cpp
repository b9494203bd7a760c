#include "editing/entity_lists.h"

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

Status FillEntityList(char kind, ListView& list, std::int32_t& itemCount) {
  return WithWorkingStore([&](RecordStore& store) {
    list.Clear();
    std::int32_t count = 0;
    const Status scanned =
        ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
          if (record.kind() != kind) return ScanStep::kNext;
          if (!list.Append(EntryText(record))) return ScanStep::kFail;
          ++count;
          return ScanStep::kNext;
        });
    if (scanned != kOk) return kFailed;
    itemCount = count;
    return kOk;
  });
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
