// Building each report over a field of n players, as the preview does once
// it is on screen: its options, the work file, the lines (sorted and ranked
// for the tournament scores; the skins of each hole; each player's
// return), the line count, the individual players' choice cleared, the
// layout.
#include "bench_fields.h"
#include "records/misc_file.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/return_report.h"
#include "reports/score_report.h"
#include "reports/skins_report.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

#include <map>

namespace vernmark::bench {
namespace {

template <typename Report>
void BuildReport(benchmark::State& state, const Bytes& field) {
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    Report report(CurrentTournament().header);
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

void StoreScoreOptions(std::uint16_t primary, std::uint16_t secondary, bool countback = false) {
  MiscRecord record = ScoreReportOptionsRecord({primary, secondary, countback});
  (void)WriteMiscRecord(record, kScoreReportOptionsRecord);
}

// The field of FieldBytes played as a competition of today: the course's
// ratings and stroke indexes, an allowance of 95 %, and a Handicap Index
// for every player (a tenth of them plus indexes); under Handicap or
// Stableford.
const Bytes& CompetitionFieldBytes(std::int32_t players, std::uint16_t method) {
  static std::map<std::pair<std::int32_t, std::uint16_t>, Bytes> fields;
  const auto key = std::pair(players, method);
  if (auto found = fields.find(key); found != fields.end()) return found->second;
  std::vector<TournamentRecord> records =
      MakeField(players, FlightsFor(players), FlightsFor(players));
  const HeaderRecord header(records.front());
  header.setScoringMethod(method);
  header.setCourseRating(kMale, 712);
  header.setSlopeRating(kMale, 128);
  header.setCourseRating(kFemale, 734);
  header.setSlopeRating(kFemale, 125);
  header.setAllowance(95);
  header.setStrokeIndexes(kMale, {7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6});
  std::int16_t n = 0;
  for (TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const PlayerRecord player(record);
    const auto tenths = static_cast<std::int16_t>(player.handicap() * 10 + n % 10);
    player.setHandicapIndex(n % 10 == 0 ? static_cast<std::int16_t>(-(n % 50)) : tenths);
    ++n;
  }
  return fields.emplace(key, StoredBytes(records)).first->second;
}

void StoreListOptions(std::uint16_t order, bool details) {
  MiscRecord record = PlayerListOptionsRecord({order, details, details});
  (void)WriteMiscRecord(record, kPlayerListOptionsRecord);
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
void ScoresWithIndexes(benchmark::State& state) {
  StoreScoreOptions(6, 3);
  BuildReport<ScoreReport>(state, CompetitionFieldBytes(Players(state), kHandicap));
}
void ScoresByNetWithCountback(benchmark::State& state) {
  StoreScoreOptions(6, 3, true);
  BuildReport<ScoreReport>(state, CompetitionFieldBytes(Players(state), kHandicap));
}
void StablefordWithCountback(benchmark::State& state) {
  StoreScoreOptions(1, 3, true);
  BuildReport<ScoreReport>(state, CompetitionFieldBytes(Players(state), kStableford));
}
// Net skins with carry-over, and the handicap return, over the competition.
void NetSkins(benchmark::State& state) {
  RememberedSkinsOptions() = {true, true};
  BuildReport<SkinsReport>(state, CompetitionFieldBytes(Players(state), kHandicap));
}
void HandicapReturn(benchmark::State& state) {
  RememberedPcc() = 1;
  BuildReport<ReturnReport>(state, CompetitionFieldBytes(Players(state), kHandicap));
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
      {"report scores by net, indexes", ScoresWithIndexes},
      {"report scores by net, countback", ScoresByNetWithCountback},
      {"report Stableford, countback", StablefordWithCountback},
      {"report player list by name", ListAlphabetically},
      {"report player list by group", ListByGroup},
      {"report cards of all players", CardsOfEveryPlayer},
      {"report skins, net", NetSkins},
      {"report handicap return", HandicapReturn},
  };
  for (const auto& [name, function] : reports) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
}

}  // namespace vernmark::bench
