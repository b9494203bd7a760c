#include "editing/entity_lists.h"

#include <memory>
#include <string>
#include <vector>

#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

void AppendEntryText(const TournamentRecord& record, std::string& text) {
  if (record.kind() == kPlayerKind) {
    AppendPlayerDisplayName(ConstPlayerRecord(record), text);
    return;
  }
  text.append(ConstFlightRecord(record).nameView());  // a group's name lies at the same place
}

// The entries are collected and handed to the list in one fill, joined in
// one text. A working file that cannot be opened or counted leaves the list
// as it was; a read that fails leaves it holding the entries read before it.
Status FillEntityList(char kind, ListView& list, std::int32_t& itemCount) {
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store) != kOk) return kFailed;
  RecordCount count = 0;
  if (store->Count(count) != kOk) return kFailed;
  JoinedEntries entries;
  // Room for every record, at about two dozen bytes a name.
  entries.Reserve(static_cast<std::size_t>(count), static_cast<std::size_t>(count) * 24);
  const Status scanned =
      ScanEntityRecords(*store, count, [&](RecordNumber, const TournamentRecord& record) {
        if (record.kind() == kind)
          entries.AppendWritten([&](std::string& text) { AppendEntryText(record, text); });
        return ScanStep::kNext;
      });
  if (!list.ReplaceAllJoined(entries) || scanned != kOk) return kFailed;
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
