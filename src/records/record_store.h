// One operation's way through a file of fixed-size records. Every
// operation on the working file and on a report's work file is written
// once against this interface; two forms carry it out:
//
// - record by record: each Count, Read and Write is the record layer's
//   FileRecs, FileRead or FileWrite at that moment, so debug and trace mode
//   show every box and trace line in the order the operation makes them;
// - a snapshot: the file read at once when the store is opened (or known
//   to be empty), Count, Read and Write served from memory, and Commit
//   writing back the records that changed, runs of neighbouring ones at
//   once. A write-back that fails puts back every record it wrote, so the
//   file holds each of its records once, as before.
//
// OpenRecordStore picks the form: the snapshot only while the quick forms
// are allowed (QuickFormsAllowed). Both forms give the same records, write
// the same bytes and show the same failure messages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/file_handle.h"
#include "records/record_file.h"

namespace vernmark {

class RecordStore {
 public:
  virtual ~RecordStore() = default;

  // The number of whole records.
  virtual Status Count(RecordCount& count) = 0;
  // Record n (1 is the first) in plain form; past the end, zero bytes.
  virtual Status Read(RecordNumber n, std::uint8_t* plain) = 0;
  // Record n becomes `plain`; past the end, the gap is filled with blank
  // records. The caller's bytes are left as they are.
  virtual Status Write(RecordNumber n, const std::uint8_t* plain) = 0;
  // Makes the file hold everything written so far (the snapshot's
  // write-back; record by record it already does).
  virtual Status Commit() = 0;
  // Record n has been removed from the file itself (FileDeleteRecord) and
  // the later records moved down: the snapshot follows it, unless it held
  // writes not yet committed, in which case it reads the file again at its
  // next use. Record by record there is nothing to do.
  virtual void FollowRemoval(RecordNumber n) = 0;
  // The snapshot's own bytes of record n (1 to Count), to be read in place
  // until the next Write, Commit or removal; null record by record, where
  // every record is read with Read.
  virtual const std::uint8_t* RecordBytes(RecordNumber n) const = 0;
  // True when every record is in memory (the snapshot): what an operation
  // may then work out in memory, and look up by an index of its own.
  virtual bool InMemory() const = 0;
};

// Which form a store takes.
enum class StoreForm {
  kByModes,         // the snapshot when QuickFormsAllowed(), else record by record
  kRecordByRecord,  // always record by record
  kSnapshot,        // always a snapshot (reads that show nothing in any mode)
};

// A store over an open file. The snapshot reads the file at once here:
// kFailed after the record layer's message, store left empty.
Status OpenRecordStore(FileHandle file, std::uint16_t recordSize, StoreForm form,
                       std::unique_ptr<RecordStore>& store);
// A store over a file just created empty (a report's work file): the
// snapshot starts with no record and reads nothing.
// expectedCount, when known, is how many records it will get, so that the
// snapshot makes room for them once.
std::unique_ptr<RecordStore> NewEmptyRecordStore(FileHandle file, std::uint16_t recordSize,
                                                 StoreForm form = StoreForm::kByModes,
                                                 RecordCount expectedCount = 0);

// A store of records in memory only, with no file (plain: records back to
// back, record 1 first): a report's lines kept in memory, or a snapshot of
// the working file handed to another thread. It reads and writes no file
// and shows no message, so it may be used on any thread.
std::unique_ptr<RecordStore> NewMemoryRecordStore(std::uint16_t recordSize,
                                                  std::vector<std::uint8_t> plain = {});

// Record n of the store into a record type with data() and kSize bytes.
template <typename Record>
Status ReadRecord(RecordStore& store, RecordNumber n, Record& record) {
  return store.Read(n, record.data());
}
template <typename Record>
Status WriteRecord(RecordStore& store, RecordNumber n, const Record& record) {
  return store.Write(n, record.data());
}

}  // namespace vernmark
