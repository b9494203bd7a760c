#include "editing/entity_lists.h"

#include <string>
#include <vector>

#include "base/app_context.h"
#include "records/record_file.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_file.h"

namespace vernmark {
namespace {

constexpr RecordNumber kFirstEntityRecord = 2;  // record 1 is the header

std::string EntryText(const TournamentRecord& record) {
  if (record.kind() == kPlayerKind) return PlayerDisplayName(ConstPlayerRecord(record));
  return ConstFlightRecord(record).name();  // a group's name lies at the same place
}

// The quick form: the file read at once, the list filled from memory.
Status FillEntityListFromMemory(char kind, ListView& list, std::int32_t& itemCount) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  list.Clear();
  std::int32_t count = 0;
  for (std::size_t i = kFirstEntityRecord - 1; i < records.size(); ++i) {
    if (records[i].kind() != kind) continue;
    if (!list.Append(EntryText(records[i]))) return kFailed;
    ++count;
  }
  itemCount = count;
  return kOk;
}

Status FillEntityList(char kind, ListView& list, std::int32_t& itemCount) {
  if (QuickFormsAllowed()) return FillEntityListFromMemory(kind, list, itemCount);
  if (OpenWorkingFileIfClosed() != kOk) return kFailed;
  const FileHandle file = App().workingFile;
  RecordCount recordCount = 0;
  if (FileRecs(file, kTournamentRecordSize, recordCount) != kOk) return kFailed;

  list.Clear();
  std::int32_t count = 0;
  TournamentRecord record;
  for (RecordNumber r = kFirstEntityRecord; r <= recordCount; ++r) {
    if (FileRead(file, record.data(), kTournamentRecordSize, r) != kOk) return kFailed;
    if (record.kind() != kind) continue;
    if (!list.Append(EntryText(record))) return kFailed;
    ++count;
  }
  itemCount = count;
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
