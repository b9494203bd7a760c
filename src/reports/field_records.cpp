#include "reports/field_records.h"

#include "tournament/entity_records.h"

namespace vernmark {
namespace {

std::uint32_t KindAndId(char kind, std::uint16_t id) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(kind)) << 16 | id;
}

}  // namespace

Status FieldRecords::Open() {
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store) != kOk) return kFailed;
  return Open(std::move(store));
}

Status FieldRecords::Open(std::unique_ptr<RecordStore> store) {
  firstById_.clear();
  store_ = std::move(store);
  if (store_->Count(count_) != kOk) return kFailed;
  if (!store_->InMemory()) return kOk;
  return ScanEntityRecords(*store_, count_, [&](RecordNumber r, const TournamentRecord& record) {
    const char kind = record.kind();
    // Groups and flights keep their id at the same place.
    if (kind == kGroupKind || kind == kFlightKind) {
      firstById_.emplace(KindAndId(kind, ConstFlightRecord(record).id()), r);
    }
    return ScanStep::kNext;
  });
}

Status FieldRecords::FindById(char kind, std::uint16_t id, TournamentRecord& record) const {
  if (!store_->InMemory()) return vernmark::FindById(*store_, kind, id, record);
  const auto found = firstById_.find(KindAndId(kind, id));
  if (found == firstById_.end()) {
    record.clear();
    return kOk;
  }
  return ReadRecord(*store_, found->second, record);
}

}  // namespace vernmark
