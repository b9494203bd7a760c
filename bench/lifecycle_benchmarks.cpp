// The tournament commands at scale: a first save and a copy of a club field
// (200 players) with n tournaments in DATA, the Load list of n saved
// tournaments, and the start of the program with a remembered tournament of
// n players, up to the tournament shown in the main window.
#include <filesystem>

#include "app/start_up.h"
#include "base/app_context.h"
#include "bench_fields.h"
#include "records/misc_file.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/system_password.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::bench {
namespace {

constexpr std::int32_t kClubField = 200;

// n tournaments once the new one is saved: n - 1 are there before it, so
// that at 10,000 the last free number is the one taken.
std::int32_t SavedBefore(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0)) - 1;
}

void FirstSave(benchmark::State& state) {
  const std::int32_t saved = SavedBefore(state);
  ProvideCatalogue(saved);
  const std::string created = App().dataDirectory + TournamentFileName(saved);
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(FieldBytes(kClubField));
    CurrentTournament().tournamentFileName.clear();
    Host().clear();
    timer.Start();
    SaveTournamentCommand();
    timer.Stop(state);
    const bool done = CurrentTournament().tournamentFileName == created;
    RemoveFile(created);
    if (!CheckRun(state, done, "the tournament was not saved as the next number")) break;
  }
  CurrentTournament().tournamentFileName.clear();
}

void CopyCommand(benchmark::State& state) {
  const std::int32_t saved = SavedBefore(state);
  ProvideCatalogue(saved);
  const std::string created = App().dataDirectory + TournamentFileName(saved);
  int dialog = 0;
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(FieldBytes(kClubField));
    CurrentTournament().tournamentFileName.clear();
    const TournamentRecord copyBuffer = CurrentTournament().header;
    Host().clear();
    timer.Start();
    const Status copied = CopyTournament(&dialog, copyBuffer, "Bench Copy");
    timer.Stop(state);
    const bool done = copied == kOk && std::filesystem::exists(created);
    RemoveFile(created);
    if (!CheckRun(state, done, "the copy was not made")) break;
  }
}

void LoadList(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  ProvideCatalogue(count);
  IterationTimer timer;
  for (auto _ : state) {
    Host().clear();
    timer.Start();
    const std::vector<SavedTournament> list = ListSavedTournaments();
    timer.Stop(state);
    if (!CheckRun(state, static_cast<std::int32_t>(list.size()) == count, "the list is short")) {
      break;
    }
  }
}

// Start-up runs in a program directory of its own, whose DATA holds the
// field as VRNT0000.DAT and a misc file that remembers it.
void StartUpWithField(benchmark::State& state) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const std::string benchDirectory = App().moduleDirectory;
  const std::string module = benchDirectory + "startup/";
  std::filesystem::create_directories(module + "DATA");
  std::filesystem::create_directories(module + "TEMP");
  App().dataDirectory = module + "DATA/";
  WriteBytes(App().dataDirectory + "VRNT0000.DAT", FieldBytes(players));
  MiscRecord remembered = PreviousTournamentRecord("VRNT0000.DAT");
  (void)WriteMiscRecord(remembered, kPreviousTournamentRecord);

  int mainWindow = 0;
  StartUpRequest request;
  request.moduleDirectory = module;
  request.mainWindow = &mainWindow;
  StartUpDialogs dialogs;
  dialogs.enterPassword = [] {
    return OpenPasswordGate().state == PasswordGate::State::kOpen ? 0 : -1;
  };
  dialogs.cleanUpTemporaryFiles = [] { return static_cast<int>(kIdNo); };
  IterationTimer timer;
  for (auto _ : state) {
    Host().clear();
    timer.Start();
    const bool started = StartUp(request, dialogs);
    timer.Stop(state);
    const bool shown = started && Counts().players == players;
    (void)CloseWorkingFileForExit();
    RemoveFile(App().workingFileName);
    if (!CheckRun(state, shown, "the tournament was not shown")) break;
  }
  std::filesystem::remove_all(module);
  // Back to the directories of the other benchmarks.
  AppContext& app = App();
  app.moduleDirectory = benchDirectory;
  app.dataDirectory = benchDirectory + "DATA/";
  app.tempDirectory = benchDirectory + "TEMP/";
  app.workingFileName = app.tempDirectory + "00000000.TMP";
  app.workingFile = kNoFile;
  CurrentTournament().tournamentFileName.clear();
  app.mainWindow = nullptr;
}

}  // namespace

void RegisterCatalogueBenchmarks() {
  const std::pair<const char*, void (*)(benchmark::State&)> commands[] = {
      {"first save, n tournaments", FirstSave},
      {"copy, n tournaments", CopyCommand},
      {"load list, n tournaments", LoadList},
      {"start-up with n players", StartUpWithField},
  };
  // These depend most on the system's file operations, whose times vary
  // most from one run to the next: their median is taken of more runs.
  for (const auto& [name, function] : commands) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(9);
  }
}

}  // namespace vernmark::bench
