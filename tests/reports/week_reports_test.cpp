// The week's changes to the reports built in the program's own process:
// players who are not playing after the ranked ones under countback and in
// blocks, the countback over a nine, the date on the cards and the player
// list, and the skins and the return previews' columns.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/player_cards_build.h"
#include "reports/player_list_report.h"
#include "reports/return_report.h"
#include "reports/score_report_build.h"
#include "reports/skins_report.h"
#include "scoring/countback.h"
#include "tournament/current_tournament.h"
#include "tournament/player_status.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

// "rank name gross step", "NR name gross" for a player not playing, "--"
// for a separator, "# name" for a block's heading.
std::string Describe(const ScoreReportLine& line) {
  if (line.isBlockHeading()) return "# " + line.blockName();
  if (line.isSeparator()) return "--";
  const std::string rank =
      line.playing() ? std::to_string(line.rank()) : PlayerStatusMark(line.status());
  std::string text = rank + " " + line.playerName() + " " + std::to_string(line.gross());
  const std::string step = CountbackStepText(line.countbackStep());
  return step.empty() ? text : text + " " + step;
}

HoleArray Fours(int fromHole = 0, int toHole = 0) {
  HoleArray scores{};
  scores.fill(4);
  if (fromHole != 0) {
    scores[static_cast<std::size_t>(fromHole - 1)] -= 1;
    scores[static_cast<std::size_t>(toHole - 1)] += 1;
  }
  return scores;
}

class WeekReportTest : public ReportTest {
 protected:
  Lines Build(ScoreReportOptions orders) {
    const FileHandle workFile = OpenWorkFile();
    ScoreReportWidths widths;
    EXPECT_EQ(BuildScoreReport(orders, CurrentTournament().header, workFile, widths), kOk);
    Lines lines;
    for (const ScoreReportLine& line : LinesOf<ScoreReportLine>(workFile))
      lines.push_back(Describe(line));
    return lines;
  }
  RecordNumber AddWithStatus(const PlayerFields& wanted, std::uint16_t status) {
    const RecordNumber r = AddPlayer(wanted);
    TournamentRecord record = ReadWorking(r);
    PlayerRecord(record).setStatus(status);
    EXPECT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
    return r;
  }
  void WriteHeader() {
    TournamentRecord stored = CurrentTournament().header;
    ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  }
};

TEST_F(WeekReportTest, PlayersNotPlayingComeAfterTheRankedInNameOrderAndTakeNoPartInCountback) {
  SetHeader("Spring Cup", kScratch);
  AddWithStatus({.last = "Ames", .scores = GrossOf(70)}, kWithdrew);  // the best card: no rank
  AddPlayer({.last = "Baker", .scores = Fours()});
  AddWithStatus({.last = "Cole", .scores = Fours(10, 1)}, kDisqualified);
  AddPlayer({.last = "Dunn", .scores = Fours(13, 10)});
  AddPlayer({.last = "Eyre"});  // no score
  AddWithStatus({.last = "Ford", .gender = kFemale, .scores = GrossOf(75)}, kNoReturn);
  AddPlayer({.last = "Gray", .gender = kFemale, .scores = GrossOf(76)});
  // Dunn beats Baker over the last 6 alone: Cole's better last 9 is not
  // his to take.
  EXPECT_EQ(Build({kSortByGrossScore, kThenByGrossScore, true}),
            (Lines{"1 Dunn 72 last 6", "2 Baker 72 last 6", "3 Gray 76", "0 Eyre 0", "WD Ames 70",
                   "DQ Cole 72", "NR Ford 75"}));
  EXPECT_EQ(Build({kSortByGrossScore, kThenByGrossScore, false}),
            (Lines{"1 Baker 72", "1 Dunn 72", "2 Gray 76", "0 Eyre 0", "WD Ames 70", "DQ Cole 72",
                   "NR Ford 75"}));
  // In blocks each block ends with its own.
  EXPECT_EQ(Build({kSortByGender, kThenByGrossScore, false}),
            (Lines{"# Men", "1 Baker 72", "1 Dunn 72", "0 Eyre 0", "WD Ames 70", "DQ Cole 72", "--",
                   "# Women", "1 Gray 76", "NR Ford 75"}));
}

TEST_F(WeekReportTest, CountbackOverANineTakesItsLastSixThreeAndHole) {
  SetHeader("Ladies Nine", kScratch);
  HeaderRecord(CurrentTournament().header).setHolesPlayed(kPlayedFrontNine);
  WriteHeader();
  // 36 over the front nine each; the back nine's strokes count for nothing.
  AddPlayer({.last = "Ames", .scores = Fours()});
  AddPlayer({.last = "Baker", .scores = Fours(4, 1)});  // better over holes 4 to 9
  AddPlayer({.last = "Cole", .scores = Fours(9, 7)});   // better on hole 9 alone
  HoleArray backNine = Fours(8, 5);
  for (std::size_t hole = 9; hole < kHoleCount; ++hole) backNine[hole] = 1;
  AddPlayer({.last = "Dunn", .scores = backNine});  // better over holes 7 to 9
  EXPECT_EQ(
      Build({kSortByGrossScore, kThenByGrossScore, true}),
      (Lines{"1 Baker 36 last 6", "2 Dunn 36 last 6", "3 Cole 36 last 3", "4 Ames 36 last hole"}));
}

TEST_F(WeekReportTest, TheDateOfPlayHeadsTheCardsAndThePlayerList) {
  HeaderRecord(CurrentTournament().header).setPlayDate(20250617);
  WriteHeader();
  AddPlayer({.last = "Ames", .scores = GrossOf(72), .reportSelected = 1});
  const FileHandle cards = OpenWorkFile();
  std::uint16_t longest = 0;
  ASSERT_EQ(BuildPlayerCards(CurrentTournament().header, cards, longest), kOk);
  const std::vector<PlayerCardLine> lines = LinesOf<PlayerCardLine>(cards);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), "NAME: Ames");
  EXPECT_EQ(lines[1].text(), "DATE: Tuesday 17 June 2025");
  EXPECT_EQ(PlayerListReport(CurrentTournament().header).HeadLines(),
            (std::vector<std::string>{"Tuesday 17 June 2025"}));
  HeaderRecord(CurrentTournament().header).setPlayDate(0);
  EXPECT_TRUE(PlayerListReport(CurrentTournament().header).HeadLines().empty());
}

TEST_F(WeekReportTest, TheSkinsAndTheReturnPreviewsShowTheirColumnsAndHeads) {
  HeaderRecord(CurrentTournament().header).setCourseName("Vernmark Links");
  HeaderRecord(CurrentTournament().header).setPlayDate(20250619);
  AddPlayer({.last = "Ames", .scores = Holes({3, 4})});
  AddPlayer({.last = "Baker", .scores = Holes({4, 4})});
  SkinsReport skins(CurrentTournament().header);
  RememberedSkinsOptions() = {false, false};
  ReportPreview preview(skins, window_);
  preview.Open();
  preview.Build();
  EXPECT_EQ(window_.caption, "Skins");
  device_.clear();
  preview.Paint(device_, {0, 0, 600, 400});
  const std::vector<std::string> drawn = device_.texts();
  EXPECT_EQ(Lines(drawn.begin(), drawn.begin() + 5),
            (Lines{"HOLE", "PAR", "WINNER", "SCORE", "SKINS"}));
  // Hole 1 won by Ames with a 3, hole 2 tied and lost.
  EXPECT_EQ(Lines(drawn.begin() + 5, drawn.begin() + 11), (Lines{"1", "0", "Ames", "3", "1", "2"}));
  EXPECT_EQ(skins.HeadLines(),
            (Lines{"Vernmark Links - Thursday 19 June 2025 - Skins, gross, without carry-over"}));
  preview.Close();

  ReturnReport handicapReturn(CurrentTournament().header);
  RememberedPcc() = 2;
  ReportPreview returnPreview(handicapReturn, window_);
  returnPreview.Open();
  returnPreview.Build();
  EXPECT_EQ(window_.caption, "Handicap Return");
  EXPECT_EQ(handicapReturn.pcc(), 2);
  EXPECT_EQ(handicapReturn.state().lineCount, 0);  // no player has an index
  EXPECT_EQ(handicapReturn.HeadLines(),
            (Lines{"Vernmark Links - Thursday 19 June 2025 - Handicap return, PCC +2"}));
  returnPreview.Close();
  RememberedSkinsOptions() = {};
  RememberedPcc() = 0;
}

}  // namespace
}  // namespace vernmark::testing
