#include "editing/draw_field.h"

#include <algorithm>
#include <unordered_set>

#include "editing/start_order.h"
#include "scoring/playing_handicap.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {

std::optional<std::int32_t> DrawHandicap(ConstHeaderRecord header, ConstPlayerRecord player) {
  const PlayingHandicapOutcome playing = PlayingHandicapOf(header, player);
  if (playing.playingHandicap) return playing.playingHandicap;
  if (player.handicap() != 0) return player.handicap();
  return std::nullopt;
}

namespace {

struct NamedFlight {
  std::uint16_t id;
  std::string name;
};

void AddToField(ConstHeaderRecord header, RecordNumber r, const TournamentRecord& record,
                DrawField& field, std::vector<NamedFlight>& flights) {
  switch (record.kind()) {
    case kPlayerKind: {
      const ConstPlayerRecord player(record);
      field.players.push_back({r, PlayerDisplayName(player), player.flightId(), player.groupId(),
                               DrawHandicap(header, player), std::nullopt});
      break;
    }
    case kGroupKind: {
      const ConstGroupRecord group(record);
      field.groups.push_back({r, group.id(), group.name(), group.startingHole(), group.teeTime()});
      break;
    }
    case kFlightKind: {
      const ConstFlightRecord flight(record);
      flights.push_back({flight.id(), flight.name()});
      break;
    }
    default:
      break;
  }
}

void FinishField(DrawField& field, std::vector<NamedFlight>& flights) {
  std::unordered_set<std::uint16_t> groupIds;
  for (const ExistingGroup& group : field.groups) groupIds.insert(group.id);
  for (DrawPlayer& player : field.players) {
    if (player.groupId != 0 && groupIds.count(player.groupId) == 0) player.groupId = 0;
  }
  std::stable_sort(field.groups.begin(), field.groups.end(),
                   [](const ExistingGroup& a, const ExistingGroup& b) {
                     return StartsBefore({a.teeTime, a.startingHole}, {b.teeTime, b.startingHole});
                   });
  std::stable_sort(flights.begin(), flights.end(), [](const NamedFlight& a, const NamedFlight& b) {
    return CompareNames(a.name, b.name) < 0;
  });
  for (const NamedFlight& flight : flights) field.flights.push_back(flight.id);
}

}  // namespace

Status ReadDrawField(ConstHeaderRecord header, DrawField& field) {
  field = DrawField{};
  field.par = header.par();
  std::vector<NamedFlight> flights;
  const Status scanned = WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& record) {
      AddToField(header, r, record, field, flights);
      return ScanStep::kNext;
    });
  });
  if (scanned != kOk) return kFailed;
  FinishField(field, flights);
  return kOk;
}

DrawField DrawFieldOf(ConstHeaderRecord header, const std::vector<TournamentRecord>& records) {
  DrawField field;
  field.par = header.par();
  std::vector<NamedFlight> flights;
  for (std::size_t i = 0; i < records.size(); ++i)
    AddToField(header, static_cast<RecordNumber>(i) + kFirstEntityRecord, records[i], field,
               flights);
  FinishField(field, flights);
  return field;
}

}  // namespace vernmark
