// A tournament file of any bytes, loaded as the Load command loads it, and
// then used as the program uses a loaded tournament: counted, listed kind by
// kind, looked up by id and ordinal, scored, sorted, compared with its file
// and saved again.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "scoring/score_computation.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"

namespace {

using namespace vernmark;

void UseRecordsOfKind(char kind, std::int32_t count) {
  for (std::int32_t ordinal = 1; ordinal <= count + 1 && ordinal <= 64; ++ordinal) {
    RecordNumber recordNumber = 0;
    TournamentRecord record;
    if (FindNthRecord(kind, static_cast<std::uint16_t>(ordinal), recordNumber, record) != kOk) {
      return;
    }
    std::uint16_t id = 0;
    std::uint16_t back = 0;
    (void)IdOfNth(kind, static_cast<std::uint16_t>(ordinal), id);
    (void)OrdinalOfId(kind, id, back);
    if (kind != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    TournamentRecord found;
    (void)FindFlightById(player.flightId(), found);
    (void)FindGroupById(player.groupId(), found);
    PlayerDisplayName(player);
    ComputePlayerResult(ConstHeaderRecord(CurrentTournament().header), player);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PrepareRun();
  const std::string path = fuzz::DataPath("VRNT0000.DAT");
  fuzz::WriteBytes(path, data, size);
  if (LoadTournament(path) == kOk && CountRecords() == kOk) {
    const RecordCounts counts = Counts();
    UseRecordsOfKind(kFlightKind, counts.flights);
    UseRecordsOfKind(kGroupKind, counts.groups);
    UseRecordsOfKind(kPlayerKind, counts.players);
    std::uint16_t id = 0;
    (void)NextFreeId(kPlayerKind, id);
    (void)SortFlights();
    (void)SortGroups();
    (void)SortPlayers();
    ChangesNotSaved();
    std::uint16_t isNew = 0;
    (void)SaveTournament(isNew);
  }
  ListSavedTournaments();
  fuzz::FinishRun();
  return 0;
}
