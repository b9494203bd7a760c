// The tournament scores report with ties broken by countback and under
// Stableford: the order, the places as positions, the deciding steps and
// the players without a score, the same record by record and in the quick
// form.
#include <gtest/gtest.h>

#include "records/record_file.h"
#include "report_fixture.h"
#include "reports/score_report.h"
#include "reports/score_report_build.h"
#include "scoring/countback.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

// "rank name gross/net points step", "--" for a separator, "# name" for a
// block's heading.
std::string Describe(const ScoreReportLine& line) {
  if (line.isBlockHeading()) return "# " + line.blockName();
  if (line.isSeparator()) return "--";
  std::string text = std::to_string(line.rank()) + " " + line.playerName() + " " +
                     std::to_string(line.gross()) + "/" + std::to_string(line.net());
  const ScoringMethodRow& method = MethodOf(ConstHeaderRecord(CurrentTournament().header));
  if (method.column == ResultColumn::kPoints) text += " p" + std::to_string(line.points());
  if (method.column == ResultColumn::kResult) text += " r" + ResultText(line.result());
  const std::string step = CountbackStepText(line.countbackStep());
  return step.empty() ? text : text + " " + step;
}

// 72 in fours, with one stroke moved from one hole to another.
HoleArray Fours(int fromHole = 0, int toHole = 0) {
  HoleArray scores{};
  scores.fill(4);
  if (fromHole != 0) {
    scores[static_cast<std::size_t>(fromHole - 1)] -= 1;
    scores[static_cast<std::size_t>(toHole - 1)] += 1;
  }
  return scores;
}

class CountbackReportTest : public ReportTest {
 protected:
  // The report's lines, built both ways; the two must agree.
  Lines Build(ScoreReportOptions orders, bool* countbackColumn = nullptr) {
    Lines both[2];
    for (const bool quick : {false, true}) {
      SetQuickFormsEnabled(quick);
      const FileHandle workFile = OpenWorkFile();
      ScoreReportWidths widths;
      EXPECT_EQ(BuildScoreReport(orders, CurrentTournament().header, workFile, widths), kOk);
      for (const ScoreReportLine& line : LinesOf<ScoreReportLine>(workFile))
        both[quick].push_back(Describe(line));
      if (countbackColumn) *countbackColumn = widths.countback;
    }
    SetQuickFormsEnabled(true);
    EXPECT_EQ(both[0], both[1]) << "record by record and quick differ";
    return both[1];
  }
};

TEST_F(CountbackReportTest, GrossTiesAreDecidedAtEachStepAndPlacesArePositions) {
  AddPlayer({.last = "Ames", .scores = Fours()});
  AddPlayer({.last = "Baker", .scores = Fours(10, 1)});   // better over the last 9
  AddPlayer({.last = "Cole", .scores = Fours(13, 10)});   // better over the last 6
  AddPlayer({.last = "Dunn", .scores = Fours(16, 13)});   // better over the last 3
  AddPlayer({.last = "Eyre", .scores = Fours(18, 16)});   // better on the last hole
  AddPlayer({.last = "Ford", .scores = Fours()});         // Ames's card: both say "tied"
  AddPlayer({.last = "Hale"});                            // no score
  AddPlayer({.last = "Gray"});                            // no score
  AddPlayer({.last = "Zorn", .scores = GrossOf(70)});
  bool column = false;
  EXPECT_EQ(Build({kSortByGrossScore, kThenByGrossScore, true}, &column),
            (Lines{"1 Zorn 70/70", "2 Baker 72/72 last 9", "3 Cole 72/72 last 9",
                   "4 Dunn 72/72 last 6", "5 Eyre 72/72 last 3", "6 Ames 72/72 tied",
                   "6 Ford 72/72 tied", "0 Gray 0/0", "0 Hale 0/0"}));
  EXPECT_TRUE(column);

  // Off, the ranks are dense and shared as before, and nothing shows a step.
  const Lines off = Build({kSortByGrossScore, kThenByGrossScore, false}, &column);
  EXPECT_EQ(off.front(), "1 Zorn 70/70");
  EXPECT_EQ(off[1].substr(0, 2), "2 ");
  EXPECT_EQ(off.back().substr(0, 2), "0 ");  // the players without a score have no rank
  EXPECT_FALSE(column);
}

// In stroke play a card with a hole unscored cannot win a countback: its
// blank hole would count as 0 strokes over the last 9, 6 and 3. It is
// placed after the complete cards of its score and says so; under
// Stableford the blank hole already scores no points and counts as it is.
TEST_F(CountbackReportTest, AnIncompleteCardComesAfterTheCompleteCardsOfItsScore) {
  HoleArray blankLast = Fours();
  blankLast[0] = 8;  // 72 with hole 18 left blank
  blankLast[17] = 0;
  HoleArray blankFirst = Fours();
  blankFirst[0] = 0;  // 72 with hole 1 left blank: no better over the last 9
  blankFirst[17] = 8;
  AddPlayer({.last = "Blank", .scores = blankLast});
  AddPlayer({.last = "Early", .scores = blankFirst});
  AddPlayer({.last = "Full", .scores = Fours(18, 10)});  // better over the last 6 than Plain
  AddPlayer({.last = "Plain", .scores = Fours()});
  AddPlayer({.last = "Short", .scores = Holes({4, 4, 4})});  // 12: alone with its score
  bool column = false;
  for (const std::uint16_t primary : {kSortByGrossScore, kSortByNetScore}) {
    SCOPED_TRACE(primary);
    EXPECT_EQ(Build({primary, static_cast<std::uint16_t>(primary - 3), true}, &column),
              (Lines{"1 Short 12/12", "2 Full 72/72 last 6", "3 Plain 72/72 last 6",
                     "4 Blank 72/72 incomplete", "4 Early 72/72 incomplete"}));
    EXPECT_TRUE(column);
  }

  SetHeader("Spring Cup", kStableford);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  // Both blank cards score 36 - 2 (the hole of 8) - 2 (the blank hole),
  // and no point on hole 18: compared as they are, they stay tied.
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, true}),
            (Lines{"1 Full 72/72 p36 last 6", "2 Plain 72/72 p36 last 6", "3 Blank 72/72 p32 tied",
                   "3 Early 72/72 p32 tied", "5 Short 12/12 p6"}));
}

// No gross, no net: a player without a score has no net score whatever
// the handicap, so a plus handicap never puts him first; he comes last,
// without a place when countback gives places.
TEST_F(CountbackReportTest, APlayerWithoutAScoreComesLastWhateverHisHandicap) {
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setCourseRating(kMale, 720);
  header.setSlopeRating(kMale, 113);
  AddPlayer({.last = "Ames", .scores = Fours(), .handicap = 1});
  const RecordNumber plus = AddPlayer({.last = "Plus"});
  TournamentRecord record = ReadWorking(plus);
  PlayerRecord(record).setHandicapIndex(-30);  // +3.0: a Playing Handicap of +3
  ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, plus), kOk);
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, false}),
            (Lines{"1 Ames 72/71", "0 Plus 0/0"}));
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, true}), (Lines{"1 Ames 72/71", "0 Plus 0/0"}));
}

TEST_F(CountbackReportTest, NetCountbackKeepsHalfTheHandicapExact) {
  // Both net 72: 43 - 6.5 beats 44 - 7 over the last 9.
  const HoleArray thirteen{4, 5, 5, 5, 5, 5, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4};
  const HoleArray fourteen{4, 5, 5, 5, 5, 5, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 5};
  AddPlayer({.last = "Fourteen", .scores = fourteen, .handicap = 14});
  AddPlayer({.last = "Thirteen", .scores = thirteen, .handicap = 13});
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, true}),
            (Lines{"1 Thirteen 85/72 last 9", "2 Fourteen 86/72 last 9"}));
}

TEST_F(CountbackReportTest, StablefordOrdersByPointsInEachBlock) {
  SetHeader("Spring Cup", kStableford);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  HoleArray fives{};
  fives.fill(5);
  AddPlayer({.last = "Par", .scores = Fours()});                          // 36 points
  AddPlayer({.last = "Bogey", .scores = fives, .handicap = 18});          // 36 points
  AddPlayer({.last = "Birdie", .scores = Fours(), .handicap = 18});       // 54 points
  AddPlayer({.last = "None", .handicap = 18});                            // no score
  AddPlayer({.last = "Lady", .gender = kFemale, .scores = fives, .handicap = 9});  // 27
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, true}),
            (Lines{"1 Birdie 72/54 p54", "2 Bogey 90/72 p36 tied", "2 Par 72/72 p36 tied",
                   "4 Lady 90/81 p27", "0 None 0/0 p0"}));
  EXPECT_EQ(Build({kSortByGender, kThenByNetScore, true}),
            (Lines{"# Men", "1 Birdie 72/54 p54", "2 Bogey 90/72 p36 tied",
                   "2 Par 72/72 p36 tied", "0 None 0/0 p0", "--", "# Women", "1 Lady 90/81 p27"}));
}

TEST_F(CountbackReportTest, ParBogeyOrdersByTheResultAndBreaksTiesOnTheHoleResults) {
  SetHeader("Spring Cup", kParBogey);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  HoleArray lateWin = Fours();
  lateWin[0] = 5;   // hole 1 lost
  lateWin[17] = 3;  // hole 18 won: 0, better over the last 9
  HoleArray earlyWin = Fours();
  earlyWin[0] = 3;   // hole 1 won
  earlyWin[17] = 5;  // hole 18 lost: 0
  HoleArray twoDown = Fours();
  twoDown[4] = 5;
  twoDown[5] = 6;
  AddPlayer({.last = "Down", .scores = twoDown});                          // -2
  AddPlayer({.last = "Early", .scores = earlyWin});                        // 0
  AddPlayer({.last = "Late", .scores = lateWin});                          // 0
  AddPlayer({.last = "None", .handicap = 18});                             // no score: last
  AddPlayer({.last = "Strokes", .scores = Fours(), .handicap = 2});        // +2
  bool column = false;
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, true}, &column),
            (Lines{"1 Strokes 72/70 r+2", "2 Late 72/72 r0 last 9", "3 Early 72/72 r0 last 9",
                   "4 Down 75/75 r-2", "0 None 0/0 r-18"}));
  EXPECT_TRUE(column);
  // Without countback the two results of 0 share a rank; by gross the
  // result plays no part.
  EXPECT_EQ(Build({kSortByNetScore, kThenByNetScore, false}),
            (Lines{"1 Strokes 72/70 r+2", "2 Late 72/72 r0", "2 Early 72/72 r0", "3 Down 75/75 r-2",
                   "0 None 0/0 r-18"}));
  EXPECT_EQ(Build({kSortByGrossScore, kThenByGrossScore, false}).front(), "1 Early 72/72 r0");
}

}  // namespace
}  // namespace vernmark::testing
