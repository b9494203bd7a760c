#include "tournament/entity_records.h"

#include <string>
#include <vector>

#include "base/app_context.h"
#include "tournament/exchange_sort.h"
#include "tournament/name_order.h"
#include "tournament/working_file.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

RecordCounts recordCounts;

// The id field lies at the same place in flights, players and groups.
std::uint16_t EntityId(const TournamentRecord& record) {
  return ConstFlightRecord(record).id();
}

// Scans to the n-th record of a kind; found tells whether it exists.
Status FindNth(RecordStore& store, char kind, std::uint16_t ordinal, TournamentRecord& record,
               RecordNumber& found) {
  found = 0;
  std::uint16_t seen = 0;
  return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& each) {
    if (each.kind() != kind || ++seen != ordinal) return ScanStep::kNext;
    record = each;
    found = r;
    return ScanStep::kStop;
  });
}

using SortKey = std::string (*)(const TournamentRecord&);

std::string NameKey(const TournamentRecord& record) {
  return ConstFlightRecord(record).name();
}
std::string PlayerKey(const TournamentRecord& record) {
  return PlayerDisplayName(ConstPlayerRecord(record));
}

// A name with its ASCII letters in lower case: two such keys compare as
// bytes exactly as CompareNames compares the names.
std::string FoldedKey(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return name;
}

// The sort worked out in memory, for a store that holds every record: the
// exchanges found on the keys (exchange_sort.h) and each record that moves
// written to its new place; the store writes back only the records whose
// place changed, and puts them back when a write fails.
Status SortKindInMemory(RecordStore& store, char kind, SortKey key) {
  std::vector<RecordNumber> places;  // the kind's records
  std::vector<std::string> keys;
  const Status scanned =
      ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& record) {
        if (record.kind() != kind) return ScanStep::kNext;
        places.push_back(r);
        keys.push_back(FoldedKey(key(record)));
        return ScanStep::kNext;
      });
  if (scanned != kOk) return kFailed;
  const std::vector<std::size_t> order = ExchangeSortOrder(
      KeyRanks(keys, [](const std::string& a, const std::string& b) { return a < b; }));
  // Every record that moves is read before any is written over.
  std::vector<std::size_t> moves;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k] != k) moves.push_back(k);
  }
  std::vector<TournamentRecord> moving(moves.size());
  for (std::size_t m = 0; m < moves.size(); ++m) {
    if (ReadRecord(store, places[order[moves[m]]], moving[m]) != kOk) return kFailed;
  }
  for (std::size_t m = 0; m < moves.size(); ++m) {
    if (WriteRecord(store, places[moves[m]], moving[m]) != kOk) return kFailed;
  }
  return kOk;
}

// An exchange that failed part-way: records i and j get their contents of
// before it back (a write cut short may have left either half written), so
// that every record is in the file exactly once.
void UndoExchange(RecordStore& store, const TournamentRecord& a, RecordNumber i,
                  const TournamentRecord& b, RecordNumber j, bool bWasWritten) {
  if (bWasWritten) (void)WriteRecord(store, j, b);
  (void)WriteRecord(store, i, a);
}

// The exchange sort record by record: each record of the kind at place i
// is swapped with every later one whose key is smaller. Other kinds never
// move, and each exchange writes both records before the next comparison;
// an exchange that fails is undone.
Status SortKindByExchanges(RecordStore& store, char kind, SortKey key) {
  RecordCount count = 0;
  if (store.Count(count) != kOk) return kFailed;
  TournamentRecord a;
  TournamentRecord b;
  for (RecordNumber i = kFirstEntityRecord; i < count; ++i) {
    if (ReadRecord(store, i, a) != kOk) return kFailed;
    if (a.kind() != kind) continue;
    std::string keyA = key(a);
    for (RecordNumber j = i + 1; j <= count; ++j) {
      if (ReadRecord(store, j, b) != kOk) return kFailed;
      if (b.kind() != kind) continue;
      std::string keyB = key(b);
      if (CompareNames(keyB, keyA) >= 0) continue;
      if (WriteRecord(store, i, b) != kOk) {
        UndoExchange(store, a, i, b, j, false);
        return kFailed;
      }
      if (WriteRecord(store, j, a) != kOk) {
        UndoExchange(store, a, i, b, j, true);
        return kFailed;
      }
      a = b;
      keyA = std::move(keyB);
    }
  }
  return kOk;
}

// Brings the records of one kind into name order within their places: in
// memory when the store holds every record, else exchange by exchange, as
// debug and trace mode show it. Both leave the same file.
Status SortKind(char kind, SortKey key) {
  return WithWorkingStore([&](RecordStore& store) {
    return store.InMemory() ? SortKindInMemory(store, kind, key)
                            : SortKindByExchanges(store, kind, key);
  });
}

// The smallest free id from one pass over the ids in use, for a store that
// holds every record: what the scan that starts again after every match
// finds. When every id is taken the scan decides what that gives.
Status NextFreeIdInMemory(RecordStore& store, char kind, std::uint16_t& id, bool& found) {
  found = false;
  std::vector<bool> used(kLargestId + 1);
  const Status scanned =
      ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
        if (record.kind() == kind) used[EntityId(record)] = true;
        return ScanStep::kNext;
      });
  if (scanned != kOk) return kFailed;
  for (std::uint32_t free = 1; free <= kLargestId; ++free) {
    if (used[free]) continue;
    id = static_cast<std::uint16_t>(free);
    found = true;
    break;
  }
  return kOk;
}

// The scan record by record: id 1 first, and after every record holding
// the id, the next id from the first record again.
Status NextFreeIdByScans(RecordStore& store, char kind, std::uint16_t& id) {
  RecordCount count = 0;
  if (store.Count(count) != kOk) return kFailed;
  id = 1;
  TournamentRecord record;
  RecordNumber r = kFirstEntityRecord;
  while (r <= count) {
    if (ReadRecord(store, r, record) != kOk) return kFailed;
    if (record.kind() == kind && EntityId(record) == id) {
      ++id;
      r = kFirstEntityRecord;  // the used ids may lie in any order
    } else {
      ++r;
    }
  }
  return kOk;
}

// Adds the record to the count of its kind; other kinds count nowhere.
void Tally(const TournamentRecord& record, RecordCounts& counts) {
  switch (record.kind()) {
    case kPlayerKind:
      ++counts.players;
      break;
    case kFlightKind:
      ++counts.flights;
      break;
    case kGroupKind:
      ++counts.groups;
      break;
    default:
      break;
  }
}

}  // namespace

RecordCounts& Counts() {
  return recordCounts;
}

Status CountRecords() {
  return WithWorkingStore([](RecordStore& store) {
    RecordCounts counts;
    const Status scanned =
        ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
          Tally(record, counts);
          return ScanStep::kNext;
        });
    if (scanned == kOk) recordCounts = counts;
    return scanned;
  });
}

Status FindNthRecord(char kind, std::uint16_t ordinal, RecordNumber& recordNumber,
                     TournamentRecord& record) {
  if (ordinal == 0) {
    record.clear();
    recordNumber = 0;
    if (kind == kPlayerKind) PlayerRecord(record).setGender(kMale);
    return kOk;
  }
  return WithWorkingStore([&](RecordStore& store) {
    RecordNumber found = 0;
    if (FindNth(store, kind, ordinal, record, found) != kOk) return kFailed;
    if (found != 0) recordNumber = found;
    return kOk;
  });
}

Status NewRecordSlot(RecordNumber& recordNumber) {
  if (recordNumber == 0) {
    const Status counted = WithWorkingStore([&](RecordStore& store) {
      RecordCount count = 0;
      if (store.Count(count) != kOk) return kFailed;
      recordNumber = count + 1;
      return kOk;
    });
    if (counted != kOk) return kFailed;
  }
  if (recordNumber == 1) recordNumber = kFirstEntityRecord;
  return kOk;
}

Status WriteEntityRecord(RecordNumber recordNumber, const TournamentRecord& record) {
  return WithWorkingStore(
      [&](RecordStore& store) { return WriteRecord(store, recordNumber, record); });
}

Status NextFreeId(char kind, std::uint16_t& id) {
  return WithWorkingStore([&](RecordStore& store) {
    if (store.InMemory()) {
      bool found = false;
      if (NextFreeIdInMemory(store, kind, id, found) != kOk) return kFailed;
      if (found) return kOk;
    }
    return NextFreeIdByScans(store, kind, id);
  });
}

Status IdOfNth(char kind, std::uint16_t ordinal, std::uint16_t& id) {
  if (ordinal == 0) {
    id = 0;
    return kOk;
  }
  return WithWorkingStore([&](RecordStore& store) {
    TournamentRecord record;
    RecordNumber found = 0;
    if (FindNth(store, kind, ordinal, record, found) != kOk) return kFailed;
    if (found != 0) id = EntityId(record);
    return kOk;
  });
}

Status OrdinalOfId(char kind, std::uint16_t id, std::uint16_t& ordinal) {
  ordinal = 0;
  if (id == 0) return kOk;
  return WithWorkingStore([&](RecordStore& store) {
    std::uint16_t seen = 0;
    return ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
      if (record.kind() != kind) return ScanStep::kNext;
      ++seen;
      if (EntityId(record) != id) return ScanStep::kNext;
      ordinal = seen;
      return ScanStep::kStop;
    });
  });
}

Status FindGroupById(std::uint16_t id, TournamentRecord& record) {
  return WithWorkingStore(
      [&](RecordStore& store) { return FindById(store, kGroupKind, id, record); });
}

Status FindFlightById(std::uint16_t id, TournamentRecord& record) {
  return WithWorkingStore(
      [&](RecordStore& store) { return FindById(store, kFlightKind, id, record); });
}

Status FindById(RecordStore& store, char kind, std::uint16_t id, TournamentRecord& record) {
  bool found = false;
  const Status status = ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& each) {
    if (each.kind() != kind || EntityId(each) != id) return ScanStep::kNext;
    record = each;
    found = true;
    return ScanStep::kStop;
  });
  if (status == kOk && !found) record.clear();
  return status;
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
  const bool snapshotWasCurrent = WorkingSnapshotIsCurrent();
  if (FileClose(app.workingFile) != kOk) return kFailed;
  const Status removed = FileDeleteRecord(app.workingFileName, kTournamentRecordSize, recordNumber);
  if (removedRecord != nullptr) *removedRecord = removed == kOk;
  // The working file is opened again whatever became of the removal, so
  // that the operations after it still find it open.
  const Status reopened = FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite);
  if (removed == kOk && reopened == kOk)
    FollowWorkingRecordRemoval(recordNumber, snapshotWasCurrent);
  return removed != kOk ? removed : reopened;
}

}  // namespace vernmark
