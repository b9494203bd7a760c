#include "reports/field_records.h"

#include <algorithm>
#include <utility>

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
  blocksMade_ = {};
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

std::uint16_t FieldRecords::FieldValue(BlockField field, const TournamentRecord& record) {
  const ConstPlayerRecord player(record);
  switch (field) {
    case BlockField::kGender:
      return player.gender();
    case BlockField::kGroup:
      return player.groupId();
    default:
      return player.flightId();
  }
}

Status FieldRecords::PlayersOf(BlockField field, std::uint16_t value,
                               std::span<const RecordNumber>& players) const {
  const auto k = static_cast<std::size_t>(field);
  if (!blocksMade_[k] && MakeBlocks(field) != kOk) return kFailed;
  const Blocks& blocks = blocks_[k];
  const auto [first, last] = std::equal_range(blocks.values.begin(), blocks.values.end(), value);
  players = std::span<const RecordNumber>(blocks.players)
                .subspan(static_cast<std::size_t>(first - blocks.values.begin()),
                         static_cast<std::size_t>(last - first));
  return kOk;
}

Status FieldRecords::MakeBlocks(BlockField field) const {
  const auto k = static_cast<std::size_t>(field);
  std::vector<std::pair<std::uint16_t, RecordNumber>> byValue;
  const Status scanned =
      ScanEntityRecords(*store_, count_, [&](RecordNumber r, const TournamentRecord& record) {
        if (record.kind() == kPlayerKind) byValue.emplace_back(FieldValue(field, record), r);
        return ScanStep::kNext;
      });
  if (scanned != kOk) return kFailed;
  std::stable_sort(byValue.begin(), byValue.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Blocks& blocks = blocks_[k];
  blocks.values.clear();
  blocks.players.clear();
  for (const auto& [value, r] : byValue) {
    blocks.values.push_back(value);
    blocks.players.push_back(r);
  }
  blocksMade_[k] = true;
  return kOk;
}

}  // namespace vernmark
