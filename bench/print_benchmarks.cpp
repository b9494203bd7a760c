// vernmark-print-bench: the scorecards of n groups of four printed to a PDF
// file, as vernmark-report prints them (the preview's build, then the print
// job on the built-in "PDF File" printer, on Qt's offscreen platform when
// there is no display), from the build to the complete file checked on
// disk. Prints one table, as vernmark-bench does; see docs/performance.md.
#include <map>

#include "base/app_context.h"
#include "bench_fields.h"
#include "report_command/report_pdf.h"
#include "reports/scorecards_report.h"
#include "table_reporter.h"
#include "tournament/current_tournament.h"

namespace vernmark::bench {
namespace {

// 4 x n players in n groups of four under Stableford, the course with its
// pars and stroke indexes: every card marks its strokes and has its rows
// of points.
const Bytes& GroupsOfFour(std::int32_t groups) {
  static std::map<std::int32_t, Bytes> fields;
  if (auto found = fields.find(groups); found != fields.end()) return found->second;
  std::vector<TournamentRecord> records = MakeField(4 * groups, groups / 5 + 1, groups);
  const HeaderRecord header(records.front());
  header.setScoringMethod(kStableford);
  header.setStrokeIndexes(kMale, {7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6});
  std::int32_t n = 0;
  for (TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind)
      PlayerRecord(record).setGroupId(static_cast<std::uint16_t>(1 + n++ / 4));
  }
  return fields.emplace(groups, StoredBytes(records)).first->second;
}

void ScorecardsToPdf(benchmark::State& state) {
  const auto groups = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = GroupsOfFour(groups);
  const std::string pdf = App().tempDirectory + "cards.pdf";
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    ScorecardsReport report(CurrentTournament().header);
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    std::string failure;
    timer.Start();
    preview.Build();
    const bool printed = WriteReportPdf(report, pdf, pdf, failure);
    timer.Stop(state);
    const bool whole = printed && report.build().cards == static_cast<std::uint32_t>(groups);
    preview.Close();
    RemoveFile(pdf);
    if (!CheckRun(state, whole, failure.empty() ? "not every card was printed" : failure.c_str()))
      break;
  }
}

}  // namespace
}  // namespace vernmark::bench

int main(int argc, char** argv) {
  using namespace vernmark::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  ProgramDirectory directory;
  benchmark::RegisterBenchmark("scorecards of n groups to PDF", ScorecardsToPdf)
      ->Arg(50)
      ->Arg(500)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(5);
  std::printf("vernmark-print-bench: medians of 5 runs\n");
  std::fflush(stdout);
  TableReporter table({{"scorecards of n groups to PDF", 500, 5000}});
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.allGoalsMet() ? 0 : 1;
}
