#include "reports/player_list_build.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/app_context.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr RecordNumber kFirstEntityRecord = 2;

Status ReadWorkingRecord(TournamentRecord& record, RecordNumber r) {
  return FileRead(App().workingFile, record.data(), kTournamentRecordSize, r);
}

// Every line goes through here: the widths grow to its texts, and it is
// written at the next line number.
class ListLineWriter {
 public:
  ListLineWriter(FileHandle workFile, PlayerListWidths& widths)
      : workFile_(workFile), widths_(widths) {}

  bool anyWritten() const { return next_ > 1; }

  Status Write(const PlayerListLine& line) {
    for (std::size_t f = 0; f < kListFieldCount; ++f) {
      widths_[f] =
          std::max<std::uint16_t>(widths_[f], static_cast<std::uint16_t>(line.field(f).size()));
    }
    return WriteLine(workFile_, line, next_++);
  }
  Status Centred(std::size_t field, const std::string& text) {
    PlayerListLine line;
    line.setCentred(true);
    line.setField(field, text);
    return Write(line);
  }
  Status Blank() { return Centred(kListPlayerName, ""); }

 private:
  FileHandle workFile_;
  PlayerListWidths& widths_;
  RecordNumber next_ = 1;
};

// The group or flight of the player before, looked up again only when the
// id changes. An id that matches no record gives an empty one.
class RememberedRecord {
 public:
  explicit RememberedRecord(char kind) : kind_(kind) {}
  Status Find(std::uint16_t id, TournamentRecord*& found) {
    if (ConstFlightRecord(record_).id() != id || record_.kind() != kind_) {
      const Status status =
          kind_ == kGroupKind ? FindGroupById(id, record_) : FindFlightById(id, record_);
      if (status != kOk) return kFailed;
    }
    found = &record_;
    return kOk;
  }

 private:
  char kind_;
  TournamentRecord record_;
};

class PlayerListBuilder {
 public:
  PlayerListBuilder(const PlayerListOptions& options, FileHandle workFile, PlayerListBuild& build)
      : options_(options), build_(build), writer_(workFile, build.widths) {}

  Status Run() {
    if (FileRecs(App().workingFile, kTournamentRecordSize, recordCount_) != kOk) return kFailed;
    if (options_.sortOrder == kListAlphabetically) return PlayerPass(0);
    if (CountUnassigned() != kOk) return kFailed;
    const char kind = options_.sortOrder == kListByGroup ? kGroupKind : kFlightKind;
    TournamentRecord block;
    for (RecordNumber k = kFirstEntityRecord; k <= recordCount_; ++k) {
      if (ReadWorkingRecord(block, k) != kOk) return kFailed;
      if (block.kind() != kind) continue;
      const Status heading =
          kind == kGroupKind ? GroupHeading(ConstGroupRecord(block)) : FlightHeading(block);
      if (heading != kOk) return kFailed;
      if (PlayerPass(ConstFlightRecord(block).id()) != kOk) return kFailed;
    }
    return kOk;
  }

 private:
  Status CountUnassigned() {
    TournamentRecord record;
    for (RecordNumber r = kFirstEntityRecord; r <= recordCount_; ++r) {
      if (ReadWorkingRecord(record, r) != kOk) return kFailed;
      if (record.kind() != kPlayerKind) continue;
      const ConstPlayerRecord player(record);
      const std::uint16_t id =
          options_.sortOrder == kListByGroup ? player.groupId() : player.flightId();
      if (id == 0) ++build_.unassigned;
    }
    return kOk;
  }

  Status GroupHeading(ConstGroupRecord group) {
    if (writer_.anyWritten() && writer_.Blank() != kOk) return kFailed;
    if (writer_.Centred(kListGroupName, group.name()) != kOk) return kFailed;
    if (options_.includeGroupDetail) {
      const std::pair<std::size_t, std::string> details[] = {
          {kListStartingHole, group.startingHole()},
          {kListTeeTime, group.teeTime()},
          {kListGroupOtherInfo, group.otherInfo()},
      };
      for (const auto& [field, text] : details) {
        if (!text.empty() && writer_.Centred(field, text) != kOk) return kFailed;
      }
    }
    return writer_.Blank();
  }

  Status FlightHeading(const TournamentRecord& record) {
    const ConstFlightRecord flight(record);
    if (writer_.anyWritten() && writer_.Blank() != kOk) return kFailed;
    if (writer_.Centred(kListFlightName, flight.name()) != kOk) return kFailed;
    if (options_.includeFlightDetail && !flight.otherInfo().empty() &&
        writer_.Centred(kListFlightOtherInfo, flight.otherInfo()) != kOk)
      return kFailed;
    return writer_.Blank();
  }

  bool Belongs(ConstPlayerRecord player, std::uint16_t blockId) const {
    switch (options_.sortOrder) {
      case kListByGroup:
        return player.groupId() == blockId;
      case kListByFlight:
        return player.flightId() == blockId;
      default:
        return true;
    }
  }

  Status PlayerPass(std::uint16_t blockId) {
    TournamentRecord record;
    for (RecordNumber r = kFirstEntityRecord; r <= recordCount_; ++r) {
      if (ReadWorkingRecord(record, r) != kOk) return kFailed;
      if (record.kind() != kPlayerKind) continue;
      const ConstPlayerRecord player(record);
      if (!Belongs(player, blockId)) continue;
      if (PlayerLine(player) != kOk) return kFailed;
    }
    return kOk;
  }

  Status PlayerLine(ConstPlayerRecord player) {
    PlayerListLine line;
    line.setCentred(false);
    line.setField(kListPlayerName, PlayerDisplayName(player));
    TournamentRecord* found = nullptr;
    if (options_.sortOrder != kListByGroup && player.groupId() != 0) {
      if (group_.Find(player.groupId(), found) != kOk) return kFailed;
      const ConstGroupRecord group(*found);
      line.setField(kListGroupName, group.name());
      if (options_.includeGroupDetail) {
        line.setField(kListStartingHole, group.startingHole());
        line.setField(kListTeeTime, group.teeTime());
        line.setField(kListGroupOtherInfo, group.otherInfo());
      }
    }
    if (options_.sortOrder != kListByFlight && player.flightId() != 0) {
      if (flight_.Find(player.flightId(), found) != kOk) return kFailed;
      const ConstFlightRecord flight(*found);
      line.setField(kListFlightName, flight.name());
      if (options_.includeFlightDetail) line.setField(kListFlightOtherInfo, flight.otherInfo());
    }
    return writer_.Write(line);
  }

  const PlayerListOptions& options_;
  PlayerListBuild& build_;
  ListLineWriter writer_;
  RecordCount recordCount_ = 0;
  RememberedRecord group_{kGroupKind};
  RememberedRecord flight_{kFlightKind};
};

}  // namespace

Status BuildPlayerList(const PlayerListOptions& options, FileHandle workFile,
                       PlayerListBuild& build) {
  build = PlayerListBuild{};
  return PlayerListBuilder(options, workFile, build).Run();
}

}  // namespace vernmark
