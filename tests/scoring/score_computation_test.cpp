#include "scoring/score_computation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "sample_cards.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPeoriaSelection;
using sample::kPlayerAScores;
using sample::kPlayerBScores;
using sample::TournamentCards;
using sample::WithHole;

// --- Gross, handicap and net of whole cards under each method ---------------

struct PlayerCase {
  std::string name;
  std::uint16_t scoringMethod;
  HoleArray scores;
  std::uint16_t storedHandicap;
  HoleArray selectedHoles;
  PlayerResult expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const PlayerCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayerResultTest : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerResultTest, ComputesGrossHandicapAndNet) {
  const PlayerCase& c = GetParam();
  const TournamentCards cards(c.scoringMethod, kCoursePar, c.selectedHoles, c.scores,
                              c.storedHandicap);
  EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()), c.expected);
}

const HoleArray kPlayerAWithEightOnEleven = WithHole(kPlayerAScores, 11, 8);
const HoleArray kTenOnHoleOne = WithHole(kNoHoles, 1, 10);

INSTANTIATE_TEST_SUITE_P(
    Cards, PlayerResultTest,
    ::testing::Values(
        PlayerCase{"AScratchIgnoresStoredHandicap",
                   kScratch,
                   kPlayerAScores,
                   18,
                   kPeoriaSelection,
                   {90, 0, 90}},
        PlayerCase{"AHandicap", kHandicap, kPlayerAScores, 18, kPeoriaSelection, {90, 18, 72}},
        PlayerCase{"APeoria", kPeoriaRules, kPlayerAScores, 18, kPeoriaSelection, {90, 21, 69}},
        PlayerCase{"ACallaway", kCallawayRules, kPlayerAScores, 18, kPeoriaSelection, {90, 15, 75}},
        PlayerCase{"AEightOnElevenPeoria",
                   kPeoriaRules,
                   kPlayerAWithEightOnEleven,
                   0,
                   kPeoriaSelection,
                   {94, 27, 67}},
        PlayerCase{"BCallawayLeavesOutHoleEighteen",
                   kCallawayRules,
                   kPlayerBScores,
                   0,
                   kNoHoles,
                   {85, 13, 72}},
        PlayerCase{"HandicapAboveGross", kHandicap, kTenOnHoleOne, 18, kNoHoles, {10, 18, 0}},
        PlayerCase{"NoScoresScratch", kScratch, kNoHoles, 18, kPeoriaSelection, {0, 0, 0}},
        PlayerCase{"NoScoresHandicap", kHandicap, kNoHoles, 18, kPeoriaSelection, {0, 18, 0}},
        PlayerCase{"NoScoresPeoria", kPeoriaRules, kNoHoles, 18, kPeoriaSelection, {0, 0, 0}},
        PlayerCase{"NoScoresCallaway", kCallawayRules, kNoHoles, 18, kPeoriaSelection, {0, 0, 0}},
        PlayerCase{"NoMethodChosen", kNoMethod, kPlayerAScores, 18, kPeoriaSelection, {90, 0, 90}},
        PlayerCase{"UnknownMethodValue", 7, kPlayerAScores, 18, kPeoriaSelection, {90, 0, 90}}),
    [](const auto& info) { return info.param.name; });

// --- Sums of 18 words --------------------------------------------------------

TEST(HoleSumTest, GrossScoreAndTotalParAddTheHolesAndSaturate) {
  struct SumCase {
    HoleArray holes;
    std::uint16_t expected;
  };
  const SumCase cases[] = {
      {kNoHoles, 0},
      {kCoursePar, 72},
      {kPlayerAScores, 90},
      {WithHole(WithHole(kNoHoles, 1, 65534), 18, 1), 65535},
      {WithHole(WithHole(kNoHoles, 1, 65535), 18, 1), 65535},
      {WithHole(WithHole(kCoursePar, 1, 32768), 2, 32768), 65535},
  };
  for (const SumCase& c : cases) {
    EXPECT_EQ(GrossScore(c.holes), c.expected);
    EXPECT_EQ(TotalPar(c.holes), c.expected);
  }
  HoleArray allMax;
  allMax.fill(65535);
  EXPECT_EQ(GrossScore(allMax), 65535);
}

// --- Peoria Rules ------------------------------------------------------------

struct PeoriaCase {
  std::string name;
  HoleArray selectedHoles;
  HoleArray par;
  HoleArray scores;
  std::uint16_t expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const PeoriaCase& c, std::ostream* os) {
  *os << c.name;
}

class PeoriaHandicapTest : public ::testing::TestWithParam<PeoriaCase> {};

TEST_P(PeoriaHandicapTest, FollowsTheRule) {
  const PeoriaCase& c = GetParam();
  EXPECT_EQ(PeoriaHandicap(c.selectedHoles, c.par, c.scores), c.expected);
}

// The selected holes 3, 4, 5, 11, 12, 13 of the sample course scored to give a
// chosen sum S.
HoleArray SelectedScores(std::uint16_t h3, std::uint16_t h4, std::uint16_t h5, std::uint16_t h11,
                         std::uint16_t h12, std::uint16_t h13) {
  return HoleArray{0, 0, h3, h4, h5, 0, 0, 0, 0, 0, h11, h12, h13, 0, 0, 0, 0, 0};
}

// Sample course altered on holes 1, 2 and 6, none of them selected.
const HoleArray kPar70 = WithHole(WithHole(kCoursePar, 1, 3), 2, 3);
const HoleArray kPar60 = WithHole(WithHole(WithHole(kCoursePar, 1, 0), 2, 0), 6, 0);
const HoleArray kPar74 = WithHole(kCoursePar, 1, 6);
const HoleArray kPar76 = WithHole(kCoursePar, 1, 8);
// Six par-5 holes first, then six par 3's and six par 4's: par 72.
const HoleArray kSixParFives{5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
const HoleArray kFirstSixHoles{1, 1, 1, 1, 1, 1};
const HoleArray kTensOnFirstSix{10, 10, 10, 10, 10, 10, 4, 4, 4};
// Two unselected holes whose pars add up past 65535: the course par must not
// wrap around to 64.
const HoleArray kParPastWordRange = WithHole(WithHole(kCoursePar, 1, 32768), 2, 32768);
// Non-zero words other than 1 select a hole as well.
const HoleArray kSelectionByOtherWords{0, 0, 2, 7, 65535, 0, 0, 0, 0, 0, 1, 3, 9};

INSTANTIATE_TEST_SUITE_P(
    Cases, PeoriaHandicapTest,
    ::testing::Values(
        PeoriaCase{"HoleAtExactlyTwicePar", kPeoriaSelection, kCoursePar,
                   WithHole(kPlayerAScores, 11, 6), 27},
        PeoriaCase{"HoleAboveTwiceParCountsTwicePar", kPeoriaSelection, kCoursePar,
                   WithHole(kPlayerAScores, 11, 7), 27},
        PeoriaCase{"UnselectedHolesNeverCount", kPeoriaSelection, kCoursePar,
                   WithHole(WithHole(kPlayerAScores, 1, 50), 18, 60), 21},
        PeoriaCase{"AnyNonZeroWordSelects", kSelectionByOtherWords, kCoursePar, kPlayerAScores, 21},
        PeoriaCase{"EverySelectedHoleCounts", WithHole(kPeoriaSelection, 1, 1), kCoursePar,
                   kPlayerAScores, 36},
        PeoriaCase{"SumCappedAtFortyEight", kFirstSixHoles, kSixParFives, kTensOnFirstSix, 72},
        PeoriaCase{"SumTwentyThreeOnPar72", kPeoriaSelection, kCoursePar,
                   SelectedScores(4, 4, 4, 4, 4, 3), 0},
        PeoriaCase{"SumTwentyThreeOnPar60", kPeoriaSelection, kPar60,
                   SelectedScores(4, 4, 4, 4, 4, 3), 0},
        PeoriaCase{"SumTwentyFourOnPar72", kPeoriaSelection, kCoursePar,
                   SelectedScores(4, 4, 4, 4, 4, 4), 0},
        PeoriaCase{"SumTwentyFourOnPar70", kPeoriaSelection, kPar70,
                   SelectedScores(4, 4, 4, 4, 4, 4), 2},
        PeoriaCase{"CourseParAboveThreeTimesSum", kPeoriaSelection, kPar76,
                   SelectedScores(5, 4, 4, 4, 4, 4), 0},
        PeoriaCase{"CourseParJustBelowThreeTimesSum", kPeoriaSelection, kPar74,
                   SelectedScores(5, 4, 4, 4, 4, 4), 1},
        PeoriaCase{"SelectedHoleWithoutParCountsZero", kPeoriaSelection, WithHole(kCoursePar, 4, 0),
                   kPlayerAScores, 5},
        PeoriaCase{"NoHoleSelected", kNoHoles, kCoursePar, kPlayerAScores, 0},
        PeoriaCase{"CourseParSaturatesInsteadOfWrapping", kPeoriaSelection, kParPastWordRange,
                   kPlayerAScores, 0}),
    [](const auto& info) { return info.param.name; });

// --- Callaway Rules ----------------------------------------------------------

// The table holds row 1 as 73, 74, 75 and two empty cells, then rows of five
// consecutive gross scores from 76 to 130.
std::uint16_t ClosedFormCell(int row, int column) {
  if (row == 1) return column <= 3 ? static_cast<std::uint16_t>(72 + column) : 0;
  return static_cast<std::uint16_t>(76 + 5 * (row - 2) + (column - 1));
}

TEST(CallawayTableTest, HoldsRowsOfFiveFromSeventySix) {
  for (int row = 1; row <= 12; ++row) {
    for (int column = 1; column <= 5; ++column) {
      EXPECT_EQ(CallawayTable[row - 1][column - 1], ClosedFormCell(row, column))
          << "row " << row << " column " << column;
    }
  }
}

struct CallawayCase {
  std::string name;
  std::vector<std::uint16_t> firstHoles;  // holes 1, 2, ... as entered
  std::uint16_t grossScore;
  int remainderHole;  // 17 or 18: carries whatever the gross score needs beyond firstHoles
  std::uint16_t expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const CallawayCase& c, std::ostream* os) {
  *os << c.name;
}

// A card of the given gross score. The remainder on hole 17 or 18 is always
// the highest score of the card, so a deduction that took those holes in
// would show at once.
HoleArray CallawayCard(const CallawayCase& c) {
  HoleArray scores{};
  std::copy(c.firstHoles.begin(), c.firstHoles.end(), scores.begin());
  const int firstSum = std::accumulate(c.firstHoles.begin(), c.firstHoles.end(), 0);
  scores[static_cast<std::size_t>(c.remainderHole - 1)] =
      static_cast<std::uint16_t>(c.grossScore - firstSum);
  return scores;
}

class CallawayHandicapTest : public ::testing::TestWithParam<CallawayCase> {};

TEST_P(CallawayHandicapTest, DeductsWorstHolesOfTheFirstSixteen) {
  const CallawayCase& c = GetParam();
  const HoleArray scores = CallawayCard(c);
  ASSERT_EQ(GrossScore(scores), c.grossScore);
  EXPECT_EQ(CallawayHandicap(scores, c.grossScore), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallawayHandicapTest,
    ::testing::Values(CallawayCase{"GrossZero", {}, 0, 17, 0},
                      CallawayCase{"Gross72BelowTable", {9, 8}, 72, 17, 0},
                      CallawayCase{"Gross73HalfWorstRoundedDownLessTwo", {7, 5}, 73, 17, 1},
                      CallawayCase{"Gross74HalfWorstLessOne", {7, 5}, 74, 17, 2},
                      CallawayCase{"Gross75HalfWorst", {9, 5}, 75, 17, 4},
                      CallawayCase{"Gross76WorstLessTwo", {9, 5}, 76, 17, 7},
                      CallawayCase{"Gross80WorstPlusTwo", {9, 5}, 80, 17, 11},
                      CallawayCase{"Gross85OneAndHalfHoles", {8, 7, 5}, 85, 17, 13},
                      CallawayCase{"EqualScoresInterchangeable", {6, 6, 6, 6}, 91, 17, 13},
                      CallawayCase{"Gross129SixWorstPlusOne", {10, 9, 8, 7, 6, 5, 4}, 129, 17, 46},
                      CallawayCase{"Gross130SixWorstPlusTwo", {10, 9, 8, 7, 6, 5, 4}, 130, 17, 47},
                      CallawayCase{"Gross131AboveTable", {10, 9, 8, 7, 6, 5, 4}, 131, 17, 0},
                      CallawayCase{"HugeHoleEighteenLeftOut", {6, 5}, 90, 18, 13},
                      CallawayCase{"NearlyEmptyFirstSixteenGiveZeroNotMinusOne", {3}, 73, 17, 0},
                      CallawayCase{"EmptyFirstSixteenGiveZeroNotMinusTwo", {}, 73, 18, 0},
                      CallawayCase{"DeductionJustAbsorbsAdjustment", {2}, 74, 17, 0}),
    [](const auto& info) { return info.param.name; });

// The rule restated from the table's closed form: gross 73 to 75 is row 1,
// columns 1 to 3; from 76 on each row holds five consecutive scores.
std::uint16_t ClosedFormCallaway(const HoleArray& scores) {
  const int gross = std::accumulate(scores.begin(), scores.end(), 0);
  int row = 0;
  int column = 0;
  if (gross >= 73 && gross <= 75) {
    row = 1;
    column = gross - 72;
  } else if (gross >= 76 && gross <= 130) {
    row = 2 + (gross - 76) / 5;
    column = 1 + (gross - 76) % 5;
  } else {
    return 0;
  }
  std::vector<int> firstSixteen(scores.begin(), scores.begin() + 16);
  std::sort(firstSixteen.begin(), firstSixteen.end(), std::greater<>());
  int deduction = 0;
  for (int i = 0; i < row / 2; ++i) deduction += firstSixteen[static_cast<std::size_t>(i)];
  if (row % 2 == 1) deduction += firstSixteen[static_cast<std::size_t>(row / 2)] / 2;
  return static_cast<std::uint16_t>(std::max(0, deduction + column - 3));
}

TEST(CallawayHandicapPropertyTest, MatchesClosedFormOnRandomCards) {
  std::mt19937 random(20240603);
  std::uniform_int_distribution<int> holeScore(0, 10);
  std::uniform_int_distribution<int> lateHoleScore(0, 40);
  int cardsInTable = 0;
  for (int card = 0; card < 5000; ++card) {
    HoleArray scores{};
    for (std::size_t hole = 0; hole < 16; ++hole) {
      scores[hole] = static_cast<std::uint16_t>(holeScore(random));
    }
    // Holes 17 and 18 range wider, so that they often hold the worst scores.
    scores[16] = static_cast<std::uint16_t>(lateHoleScore(random));
    scores[17] = static_cast<std::uint16_t>(lateHoleScore(random));

    const std::uint16_t gross = GrossScore(scores);
    if (gross >= 73 && gross <= 130) ++cardsInTable;
    ASSERT_EQ(CallawayHandicap(scores, gross), ClosedFormCallaway(scores))
        << "card " << card << " gross " << gross;
  }
  EXPECT_GT(cardsInTable, 2500);  // the cards reach into the table, not past it
}

// --- Net score ---------------------------------------------------------------

TEST(NetScoreTest, SubtractsHandicapButNeverGoesBelowZero) {
  struct NetCase {
    std::uint16_t gross;
    std::uint16_t handicap;
    std::uint16_t expected;
  };
  const NetCase cases[] = {
      {90, 18, 72}, {90, 0, 90}, {18, 18, 0}, {10, 18, 0}, {0, 0, 0}, {65535, 65535, 0},
  };
  for (const NetCase& c : cases) {
    EXPECT_EQ(NetScore(c.gross, c.handicap), c.expected) << c.gross << " - " << c.handicap;
  }
}

}  // namespace
}  // namespace vernmark
