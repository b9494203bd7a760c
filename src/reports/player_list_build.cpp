#include "reports/player_list_build.h"

#include <algorithm>
#include <string>
#include <utility>

#include "reports/field_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// Every line goes through here: the widths grow to its texts, and it is
// written at the next line number.
class ListLineWriter {
 public:
  ListLineWriter(FileHandle workFile, PlayerListWidths& widths, ColumnTexts& texts)
      : sink_(workFile), widths_(widths), texts_(texts) {}

  bool anyWritten() const { return sink_.written() > 0; }

  Status Write(const PlayerListLine& line) {
    for (std::size_t f = 0; f < kListFieldCount; ++f) {
      widths_[f] =
          std::max<std::uint16_t>(widths_[f], static_cast<std::uint16_t>(line.field(f).size()));
      if (!line.centred()) texts_.Add(f, line.field(f));
    }
    return sink_.Put(line);
  }
  // Writes what the quick form keeps in memory.
  Status Finish() { return sink_.Finish(); }
  Status Centred(std::size_t field, const std::string& text) {
    PlayerListLine line;
    line.setCentred(true);
    line.setField(field, text);
    return Write(line);
  }
  Status Blank() { return Centred(kListPlayerName, ""); }

 private:
  LineSink<PlayerListLine> sink_;
  PlayerListWidths& widths_;
  ColumnTexts& texts_;
};

// The group or flight of the player before, looked up again only when the
// id changes. An id that matches no record gives an empty one.
class RememberedRecord {
 public:
  RememberedRecord(const FieldRecords& field, char kind) : field_(field), kind_(kind) {}
  Status Find(std::uint16_t id, TournamentRecord*& found) {
    if (ConstFlightRecord(record_).id() != id || record_.kind() != kind_) {
      if (field_.FindById(kind_, id, record_) != kOk) return kFailed;
    }
    found = &record_;
    return kOk;
  }

 private:
  const FieldRecords& field_;
  char kind_;
  TournamentRecord record_;
};

class PlayerListBuilder {
 public:
  PlayerListBuilder(const PlayerListOptions& options, FileHandle workFile, PlayerListBuild& build)
      : options_(options), build_(build), writer_(workFile, build.widths, build.texts) {}

  Status Run() {
    if (field_.Open() != kOk) return kFailed;
    if (Lines() != kOk) return kFailed;
    return writer_.Finish();
  }

 private:
  Status Lines() {
    if (options_.sortOrder == kListAlphabetically) return PlayerPass(0);
    if (CountUnassigned() != kOk) return kFailed;
    const char kind = options_.sortOrder == kListByGroup ? kGroupKind : kFlightKind;
    return field_.Scan([&](const TournamentRecord& block) {
      if (block.kind() != kind) return ScanStep::kNext;
      const Status heading =
          kind == kGroupKind ? GroupHeading(ConstGroupRecord(block)) : FlightHeading(block);
      if (heading != kOk) return ScanStep::kFail;
      return PlayerPass(ConstFlightRecord(block).id()) == kOk ? ScanStep::kNext : ScanStep::kFail;
    });
  }

  Status CountUnassigned() {
    return field_.Scan([&](const TournamentRecord& record) {
      if (record.kind() != kPlayerKind) return ScanStep::kNext;
      const ConstPlayerRecord player(record);
      const std::uint16_t id =
          options_.sortOrder == kListByGroup ? player.groupId() : player.flightId();
      if (id == 0) ++build_.unassigned;
      return ScanStep::kNext;
    });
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

  // The lines of the players of a group or flight (alphabetically: of
  // every player).
  Status PlayerPass(std::uint16_t blockId) {
    auto line = [&](const TournamentRecord& record) {
      return PlayerLine(ConstPlayerRecord(record)) == kOk ? ScanStep::kNext : ScanStep::kFail;
    };
    if (options_.sortOrder == kListByGroup)
      return field_.ScanBlock(FieldRecords::BlockField::kGroup, blockId, line);
    if (options_.sortOrder == kListByFlight)
      return field_.ScanBlock(FieldRecords::BlockField::kFlight, blockId, line);
    return field_.Scan([&](const TournamentRecord& record) {
      return record.kind() == kPlayerKind ? line(record) : ScanStep::kNext;
    });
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
  FieldRecords field_;
  RememberedRecord group_{field_, kGroupKind};
  RememberedRecord flight_{field_, kFlightKind};
};

}  // namespace

Status BuildPlayerList(const PlayerListOptions& options, FileHandle workFile,
                       PlayerListBuild& build) {
  build = PlayerListBuild{};
  return PlayerListBuilder(options, workFile, build).Run();
}

}  // namespace vernmark
