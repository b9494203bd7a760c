// The working file as a record store (records/record_store.h): every
// operation on the working file goes through one of these. Opening it is
// the one place that opens the working file again when an earlier failure
// left it closed, so both forms fail or succeed alike.
//
// While a WorkingStoreSession lives (one command of the user: an add from
// the chooser, say, with its editor, its write, its sort and its list
// filled again), every store opened in the snapshot form is that session's
// one snapshot, so the command reads the file once. The snapshot is read
// again when anything else changed a file meanwhile (FileChangeCount) or
// the working file's handle is another.
#pragma once

#include <memory>
#include <vector>

#include "base/file_handle.h"
#include "records/record_store.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// kFailed after the record layer's message (opening the working file, or
// the snapshot's read).
Status OpenWorkingStore(std::unique_ptr<RecordStore>& store, StoreForm form = StoreForm::kByModes);

// Opens the working store, calls work(store) and commits what it wrote.
template <typename Work>
Status WithWorkingStore(Work work, StoreForm form = StoreForm::kByModes) {
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store, form) != kOk) return kFailed;
  if (work(*store) != kOk) return kFailed;
  return store->Commit();
}

// Every whole record of the working file, record 1 first, from a snapshot
// whatever the modes (the live results read so, showing nothing).
Status ReadWorkingRecords(std::vector<TournamentRecord>& records);

class WorkingStoreSession {
 public:
  WorkingStoreSession();
  ~WorkingStoreSession();
  WorkingStoreSession(const WorkingStoreSession&) = delete;
  WorkingStoreSession& operator=(const WorkingStoreSession&) = delete;
};

// Whether a session's snapshot matches the working file now; and, after
// FileDeleteRecord removed record n of the working file and it was opened
// again, the session's snapshot follows the removal when it matched the
// file before it (else it is read again at its next use).
bool WorkingSnapshotIsCurrent();
void FollowWorkingRecordRemoval(RecordNumber n, bool snapshotWasCurrent);

// What a visit of a scan asks for next.
enum class ScanStep {
  kNext,  // the next record
  kStop,  // no more records: the scan succeeds
  kFail,  // the visit failed (its message was shown): the scan fails
};

// Calls visit(recordNumber, record) for the flights, players and groups
// (record 2 to the last, in record order) until it asks to stop; the
// records are counted first.
template <typename Visit>
Status ScanEntityRecords(RecordStore& store, Visit visit) {
  RecordCount count = 0;
  if (store.Count(count) != kOk) return kFailed;
  return ScanEntityRecords(store, count, visit);
}

// The same for records 2 to count, counted by the caller. A snapshot's
// records are visited where they lie (a record is its 318 bytes and nothing
// else); a visit that writes a record writes a copy of its own.
template <typename Visit>
Status ScanEntityRecords(RecordStore& store, RecordCount count, Visit visit) {
  static_assert(sizeof(TournamentRecord) == kTournamentRecordSize &&
                alignof(TournamentRecord) == 1);
  TournamentRecord record;
  for (RecordNumber r = kFirstEntityRecord; r <= count; ++r) {
    const TournamentRecord* visited = nullptr;
    if (const std::uint8_t* bytes = store.RecordBytes(r)) {
      visited = reinterpret_cast<const TournamentRecord*>(bytes);
    } else {
      if (ReadRecord(store, r, record) != kOk) return kFailed;
      visited = &record;
    }
    const ScanStep step = visit(r, *visited);
    if (step != ScanStep::kNext) return step == ScanStep::kFail ? kFailed : kOk;
  }
  return kOk;
}

}  // namespace vernmark
