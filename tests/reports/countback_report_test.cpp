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
  if (PlayedAsStableford()) text += " p" + std::to_string(line.points());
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
      EXPECT_EQ(BuildScoreReport(orders, workFile, widths), kOk);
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
  AddPlayer({.last = "Ford", .scores = Fours()});         // Ames's card: the tie remains
  AddPlayer({.last = "Hale"});                            // no score
  AddPlayer({.last = "Gray"});                            // no score
  AddPlayer({.last = "Zorn", .scores = GrossOf(70)});
  bool column = false;
  EXPECT_EQ(Build({kSortByGrossScore, kThenByGrossScore, true}, &column),
            (Lines{"1 Zorn 70/70", "2 Baker 72/72 last 9", "3 Cole 72/72 last 9",
                   "4 Dunn 72/72 last 6", "5 Eyre 72/72 last 3", "6 Ames 72/72 last hole",
                   "6 Ford 72/72", "0 Gray 0/0", "0 Hale 0/0"}));
  EXPECT_TRUE(column);

  // Off, the ranks are dense and shared as before, and nothing shows a step.
  const Lines off = Build({kSortByGrossScore, kThenByGrossScore, false}, &column);
  EXPECT_EQ(off.front(), "1 Zorn 70/70");
  EXPECT_EQ(off[1].substr(0, 2), "2 ");
  EXPECT_EQ(off.back().substr(0, 2), "3 ");  // the players without a score share rank 3
  EXPECT_FALSE(column);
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
  const HeaderRecord header(App().header);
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
            (Lines{"1 Birdie 72/54 p54", "2 Bogey 90/72 p36", "2 Par 72/72 p36",
                   "4 Lady 90/81 p27", "0 None 0/0 p0"}));
  EXPECT_EQ(Build({kSortByGender, kThenByNetScore, true}),
            (Lines{"# Men", "1 Birdie 72/54 p54", "2 Bogey 90/72 p36", "2 Par 72/72 p36",
                   "0 None 0/0 p0", "--", "# Women", "1 Lady 90/81 p27"}));
}

}  // namespace
}  // namespace vernmark::testing
