// The chooser's OK paths on a field of n players: adding, editing and
// deleting a player, a flight and a group, each the whole way the dialog
// takes it (the editor with its lists, the record, its id, the sort, the
// list refilled), and entering every player of a field one by one.
#include <cstdio>
#include <random>

#include "base/app_context.h"
#include "bench_fields.h"
#include "editing/player_import.h"
#include "editing/selection_controller.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::bench {
namespace {


// The name typed into the editor: one that sorts among the first entries,
// so that the sort moves most of the kind.
void TypeName(SelectionMode mode, TypingEditors& editors) {
  editors.firstName = "Alex";
  editors.lastName = "Baird";
  editors.name = mode == kSelectFlights ? "Flight 00001a" : "Group 00001a";
}

void ChooserChange(benchmark::State& state, SelectionMode mode, Change change,
                   Names names = Names::kCommon) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players, names);
  const std::int32_t listed = mode == kSelectPlayers ? players : FlightsFor(players);
  const std::int32_t expected = listed + (change == Change::kAdd      ? 1
                                          : change == Change::kDelete ? -1
                                                                      : 0);
  BenchList list;
  TypingEditors editors;
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    CurrentTournament().remembered.flightId = 0;
    CurrentTournament().remembered.groupId = 0;
    SelectionController chooser(mode, &list, list, editors, CurrentTournament().header);
    chooser.Open();
    list.Select(static_cast<int>(listed * 2 / 3));
    TypeName(mode, editors);
    Host().clear();
    timer.Start();
    MakeChange(chooser, change);
    timer.Stop(state);
    if (!CheckRun(state, static_cast<std::int32_t>(list.entries.size()) == expected,
                  "the list does not show the change")) {
      break;
    }
  }
}

void EnterAllPlayers(benchmark::State& state) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const std::int32_t flights = FlightsFor(players);
  const Bytes empty = StoredBytes(MakeEmptyField(flights, flights));
  const std::vector<std::string>& names = FieldNames(players);
  std::vector<std::string> entered(names.begin(), names.end());
  std::shuffle(entered.begin(), entered.end(), std::mt19937(7));
  BenchList list;
  TypingEditors editors;
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(empty);
    SelectionController chooser(kSelectPlayers, &list, list, editors, CurrentTournament().header);
    chooser.Open();
    Host().clear();
    timer.Start();
    for (const std::string& name : entered) {
      const std::size_t comma = name.find(", ");
      editors.lastName = name.substr(0, comma);
      editors.firstName = comma == std::string::npos ? "" : name.substr(comma + 2);
      chooser.New();
    }
    timer.Stop(state);
    if (!CheckRun(state, static_cast<std::int32_t>(list.entries.size()) == players,
                  "not every player was entered")) {
      break;
    }
  }
}

// A member list of n rows (the names of the field of n players, its groups
// and flights) imported into a tournament that has none of them yet; the
// rows in the field's name order or shuffled. Two members of one name would
// be one player and a duplicate, so in the field of common names each first
// name gets the member's number: the last names stay shared.
enum class RowOrder { kByName, kRandom };

void ImportRows(benchmark::State& state, Names names, RowOrder rowOrder) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const std::int32_t flights = FlightsFor(players);
  std::vector<std::string> rows;
  std::mt19937 random(11);
  int member = 0;
  for (const std::string& name : FieldNames(players, names)) {
    const std::size_t comma = name.find(", ");
    const std::string last = name.substr(0, comma);
    std::string first = comma == std::string::npos ? "" : name.substr(comma + 2);
    ++member;
    if (names == Names::kCommon) first += " " + std::to_string(member);
    char row[160];
    std::snprintf(row, sizeof row, "%s,%s,%s,%u,Group %05u,Flight %05u\n", first.c_str(),
                  last.c_str(), random() % 4 == 0 ? "F" : "M", static_cast<unsigned>(random() % 37),
                  static_cast<unsigned>(1 + random() % flights),
                  static_cast<unsigned>(1 + random() % flights));
    rows.push_back(row);
  }
  if (rowOrder == RowOrder::kRandom) std::shuffle(rows.begin(), rows.end(), std::mt19937(13));
  std::string csv = "First Name,Last Name,Gender,Handicap,Group,Flight\n";
  for (const std::string& row : rows) csv += row;
  const std::string path = App().moduleDirectory + "members.csv";
  WriteBytes(path, Bytes(csv.begin(), csv.end()));
  const Bytes empty = StoredBytes(MakeEmptyField(0, 0));
  int dialog = 0;
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(empty);
    Host().clear();
    timer.Start();
    PlayerImportPlan plan;
    bool wrote = false;
    const bool imported =
        PreparePlayerImport(&dialog, path, plan) == kOk &&
        ApplyPlayerImport(&dialog, plan, CurrentTournament().remembered, wrote) == kOk;
    timer.Stop(state);
    if (!CheckRun(state, imported && static_cast<std::int32_t>(plan.steps.size()) == players,
                  "not every row was imported")) {
      break;
    }
  }
  RemoveFile(path);
}

void ImportRowsByName(benchmark::State& state) {
  ImportRows(state, Names::kCommon, RowOrder::kByName);
}
void ImportRowsInRandomOrder(benchmark::State& state) {
  ImportRows(state, Names::kCommon, RowOrder::kRandom);
}
void ImportDistinctRowsInRandomOrder(benchmark::State& state) {
  ImportRows(state, Names::kDistinct, RowOrder::kRandom);
}

void PlayerAdd(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kAdd);
}
void PlayerEdit(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kEdit);
}
void PlayerDelete(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kDelete);
}
void FlightAdd(benchmark::State& state) {
  ChooserChange(state, kSelectFlights, Change::kAdd);
}
void FlightEdit(benchmark::State& state) {
  ChooserChange(state, kSelectFlights, Change::kEdit);
}
void FlightDelete(benchmark::State& state) {
  ChooserChange(state, kSelectFlights, Change::kDelete);
}
void GroupAdd(benchmark::State& state) {
  ChooserChange(state, kSelectGroups, Change::kAdd);
}
void GroupEdit(benchmark::State& state) {
  ChooserChange(state, kSelectGroups, Change::kEdit);
}
void GroupDelete(benchmark::State& state) {
  ChooserChange(state, kSelectGroups, Change::kDelete);
}
void DistinctPlayerAdd(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kAdd, Names::kDistinct);
}
void DistinctPlayerEdit(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kEdit, Names::kDistinct);
}
void DistinctPlayerDelete(benchmark::State& state) {
  ChooserChange(state, kSelectPlayers, Change::kDelete, Names::kDistinct);
}

}  // namespace

void RegisterEditingBenchmarks() {
  const std::pair<const char*, void (*)(benchmark::State&)> changes[] = {
      {"player add", PlayerAdd}, {"player edit", PlayerEdit}, {"player delete", PlayerDelete},
      {"flight add", FlightAdd}, {"flight edit", FlightEdit}, {"flight delete", FlightDelete},
      {"group add", GroupAdd},   {"group edit", GroupEdit},   {"group delete", GroupDelete},
      {"player add, distinct names", DistinctPlayerAdd},
      {"player edit, distinct names", DistinctPlayerEdit},
      {"player delete, distinct names", DistinctPlayerDelete},
  };
  for (const auto& [name, function] : changes) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
  // Entering a whole field takes long (10,000 players over a minute); it
  // runs once at each size.
  auto* entering = benchmark::RegisterBenchmark("enter all players", EnterAllPlayers);
  for (const std::int64_t n : kSizes) entering->Arg(n);
  entering->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

  const std::pair<const char*, void (*)(benchmark::State&)> imports[] = {
      {"import n CSV rows", ImportRowsByName},
      {"import n rows, random order", ImportRowsInRandomOrder},
      {"import n rows, distinct, random", ImportDistinctRowsInRandomOrder},
  };
  for (const auto& [name, function] : imports) {
    auto* importing = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) importing->Arg(n);
    importing->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
}

}  // namespace vernmark::bench
