// The working file's records as a report's build goes through them, as
// often as it needs, over one working store (tournament/working_store.h):
// record by record in debug and trace mode (each read shown), else from
// one snapshot, where the groups and flights are found by id from an index
// instead of a scan; or over records in memory that the caller hands in.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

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

  // What a block of players goes by.
  enum class BlockField { kGender, kGroup, kFlight };

  // Calls visit(player) for the players whose field holds value, in record
  // order, until it asks to stop. Record by record a scan of every record,
  // as Scan; from a snapshot the players of each value are found once, in
  // one pass sorted by value, so that the blocks of a report together take
  // n log n steps and not one scan each.
  template <typename Visit>
  Status ScanBlock(BlockField field, std::uint16_t value, Visit visit) const {
    if (!store_->InMemory()) {
      return Scan([&](const TournamentRecord& record) {
        if (record.kind() != kPlayerKind || FieldValue(field, record) != value)
          return ScanStep::kNext;
        return visit(record);
      });
    }
    std::span<const RecordNumber> players;
    if (PlayersOf(field, value, players) != kOk) return kFailed;
    TournamentRecord copy;
    for (const RecordNumber r : players) {
      const std::uint8_t* bytes = store_->RecordBytes(r);
      if (bytes == nullptr && ReadRecord(*store_, r, copy) != kOk) return kFailed;
      const ScanStep step = visit(bytes ? *reinterpret_cast<const TournamentRecord*>(bytes) : copy);
      if (step != ScanStep::kNext) return step == ScanStep::kFail ? kFailed : kOk;
    }
    return kOk;
  }

 private:
  static std::uint16_t FieldValue(BlockField field, const TournamentRecord& record);
  // The players' record numbers sorted by the field's value, equal values
  // in record order, with the values beside them.
  struct Blocks {
    std::vector<std::uint16_t> values;
    std::vector<RecordNumber> players;
  };
  // The record numbers of the players whose field holds value, from a
  // snapshot; the field's blocks are made at its first use, in one pass.
  Status PlayersOf(BlockField field, std::uint16_t value,
                   std::span<const RecordNumber>& players) const;
  Status MakeBlocks(BlockField field) const;

  std::unique_ptr<RecordStore> store_;
  RecordCount count_ = 0;
  std::unordered_map<std::uint32_t, RecordNumber> firstById_;  // kind and id -> record
  mutable std::array<Blocks, 3> blocks_;                       // by BlockField
  mutable std::array<bool, 3> blocksMade_{};
};

}  // namespace vernmark
