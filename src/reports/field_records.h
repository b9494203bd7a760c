// The working file's records as a report's build goes through them, as
// often as it needs: record by record through the record file layer (each
// read shown in debug and trace mode), or, in the quick form (see
// QuickFormsAllowed), from one read of the whole file held in memory, with
// the groups and flights found by id from an index.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/app_context.h"
#include "records/record_file.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// What a visit of a scan asks for next.
enum class ScanStep {
  kNext,  // the next record
  kStop,  // no more records: the scan succeeds
  kFail,  // the visit failed (its message was shown): the scan fails
};

class FieldRecords {
 public:
  // Counts the working file's records (FileRecs); the quick form reads them
  // all. kFailed after the file layer's message.
  Status Open();

  // Calls visit(record) for records 2 to the last, in record order, until
  // it asks to stop. kFailed after a failed read or visit.
  template <typename Visit>
  Status Scan(Visit visit) const {
    if (inMemory_) {
      for (std::size_t i = 1; i < records_.size(); ++i) {
        const ScanStep step = visit(static_cast<const TournamentRecord&>(records_[i]));
        if (step != ScanStep::kNext) return step == ScanStep::kFail ? kFailed : kOk;
      }
      return kOk;
    }
    TournamentRecord record;
    for (RecordNumber r = 2; r <= count_; ++r) {
      if (FileRead(App().workingFile, record.data(), kTournamentRecordSize, r) != kOk) {
        return kFailed;
      }
      const ScanStep step = visit(static_cast<const TournamentRecord&>(record));
      if (step != ScanStep::kNext) return step == ScanStep::kFail ? kFailed : kOk;
    }
    return kOk;
  }

  // The first group or flight (kind '4' or '2') holding that id, or 318
  // zero bytes when there is none: FindGroupById or FindFlightById.
  Status FindById(char kind, std::uint16_t id, TournamentRecord& record) const;

 private:
  bool inMemory_ = false;
  RecordCount count_ = 0;
  std::vector<TournamentRecord> records_;                     // record 1 first
  std::unordered_map<std::uint32_t, std::size_t> firstById_;  // kind and id -> index
};

}  // namespace vernmark
