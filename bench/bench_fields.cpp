/*
 * Generates benchmark fields on first request and hands out references into one cache, keyed by
 * player count and name style. The saved-tournament catalogue is kept on disk instead: a counter
 * remembers how many files exist, so changing the size writes or removes just the difference. Its
 * functions take the data directory from the context, so a program directory must be set up before
 * they run.
 */
#include "bench_fields.h"

#include <filesystem>
#include <map>

#include "base/app_context.h"
#include "tournament/tournament_record.h"

namespace vernmark::bench {
namespace {

struct Field {
  Bytes bytes;
  Bytes chosen;
  std::vector<std::string> names;
};

const Field& FieldOf(std::int32_t players, Names names = Names::kCommon) {
  // Map nodes stay put when later fields are added, so references handed out earlier remain valid.
  static std::map<std::pair<std::int32_t, Names>, Field> fields;
  auto found = fields.find({players, names});
  if (found != fields.end()) return found->second;
  const std::int32_t flights = FlightsFor(players);
  Field field;
  const std::vector<TournamentRecord> records = MakeField(players, flights, flights, false, names);
  field.bytes = StoredBytes(records);
  // The generator is seeded by the player count, so this second field differs from the first only
  // in the report flag.
  field.chosen = StoredBytes(MakeField(players, flights, flights, true, names));
  for (const TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind) field.names.push_back(NameOf(record));
  }
  return fields.emplace(std::pair(players, names), std::move(field)).first->second;
}

// -1 means the directory has not been emptied yet; 0 means emptied with no tournaments.
std::int32_t catalogueSize = -1;

}  // namespace

const Bytes& FieldBytes(std::int32_t players, Names names) {
  return FieldOf(players, names).bytes;
}

const Bytes& ChosenFieldBytes(std::int32_t players) {
  return FieldOf(players).chosen;
}

const std::vector<std::string>& FieldNames(std::int32_t players, Names names) {
  return FieldOf(players, names).names;
}

void ProvideCatalogue(std::int32_t count) {
  const std::string data = App().dataDirectory;
  if (catalogueSize < 0) {
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      std::filesystem::remove(entry.path());
    }
    catalogueSize = 0;
  }
  RemoveFile(data + "VRNMISC.DAT");
  // At most one of the two loops runs: going from 200 to 2000 writes numbers 200 to 1999, and
  // going back removes them.
  for (std::int32_t number = catalogueSize; number < count; ++number) {
    WriteSavedTournament(number, "Saved Tournament " + std::to_string(number));
  }
  for (std::int32_t number = count; number < catalogueSize; ++number) {
    RemoveFile(data + TournamentFileName(number));
  }
  catalogueSize = count;
}

std::vector<std::string> CataloguePaths(std::int32_t count) {
  std::vector<std::string> paths;
  for (std::int32_t number = 0; number < count; ++number) {
    paths.push_back(App().dataDirectory + TournamentFileName(number));
  }
  return paths;
}

bool CheckRun(benchmark::State& state, bool ok, const char* what) {
  // A failure box is reported ahead of the caller's text because it names the cause.
  if (!Host().failure().empty()) {
    state.SkipWithError(Host().failure().c_str());
    return false;
  }
  if (!ok) {
    state.SkipWithError(what);
    return false;
  }
  return true;
}

}  // namespace vernmark::bench
