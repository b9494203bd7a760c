#include "tournament/entity_records.h"

#include <string>
#include <vector>

#include "base/app_context.h"
#include "records/scrambling.h"
#include "tournament/exchange_sort.h"
#include "tournament/name_order.h"
#include "tournament/working_file.h"

namespace vernmark {
namespace {

constexpr RecordNumber kFirstEntityRecord = 2;  // record 1 is the header
constexpr std::uint32_t kLargestId = 0xFFFF;

RecordCounts recordCounts;
TournamentRecord editBuffer;

FileHandle WorkingFile() {
  return App().workingFile;
}

// Every operation starts here: a working file that an earlier failure left
// closed is opened again first.
Status CountWorkingRecords(RecordCount& count) {
  if (OpenWorkingFileIfClosed() != kOk) return kFailed;
  return FileRecs(WorkingFile(), kTournamentRecordSize, count);
}

Status ReadWorkingRecord(TournamentRecord& record, RecordNumber n) {
  return FileRead(WorkingFile(), record.data(), kTournamentRecordSize, n);
}

// Reads the entity records one by one into `record` and calls
// visit(recordNumber), which returns true to stop the scan. The quick form
// reads the file at once and copies each record from memory.
template <typename Visit>
Status ScanEntityRecords(TournamentRecord& record, Visit visit) {
  if (QuickFormsAllowed()) {
    std::vector<TournamentRecord> records;
    if (ReadWorkingRecords(records) != kOk) return kFailed;
    for (RecordNumber r = kFirstEntityRecord; r <= static_cast<RecordNumber>(records.size()); ++r) {
      record = records[static_cast<std::size_t>(r - 1)];
      if (visit(r)) break;
    }
    return kOk;
  }
  RecordCount count = 0;
  if (CountWorkingRecords(count) != kOk) return kFailed;
  for (RecordNumber r = kFirstEntityRecord; r <= count; ++r) {
    if (ReadWorkingRecord(record, r) != kOk) return kFailed;
    if (visit(r)) break;
  }
  return kOk;
}

// The id field lies at the same place in flights, players and groups.
std::uint16_t EntityId(const TournamentRecord& record) {
  return ConstFlightRecord(record).id();
}

// Scans to the n-th record of a kind; found tells whether it exists.
Status FindNth(char kind, std::uint16_t ordinal, TournamentRecord& record, RecordNumber& found) {
  found = 0;
  std::uint16_t seen = 0;
  return ScanEntityRecords(record, [&](RecordNumber r) {
    if (record.kind() != kind) return false;
    if (++seen != ordinal) return false;
    found = r;
    return true;
  });
}

Status FindById(char kind, std::uint16_t id, TournamentRecord& record) {
  bool found = false;
  const Status status = ScanEntityRecords(record, [&](RecordNumber) {
    found = record.kind() == kind && EntityId(record) == id;
    return found;
  });
  if (status == kOk && !found) record.clear();
  return status;
}

using SortKey = std::string (*)(const TournamentRecord&);

std::string NameKey(const TournamentRecord& record) {
  return ConstFlightRecord(record).name();
}
std::string PlayerKey(const TournamentRecord& record) {
  return PlayerDisplayName(ConstPlayerRecord(record));
}

Status WriteWorkingRecord(TournamentRecord& record, RecordNumber n) {
  return FileWrite(WorkingFile(), record.data(), kTournamentRecordSize, n);
}

// An exchange that failed part-way: records i and j get their contents of
// before it back (a write cut short may have left either half written), so
// that every record is in the file exactly once. a is plain; b is in the
// stored form its successful write left it in when bWasWritten.
void UndoExchange(TournamentRecord& a, RecordNumber i, TournamentRecord& b, RecordNumber j,
                  bool bWasWritten) {
  if (bWasWritten) {
    UnscrambleRecord(b.data(), kTournamentRecordSize);
    (void)WriteWorkingRecord(b, j);
  }
  (void)WriteWorkingRecord(a, i);
}

// The quick form of SortKind: the records are read at once, the exchanges
// worked out on their keys in memory (exchange_sort.h), and only the
// records whose place changed written. A write that fails is undone, so the
// file keeps every record once, in its order of before.
Status SortKindInMemory(char kind, SortKey key) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  std::vector<std::size_t> places;  // indexes of the kind's records
  std::vector<std::string> keys;
  for (std::size_t i = kFirstEntityRecord - 1; i < records.size(); ++i) {
    if (records[i].kind() != kind) continue;
    places.push_back(i);
    keys.push_back(key(records[i]));
  }
  const std::vector<std::size_t> order = ExchangeSortOrder(KeyRanks(
      keys, [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; }));
  std::vector<TournamentRecord> sorted = records;
  for (std::size_t k = 0; k < places.size(); ++k) sorted[places[k]] = records[places[order[k]]];
  return WriteChangedRecords(records, sorted);
}

// An exchange sort in place: each record of the kind at place i is swapped
// with every later one whose key is smaller. Other kinds never move, and
// each exchange writes both records before the next comparison; an exchange
// that fails is undone.
Status SortKind(char kind, SortKey key) {
  if (QuickFormsAllowed()) return SortKindInMemory(kind, key);
  RecordCount count = 0;
  if (CountWorkingRecords(count) != kOk) return kFailed;
  TournamentRecord a;
  TournamentRecord b;
  for (RecordNumber i = kFirstEntityRecord; i < count; ++i) {
    if (ReadWorkingRecord(a, i) != kOk) return kFailed;
    if (a.kind() != kind) continue;
    std::string keyA = key(a);
    for (RecordNumber j = i + 1; j <= count; ++j) {
      if (ReadWorkingRecord(b, j) != kOk) return kFailed;
      if (b.kind() != kind) continue;
      std::string keyB = key(b);
      if (CompareNames(keyB, keyA) >= 0) continue;
      if (WriteWorkingRecord(b, i) != kOk) {
        UndoExchange(a, i, b, j, false);
        return kFailed;
      }
      if (WriteWorkingRecord(a, j) != kOk) {
        UndoExchange(a, i, b, j, true);
        return kFailed;
      }
      UnscrambleRecord(a.data(), kTournamentRecordSize);
      UnscrambleRecord(b.data(), kTournamentRecordSize);
      a = b;
      keyA = std::move(keyB);
    }
  }
  return kOk;
}

// Adds the record to the count of its kind; other kinds count nowhere.
void Tally(const TournamentRecord& record) {
  switch (record.kind()) {
    case kPlayerKind:
      ++recordCounts.players;
      break;
    case kFlightKind:
      ++recordCounts.flights;
      break;
    case kGroupKind:
      ++recordCounts.groups;
      break;
    default:
      break;
  }
}

}  // namespace

RecordCounts& Counts() {
  return recordCounts;
}

TournamentRecord& EditBuffer() {
  return editBuffer;
}

Status CountRecords() {
  if (QuickFormsAllowed()) {
    std::vector<TournamentRecord> records;
    if (ReadWorkingRecords(records) != kOk) return kFailed;
    recordCounts = RecordCounts{};
    for (std::size_t i = kFirstEntityRecord - 1; i < records.size(); ++i) Tally(records[i]);
    return kOk;
  }
  RecordCount count = 0;
  if (CountWorkingRecords(count) != kOk) return kFailed;
  recordCounts = RecordCounts{};
  TournamentRecord record;
  for (RecordNumber r = kFirstEntityRecord; r <= count; ++r) {
    if (ReadWorkingRecord(record, r) != kOk) return kFailed;
    Tally(record);
  }
  return kOk;
}

Status FindNthRecord(char kind, std::uint16_t ordinal, RecordNumber& recordNumber) {
  if (ordinal == 0) {
    editBuffer.clear();
    recordNumber = 0;
    if (kind == kPlayerKind) PlayerRecord(editBuffer).setGender(kMale);
    return kOk;
  }
  RecordNumber found = 0;
  if (FindNth(kind, ordinal, editBuffer, found) != kOk) return kFailed;
  if (found != 0) recordNumber = found;
  return kOk;
}

Status NewRecordSlot(RecordNumber& recordNumber) {
  if (recordNumber == 0) {
    RecordCount count = 0;
    if (CountWorkingRecords(count) != kOk) return kFailed;
    recordNumber = count + 1;
  }
  if (recordNumber == 1) recordNumber = kFirstEntityRecord;
  return kOk;
}

Status NextFreeId(char kind, std::uint16_t& id) {
  if (QuickFormsAllowed()) {
    // One pass for the ids in use; the smallest free one is what the scan
    // that starts again after every match finds.
    std::vector<TournamentRecord> records;
    if (ReadWorkingRecords(records) != kOk) return kFailed;
    std::vector<bool> used(kLargestId + 1);
    for (std::size_t i = kFirstEntityRecord - 1; i < records.size(); ++i) {
      if (records[i].kind() == kind) used[EntityId(records[i])] = true;
    }
    for (std::uint32_t free = 1; free <= kLargestId; ++free) {
      if (used[free]) continue;
      id = static_cast<std::uint16_t>(free);
      return kOk;
    }
    // Every id is taken: the scan below decides what that gives.
  }
  RecordCount count = 0;
  if (CountWorkingRecords(count) != kOk) return kFailed;
  id = 1;
  TournamentRecord record;
  RecordNumber r = kFirstEntityRecord;
  while (r <= count) {
    if (ReadWorkingRecord(record, r) != kOk) return kFailed;
    if (record.kind() == kind && EntityId(record) == id) {
      ++id;
      r = kFirstEntityRecord;  // the used ids may lie in any order
    } else {
      ++r;
    }
  }
  return kOk;
}

Status IdOfNth(char kind, std::uint16_t ordinal, std::uint16_t& id) {
  if (ordinal == 0) {
    id = 0;
    return kOk;
  }
  TournamentRecord record;
  RecordNumber found = 0;
  if (FindNth(kind, ordinal, record, found) != kOk) return kFailed;
  if (found != 0) id = EntityId(record);
  return kOk;
}

Status OrdinalOfId(char kind, std::uint16_t id, std::uint16_t& ordinal) {
  ordinal = 0;
  if (id == 0) return kOk;
  TournamentRecord record;
  std::uint16_t seen = 0;
  return ScanEntityRecords(record, [&](RecordNumber) {
    if (record.kind() != kind) return false;
    ++seen;
    if (EntityId(record) != id) return false;
    ordinal = seen;
    return true;
  });
}

Status FindGroupById(std::uint16_t id, TournamentRecord& record) {
  return FindById(kGroupKind, id, record);
}

Status FindFlightById(std::uint16_t id, TournamentRecord& record) {
  return FindById(kFlightKind, id, record);
}

Status SortFlights() {
  return SortKind(kFlightKind, NameKey);
}
Status SortPlayers() {
  return SortKind(kPlayerKind, PlayerKey);
}
Status SortGroups() {
  return SortKind(kGroupKind, NameKey);
}

Status DeleteEntityRecord(RecordNumber recordNumber, bool* removedRecord) {
  AppContext& app = App();
  if (removedRecord != nullptr) *removedRecord = false;
  if (FileClose(app.workingFile) != kOk) return kFailed;
  const Status removed = FileDeleteRecord(app.workingFileName, kTournamentRecordSize, recordNumber);
  if (removedRecord != nullptr) *removedRecord = removed == kOk;
  // The working file is opened again whatever became of the removal, so
  // that the operations after it still find it open.
  const Status reopened = FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite);
  return removed != kOk ? removed : reopened;
}

}  // namespace vernmark
