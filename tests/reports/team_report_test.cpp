// The team scores report: its lines in one block or a block per flight,
// by score with places or by name; its columns on a narrow page, where
// PLAYERS gives way first; its preview and printed pages; and its options
// dialog.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "fake_option_buttons.h"
#include "report_fixture.h"
#include "reports/score_report_build.h"
#include "reports/team_report.h"
#include "reports/team_report_options.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// A card of 18 holes of that total: 4s, one stroke more or fewer on the
// first holes.
HoleArray Card(int total) {
  HoleArray holes{};
  holes.fill(4);
  for (int hole = 0; hole < std::abs(total - 72); ++hole)
    holes[static_cast<std::size_t>(hole)] = static_cast<std::uint16_t>(total > 72 ? 5 : 3);
  return holes;
}

// Best 1 of 2 under Scratch: flights Gold and Silver; Ames / Brown (Gold,
// 74), Cole / Dunn (Silver, 72), Evans / Fox (Gold, 72) and Gray alone in
// no flight (70).
class TeamReportTest : public PreviewTest<TeamReport> {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    SetHeader("Pairs Cup", kScratch);
    HeaderRecord(CurrentTournament().header).setTeamFormat(kBestScores);
    AddFlight(1, "Gold");
    AddFlight(2, "Silver");
    Team(AddPlayer({.last = "Ames", .first = "Al", .scores = Card(74), .flightId = 1}), 1);
    Team(AddPlayer({.last = "Brown", .first = "Bo", .scores = Card(80), .flightId = 2}), 1);
    Team(AddPlayer({.last = "Cole", .first = "Cy", .scores = Card(72), .flightId = 2}), 2);
    Team(AddPlayer({.last = "Dunn", .first = "Di", .flightId = 1}), 2);
    Team(AddPlayer({.last = "Evans", .first = "Ed", .scores = Card(72), .flightId = 1}), 3);
    Team(AddPlayer({.last = "Fox", .first = "Flo", .flightId = 2}), 3);
    Team(AddPlayer({.last = "Gray", .first = "Gus", .scores = Card(70)}), 4);
  }
  void Team(RecordNumber n, std::uint16_t team) {
    TournamentRecord record = ReadWorking(n);
    PlayerRecord(record).setTeam(team);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  }
  // Each line as "rank team" or "[block]", "-" for a separator.
  std::vector<std::string> Built(const TeamReportOptions& options) {
    const FileHandle workFile = OpenWorkFile();
    TeamReportWidths widths;
    EXPECT_EQ(
        BuildTeamReport(ConstHeaderRecord(CurrentTournament().header), options, workFile, widths),
        kOk);
    std::vector<std::string> shown;
    for (const TeamReportLine& line : LinesOf<TeamReportLine>(workFile)) {
      if (line.isBlockHeading()) {
        shown.push_back("[" + line.blockName() + "]");
      } else if (line.isSeparator()) {
        shown.push_back("-");
      } else {
        shown.push_back(std::to_string(line.rank()) + " " + line.teamName());
      }
    }
    return shown;
  }
};

using Lines = std::vector<std::string>;

TEST_F(TeamReportTest, OrdersTheTeamsInOneBlockOrAFlightsBlocks) {
  EXPECT_EQ(Built({}), (Lines{"1 Gray", "2 Cole / Dunn", "2 Evans / Fox", "4 Ames / Brown"}));
  EXPECT_EQ(Built({.byName = true}),
            (Lines{"0 Ames / Brown", "0 Cole / Dunn", "0 Evans / Fox", "0 Gray"}));
  // By the flight of the team's first player in name order, flights in the
  // file's order, each block placed from 1; Gray has no flight.
  EXPECT_EQ(Built({.flightBlocks = true}),
            (Lines{"[Gold]", "1 Evans / Fox", "2 Ames / Brown", "-", "[Silver]", "1 Cole / Dunn"}));
}

TEST_F(TeamReportTest, PreviewShowsTheColumnsAndPrintsTheHeadOfTheFormat) {
  report_.SetOptions({.countback = true});
  OpenAndBuild();
  PaintAll();
  EXPECT_EQ(HeadingTexts(), (Lines{"RANK", "TEAM", "PLAYERS", "THRU", "SCORE", "COUNTBACK"}));
  const Lines texts = LineTexts();
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
            (Lines{"1", "Gray", "Gray, Gus", "18", "70"}));
  // 72 and 72: Cole / Dunn and Evans / Fox level over every step.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "tied"), texts.end());
  EXPECT_EQ(report_.HeadLines(), (Lines{"Scratch - Best 1 score of each team"}));
  HeaderRecord(CurrentTournament().header).setScoringMethod(kHandicap);
  HeaderRecord(CurrentTournament().header).setTeamAllowance(90);
  HeaderRecord(CurrentTournament().header).setCourseName("Links");
  EXPECT_EQ(report_.HeadLines(),
            (Lines{"Links - Handicap - Best 1 score of each team - team allowance 90%"}));
  HeaderRecord(CurrentTournament().header).setTeamFormat(kGreensomes);
  EXPECT_EQ(report_.HeadLines(), (Lines{"Links - Handicap - Greensomes"}));
}

TEST_F(TeamReportTest, PlayersGiveWayFirstOnANarrowPage) {
  OpenAndBuild();
  const LineMetrics metrics{8, 12, 16};
  const TeamReportWidths& widths = report_.widths();
  const TeamColumns full = LayoutTeamColumns({0, 0, 0, 100}, metrics, widths, true);
  const auto width = [](const TeamColumns& columns, TeamReportColumn id) {
    for (const PlacedTeamColumn& column : columns.inUse)
      if (column.id == id) return column.place.width;
    return -1;
  };
  const int room = full.end - 4 * 8;  // four characters too narrow
  const TeamColumns narrow = LayoutTeamColumns({0, 0, room, 100}, metrics, widths, true);
  EXPECT_LE(narrow.end, room);
  EXPECT_LT(width(narrow, kTeamPlayers), width(full, kTeamPlayers));
  EXPECT_EQ(width(narrow, kTeamName), width(full, kTeamName));
  EXPECT_EQ(width(narrow, kTeamGross), width(full, kTeamGross));
}

TEST_F(TeamReportTest, PrintsEveryTeamWithTheHeadingsOnEachPage) {
  for (std::uint16_t team = 5; team <= 60; ++team)
    Team(AddPlayer({.last = "Zed" + std::to_string(team), .scores = GrossOf(90)}), team);
  OpenAndBuild();
  const DeviceRect page{0, 0, 900, 40 * 16};
  device_.clear();
  ASSERT_EQ(report_.LayOutOnPage(page, {8, 12, 16}), 900);
  ASSERT_EQ(report_.PaintHeadings(device_, page, 32), 0);
  ASSERT_EQ(report_.PrintLines(device_, page, 64, 900), 0);
  EXPECT_GE(device_.pageEnds(), 1);
  const Lines second = device_.textsOnPage(2);
  EXPECT_NE(std::find(second.begin(), second.end(), "TEAM"), second.end());
  const auto drawn = device_.drawn();
  const auto last = std::find_if(drawn.begin(), drawn.end(),
                                 [](const DrawnText& text) { return text.text == "Zed60"; });
  ASSERT_NE(last, drawn.end());
  EXPECT_GT(last->page, 1);
}

class TeamOptionsTest : public ReportTest {
 protected:
  FakeOptionButtons buttons_;
  TeamScoreOptionsDialog dialog_{nullptr, buttons_, Counts()};
};

TEST_F(TeamOptionsTest, OpensByScoreInOneBlockAndKeepsTheStoredCountback) {
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({kSortByGender, 2, true}));
  dialog_.Open();
  EXPECT_EQ(buttons_.checked,
            (std::set<int>{kTeamByScoreButton, kTeamOneBlockButton, kTeamCountbackCheckBox}));
  // No flights: a block for each flight is refused, nothing stored.
  buttons_.Click(kTeamFlightBlocksButton, kTeamOneBlockButton, kTeamFlightBlocksButton);
  host_.Expect(kPrintTeamScoresCaption, "No flights have been defined.  Select No blocks.");
  EXPECT_FALSE(dialog_.Ok());
  // Countback off goes into misc record 2 beside its orders.
  buttons_.Click(kTeamOneBlockButton, kTeamOneBlockButton, kTeamFlightBlocksButton);
  buttons_.Click(kTeamByNameButton, kTeamByScoreButton, kTeamByNameButton);
  buttons_.SetChecked(kTeamCountbackCheckBox, false);
  ASSERT_TRUE(dialog_.Ok());
  EXPECT_TRUE(dialog_.options().byName);
  EXPECT_FALSE(dialog_.options().countback);
  const ScoreReportOptions stored = ScoreReportOptionsFrom(ReadMisc(kScoreReportOptionsRecord));
  EXPECT_EQ(stored.primarySort, kSortByGender);
  EXPECT_EQ(stored.secondarySort, 2);
  EXPECT_FALSE(stored.countback);
}

}  // namespace
}  // namespace vernmark::testing
