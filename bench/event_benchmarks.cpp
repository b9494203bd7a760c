// Events of several rounds over the saved tournaments: the event scores of
// 4 rounds of n players as their preview builds them (rounds 1 to 3 saved,
// round 4 open in the working file in place of its saved file); the order
// of merit over n saved tournaments of 200 players, each dated in the
// season; and New Round after round 3 of n players, from its checks to the
// new round's file made (the event so far read, the cut of the top half
// and ties, the draw with the leaders last, the file written).
#include <filesystem>
#include <map>

#include "base/app_context.h"
#include "bench_fields.h"
#include "editing/new_round.h"
#include "editing/random_source.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "table_reporter.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_record.h"

namespace vernmark::bench {
namespace {

constexpr const char* kEventName = "Club Championship";

std::int32_t Count(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0));
}

// A round of a field of n players with distinct names, each with a member
// number of its own, so that every round has the same players; round 0 is
// a tournament on its own. The scores differ from round to round.
std::vector<TournamentRecord> RoundRecords(std::int32_t players, std::uint16_t round,
                                           const std::string& event, std::uint32_t date) {
  std::vector<TournamentRecord> records =
      MakeField(players, FlightsFor(players), FlightsFor(players), false, Names::kDistinct);
  const HeaderRecord header(records.front());
  header.setEventName(event);
  header.setRoundNumber(round);
  header.setPlayDate(date);
  header.setTournamentName(round == 0 ? "Medal " + std::to_string(date)
                                      : event + " Day " + std::to_string(round));
  std::int32_t k = 0;
  for (TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const PlayerRecord player(record);
    player.setMemberNumber(std::to_string(k + 1));
    HoleArray scores = player.scores();
    const std::size_t hole = static_cast<std::size_t>((k + round) % kHoleCount);
    scores[hole] = static_cast<std::uint16_t>(3 + (k * 7 + round * 3) % 4);
    player.setScores(scores);
    ++k;
  }
  return records;
}

// The saved tournament files of DATA: none left from another benchmark.
void ClearData() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(App().dataDirectory, ignored)) {
    if (entry.path().filename().string().rfind(kTournamentFilePrefix, 0) == 0)
      std::filesystem::remove(entry.path(), ignored);
  }
}

// Rounds 1 to `rounds` of the event saved as VRNT0001.DAT, ...; the last
// one also in the working file, open, as its file.
const Bytes& SaveEvent(std::int32_t players, std::uint16_t rounds) {
  ClearData();
  Bytes last;
  for (std::uint16_t round = 1; round <= rounds; ++round) {
    last = StoredBytes(RoundRecords(players, round, kEventName, 20250613 + round));
    WriteBytes(TournamentFilePath(round), last);
  }
  static std::map<std::pair<std::int32_t, std::uint16_t>, Bytes> open;
  return open[{players, rounds}] = last;
}

void OpenLastRound(const Bytes& bytes, std::uint16_t round) {
  ResetWorkingFile(bytes);
  // The form shows the tournament as it is, so that reading it changes nothing.
  const ConstHeaderRecord header(CurrentTournament().header);
  Display().name = header.tournamentName();
  Display().method = header.scoringMethod();
  CurrentTournament().tournamentFileName = TournamentFilePath(round);
  CurrentTournament().knownTournamentFile = TournamentFilePath(round);
}

void EventScores(benchmark::State& state) {
  const Bytes& open = SaveEvent(Count(state), 4);
  IterationTimer timer;
  for (auto _ : state) {
    OpenLastRound(open, 4);
    EventScoresReport report;
    report.SetEvent(kEventName, &CurrentTournament());
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    timer.Start();
    preview.Build();
    timer.Stop(state);
    const bool built = preview.state().lineCount == Count(state) && report.roundCount() == 4;
    preview.Close();
    if (!CheckRun(state, built, "the event scores have not a line for each player")) break;
  }
}

void OrderOfMerit(benchmark::State& state) {
  ClearData();
  const std::int32_t tournaments = Count(state);
  for (std::int32_t t = 0; t < tournaments; ++t) {
    const std::uint32_t date = 20250101 + static_cast<std::uint32_t>(t / 28 * 100 + t % 28);
    WriteBytes(TournamentFilePath(t + 1), StoredBytes(RoundRecords(200, 0, "", date)));
  }
  const Bytes open = StoredBytes(RoundRecords(200, 0, "", 20251231));
  IterationTimer timer;
  for (auto _ : state) {
    OpenLastRound(open, 0);
    CurrentTournament().tournamentFileName.clear();  // never saved: one more tournament
    // The preview takes the options the dialog chose.
    RememberedMeritOptions() = {.from = 20250101, .to = 20251231, .best = 8};
    MeritReport report;
    report.UseOpenTournament(&CurrentTournament());
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    timer.Start();
    preview.Build();
    timer.Stop(state);
    const bool built = preview.state().lineCount == 200;
    preview.Close();
    if (!CheckRun(state, built, "the order of merit has not a line for each player")) break;
  }
}

void MakeNewRound(benchmark::State& state) {
  const Bytes& open = SaveEvent(Count(state), 3);
  IterationTimer timer;
  SeededRandomSource random(7);
  for (auto _ : state) {
    OpenLastRound(open, 3);
    std::filesystem::remove(TournamentFilePath(0));
    Host().clear();
    timer.Start();
    NewRoundStart start;
    bool made = PrepareNewRound(CurrentTournament(), start);
    NewRoundChoice choice;
    choice.tournamentName = start.offeredName;
    choice.cut = {CutKind::kTopAndTies, Count(state) / 2};
    choice.draw.order = DrawOrder::kLeadersLast;
    // One minute apart from two tees, so that 1,250 groups still start by 23:59.
    choice.start = {StartKind::kTwoTees, 6 * 60, 1};
    vernmark::NewRound round;
    std::string refusal;
    std::string path;
    made = made && BuildNextRound(start.soFar.rounds, choice, random, round, refusal) == kOk &&
           refusal.empty() && WriteNewRound(nullptr, round, path) == kOk;
    timer.Stop(state);
    made = made && round.groups > 0;
    std::filesystem::remove(path);
    if (!CheckRun(state, made, "the new round was not made")) break;
  }
}

}  // namespace

std::vector<Goal> EventGoals() {
  return {{"event scores, 4 rounds of n players", 2000, 100},
          {"order of merit, n tournaments of 200", 100, 200},
          {"new round of n players, cut and draw", 2000, 200}};
}

void RegisterEventBenchmarks() {
  auto* scores = benchmark::RegisterBenchmark("event scores, 4 rounds of n players", EventScores);
  auto* rounds = benchmark::RegisterBenchmark("new round of n players, cut and draw", MakeNewRound);
  for (const std::int64_t n : kSizes) {
    scores->Arg(n);
    rounds->Arg(n);
  }
  auto* merit = benchmark::RegisterBenchmark("order of merit, n tournaments of 200", OrderOfMerit);
  merit->Arg(20)->Arg(100);
  for (auto* benchmark : {scores, rounds, merit})
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
}

}  // namespace vernmark::bench
