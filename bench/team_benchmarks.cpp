// Team play over a field of n players: the team scores report built as its
// preview builds it (n / 4 teams of four under Stableford, the best two
// scores of each hole counting, with countback), and forming the teams
// from n / 4 groups of four as the Teams dialog's "Each group is a team"
// and its OK do (the players read, the teams formed, the players written).
#include <map>

#include "base/app_context.h"
#include "bench_fields.h"
#include "editing/teams_editor.h"
#include "reports/team_report.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace vernmark::bench {
namespace {

// The field of n players with the ratings and stroke indexes of a day's
// competition and an index for each player, the k-th player in record
// order in group k / 4 + 1 (n / 4 groups) and, when teamed, team k / 4 + 1.
const Bytes& TeamFieldBytes(std::int32_t players, bool teamed) {
  static std::map<std::pair<std::int32_t, bool>, Bytes> fields;
  const auto key = std::pair(players, teamed);
  if (auto found = fields.find(key); found != fields.end()) return found->second;
  const std::int32_t groups = players / 4;
  std::vector<TournamentRecord> records = MakeField(players, FlightsFor(players), groups);
  const HeaderRecord header(records.front());
  header.setScoringMethod(kStableford);
  header.setCourseRating(kMale, 712);
  header.setSlopeRating(kMale, 128);
  header.setStrokeIndexes(kMale, {7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6});
  header.setTeamFormat(kBestScores);
  header.setTeamCountingScores(2);
  std::int32_t k = 0;
  for (TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const PlayerRecord player(record);
    player.setHandicapIndex(static_cast<std::int16_t>(player.handicap() * 10 + k % 10));
    player.setGroupId(static_cast<std::uint16_t>(k / 4 + 1));
    player.setTeam(teamed ? static_cast<std::uint16_t>(k / 4 + 1) : 0);
    ++k;
  }
  return fields.emplace(key, StoredBytes(records)).first->second;
}

std::int32_t Players(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0));
}

void TeamScores(benchmark::State& state) {
  const Bytes& field = TeamFieldBytes(Players(state), true);
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    TeamReport report(CurrentTournament().header);
    report.SetOptions({.countback = true});
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    Host().clear();
    timer.Start();
    preview.Build();
    timer.Stop(state);
    const bool built = preview.state().lineCount == Players(state) / 4;
    preview.Close();
    if (!CheckRun(state, built, "the report has not a line for each team")) break;
  }
}

void FormTeams(benchmark::State& state) {
  const Bytes& field = TeamFieldBytes(Players(state), false);
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    Host().clear();
    timer.Start();
    TeamsEditor editor;
    bool formed = editor.Open() == kOk && editor.EachGroupIsATeam(nullptr);
    formed = formed &&
             editor.Ok(nullptr, {kBestScores, "2", ""}, HeaderRecord(CurrentTournament().header))
                 .endDialog;
    timer.Stop(state);
    if (!CheckRun(state, formed, "the teams were not formed")) break;
  }
}

}  // namespace

void RegisterTeamBenchmarks() {
  auto* scores = benchmark::RegisterBenchmark("team scores, n players in n/4 teams", TeamScores);
  for (const std::int64_t n : kSizes) scores->Arg(n);
  // 10,000 players would make more teams than the 999 a team number holds.
  auto* forming = benchmark::RegisterBenchmark("form teams of n players", FormTeams);
  for (const std::int64_t n : kSizes)
    if (n / 4 <= kLargestTeamNumber) forming->Arg(n);
  for (auto* benchmark : {scores, forming})
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
}

}  // namespace vernmark::bench
