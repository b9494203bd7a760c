// The working file's records as a report's build goes through them, as
// often as it needs, over one working store (tournament/working_store.h):
// record by record in debug and trace mode (each read shown), else from
// one snapshot, where the groups and flights are found by id from an index
// instead of a scan; or over records in memory that the caller hands in.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "records/record_store.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {

class FieldRecords {
 public:
  // Opens the working store and counts its records (FileRecs). kFailed
  // after the file layer's message.
  Status Open();
  // The same over records the caller hands in (a snapshot of the working
  // file in memory, record 1 the header).
  Status Open(std::unique_ptr<RecordStore> store);

  // Calls visit(record) for records 2 to the last, in record order, until
  // it asks to stop. kFailed after a failed read or visit.
  template <typename Visit>
  Status Scan(Visit visit) const {
    return ScanEntityRecords(*store_, count_, [&](RecordNumber, const TournamentRecord& record) {
      return visit(record);
    });
  }

  // The first group or flight (kind '4' or '2') holding that id, or 318
  // zero bytes when there is none.
  Status FindById(char kind, std::uint16_t id, TournamentRecord& record) const;

 private:
  std::unique_ptr<RecordStore> store_;
  RecordCount count_ = 0;
  std::unordered_map<std::uint32_t, RecordNumber> firstById_;  // kind and id -> record
};

}  // namespace vernmark
