// Building each report over a field of n players, as the preview does once
// it is on screen: its options, the work file, the lines (sorted and ranked
// for the tournament scores), the line count, the individual players'
// choice cleared, the layout.
#include "base/app_context.h"
#include "bench_fields.h"
#include "records/misc_file.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/score_report.h"

namespace vernmark::bench {
namespace {

template <typename Report>
void BuildReport(benchmark::State& state, const Bytes& field) {
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    Report report;
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    timer.Start();
    preview.Build();
    timer.Stop(state);
    const bool built = preview.state().lineCount > 0;
    preview.Close();
    if (!CheckRun(state, built, "the report has no lines")) break;
  }
}

void StoreScoreOptions(std::uint16_t primary, std::uint16_t secondary) {
  MiscRecord record = ScoreReportOptionsRecord({primary, secondary});
  WriteMiscRecord(record, kScoreReportOptionsRecord);
}

void StoreListOptions(std::uint16_t order, bool details) {
  MiscRecord record = PlayerListOptionsRecord({order, details, details});
  WriteMiscRecord(record, kPlayerListOptionsRecord);
}

std::int32_t Players(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0));
}

void ScoresByNet(benchmark::State& state) {
  StoreScoreOptions(6, 3);
  BuildReport<ScoreReport>(state, FieldBytes(Players(state)));
}
void ScoresByGroupThenGross(benchmark::State& state) {
  StoreScoreOptions(2, 2);
  BuildReport<ScoreReport>(state, FieldBytes(Players(state)));
}
void ListAlphabetically(benchmark::State& state) {
  StoreListOptions(1, true);
  BuildReport<PlayerListReport>(state, FieldBytes(Players(state)));
}
void ListByGroup(benchmark::State& state) {
  StoreListOptions(2, true);
  BuildReport<PlayerListReport>(state, FieldBytes(Players(state)));
}
void CardsOfEveryPlayer(benchmark::State& state) {
  BuildReport<PlayerCardsReport>(state, ChosenFieldBytes(Players(state)));
}

}  // namespace

void RegisterReportBenchmarks() {
  const std::pair<const char*, void (*)(benchmark::State&)> reports[] = {
      {"report scores by net", ScoresByNet},
      {"report scores by group, gross", ScoresByGroupThenGross},
      {"report player list by name", ListAlphabetically},
      {"report player list by group", ListByGroup},
      {"report cards of all players", CardsOfEveryPlayer},
  };
  for (const auto& [name, function] : reports) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
}

}  // namespace vernmark::bench
