// The draw of a field of n players and its start sheet: the draw from its
// OK to the groups written (the field read, drawn, its start worked out,
// the group and player records written, the groups sorted), for every
// order and every start; and the start sheet's build as its preview makes
// it.
#include "bench_fields.h"
#include "editing/draw.h"
#include "editing/draw_field.h"
#include "editing/draw_plan.h"
#include "editing/draw_write.h"
#include "editing/random_source.h"
#include "editing/tee_start.h"
#include "reports/start_sheet_report.h"
#include "tournament/current_tournament.h"

namespace vernmark::bench {
namespace {

// The field of 2,000 (or 200) players in groups of 20: a draw in fours
// takes the 100 groups there are and adds 400.
void DrawField(benchmark::State& state, DrawOrder order, StartKind start) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players);
  SeededRandomSource random(7);
  IterationTimer timer;
  DrawChoice choice;
  choice.order = order;
  // One minute apart, so that 500 groups from one tee still start by 23:59.
  const StartChoice when{start, 8 * 60, 1};
  for (auto _ : state) {
    ResetWorkingFile(field);
    Host().clear();
    timer.Start();
    vernmark::DrawField drawn;
    bool written = ReadDrawField(ConstHeaderRecord(CurrentTournament().header), drawn) == kOk;
    const std::vector<DrawnGroup> groups = DrawGroups(drawn, choice, random);
    written = written && !StartComplaint(groups.size(), when);
    written = written && WriteDraw(drawn, PlanDraw(drawn, groups, when)) == kOk;
    timer.Stop(state);
    if (!CheckRun(state, written, "the draw was not written")) break;
  }
}

void StartSheet(benchmark::State& state) {
  const Bytes& field = FieldBytes(static_cast<std::int32_t>(state.range(0)));
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    StartSheetReport report(CurrentTournament().header);
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    timer.Start();
    preview.Build();
    timer.Stop(state);
    const bool built = preview.state().lineCount > 0;
    preview.Close();
    if (!CheckRun(state, built, "the start sheet has no lines")) break;
  }
}

}  // namespace

void RegisterDrawBenchmarks() {
  struct Draw {
    const char* name;
    DrawOrder order;
    StartKind start;
  };
  const Draw draws[] = {
      {"draw random, one tee", DrawOrder::kRandom, StartKind::kOneTee},
      {"draw by handicap, one tee", DrawOrder::kByHandicap, StartKind::kOneTee},
      {"draw balanced, one tee", DrawOrder::kBalanced, StartKind::kOneTee},
      {"draw by flight, one tee", DrawOrder::kByFlight, StartKind::kOneTee},
      {"draw keep groups, one tee", DrawOrder::kKeepGroups, StartKind::kOneTee},
      {"draw random, two tees", DrawOrder::kRandom, StartKind::kTwoTees},
      {"draw random, shotgun", DrawOrder::kRandom, StartKind::kShotgun},
  };
  for (const Draw& draw : draws) {
    auto* benchmark = benchmark::RegisterBenchmark(
        draw.name, [draw](benchmark::State& state) { DrawField(state, draw.order, draw.start); });
    // A shotgun takes 36 groups: 144 players in fours.
    if (draw.start == StartKind::kShotgun) {
      benchmark->Arg(144);
    } else {
      benchmark->Arg(200)->Arg(2000);
    }
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
  auto* sheet = benchmark::RegisterBenchmark("report start sheet", StartSheet);
  for (const std::int64_t n : kSizes) sheet->Arg(n);
  sheet->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
}

}  // namespace vernmark::bench
