#include "reports/field_records.h"

#include "tournament/entity_records.h"
#include "tournament/working_file.h"

namespace vernmark {
namespace {

std::uint32_t KindAndId(char kind, std::uint16_t id) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(kind)) << 16 | id;
}

}  // namespace

Status FieldRecords::Open() {
  inMemory_ = QuickFormsAllowed();
  records_.clear();
  firstById_.clear();
  if (!inMemory_) return FileRecs(App().workingFile, kTournamentRecordSize, count_);
  if (ReadWorkingRecords(records_) != kOk) return kFailed;
  count_ = static_cast<RecordCount>(records_.size());
  for (std::size_t i = 1; i < records_.size(); ++i) {
    const char kind = records_[i].kind();
    if (kind != kGroupKind && kind != kFlightKind) continue;
    // Groups and flights keep their id at the same place.
    firstById_.emplace(KindAndId(kind, ConstFlightRecord(records_[i]).id()), i);
  }
  return kOk;
}

Status FieldRecords::FindById(char kind, std::uint16_t id, TournamentRecord& record) const {
  if (!inMemory_) {
    return kind == kGroupKind ? FindGroupById(id, record) : FindFlightById(id, record);
  }
  const auto found = firstById_.find(KindAndId(kind, id));
  if (found == firstById_.end()) {
    record.clear();
  } else {
    record = records_[found->second];
  }
  return kOk;
}

}  // namespace vernmark
