// Skins hole by hole with carry-over, and the handicap return's adjusted
// gross score (net double bogey, unscored holes at net par, plus handicaps)
// and score differential, with the two worked examples.
#include <gtest/gtest.h>

#include "scoring/handicap_return.h"
#include "scoring/skins.h"

namespace vernmark {
namespace {

SkinsCard Card(std::initializer_list<std::uint16_t> strokes, HoleStrokes received = {}) {
  SkinsCard card;
  std::size_t hole = 0;
  for (const std::uint16_t s : strokes) card.strokes[hole++] = s;
  card.received = received;
  return card;
}

// P, Q, R and S over holes 1 to 6 of a round of six holes played.
const std::vector<SkinsCard> kExample{
    Card({4, 5, 3, 4, 4, 5}),
    Card({4, 4, 3, 5, 4, 6}),
    Card({5, 4, 4, 4, 3, 5}),
    Card({4, 5, 3, 5, 5, 4}),
};

TEST(Skins, TheWorkedExampleCarriesFourTiesToRAndGivesSTheLast) {
  const SkinsOutcome outcome = PlaySkins(kExample, {0, 6}, true);
  ASSERT_EQ(outcome.holes.size(), 6u);
  for (std::size_t hole = 0; hole < 4; ++hole) {
    EXPECT_FALSE(outcome.holes[hole].winner) << hole;
    EXPECT_EQ(outcome.holes[hole].skins, 0);
  }
  EXPECT_EQ(outcome.holes[4].winner, 2u);
  EXPECT_EQ(outcome.holes[4].score, 3);
  EXPECT_EQ(outcome.holes[4].skins, 5);
  EXPECT_EQ(outcome.holes[5].winner, 3u);
  EXPECT_EQ(outcome.holes[5].skins, 1);
  EXPECT_EQ(outcome.carried, 0);
}

TEST(Skins, WithoutCarryOverATiedSkinIsLostAndTheCarriedAfterTheLastAreNotWon) {
  const SkinsOutcome lost = PlaySkins(kExample, {0, 6}, false);
  EXPECT_EQ(lost.holes[4].skins, 1);
  EXPECT_EQ(lost.carried, 0);
  // Over 18 holes the twelve holes nobody has a score on are won by nobody.
  const SkinsOutcome carried = PlaySkins(kExample, {}, true);
  EXPECT_EQ(carried.holes.size(), 18u);
  EXPECT_EQ(carried.carried, 12);
}

TEST(Skins, NetTakesTheStrokesReceivedAndAPlayerWithoutAScoreTakesNoPart) {
  HoleStrokes stroke{};
  stroke[0] = 1;
  // Gross 4 and 5 on hole 1; the 5 with a stroke ties; a third player has
  // no score there and a 2 on hole 2.
  const std::vector<SkinsCard> cards{Card({4, 4}), Card({5, 4}, stroke), Card({0, 2})};
  const SkinsOutcome net = PlaySkins(cards, {0, 2}, true);
  EXPECT_FALSE(net.holes[0].winner);
  EXPECT_EQ(net.holes[1].winner, 2u);
  EXPECT_EQ(net.holes[1].skins, 2);
  const std::vector<SkinsCard> gross{Card({4, 4}), Card({5, 4}), Card({0, 2})};
  EXPECT_EQ(PlaySkins(gross, {0, 2}, true).holes[0].winner, 0u);
}

// The return's course: par 4 4 3 5 4 4 3 4 5 each nine, indexes
// 9 3 15 1 13 7 17 5 11 | 10 4 16 2 14 8 18 6 12.
constexpr HoleArray kPar{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
constexpr StrokeIndexes kIndexes{9, 3, 15, 1, 13, 7, 17, 5, 11, 10, 4, 16, 2, 14, 8, 18, 6, 12};
constexpr HoleArray kCard{5, 6, 3, 9, 5, 4, 3, 5, 8, 5, 4, 4, 6, 5, 5, 3, 5, 6};

TEST(HandicapReturn, TheWorkedExampleAdjustsToNinetyAndDiffersByFourteenPointEight) {
  const AdjustedScore score = AdjustedGrossScore(kCard, kPar, kIndexes, kAllHoles, 15);
  EXPECT_EQ(score.gross, 91);
  EXPECT_EQ(score.holesScored, 18);
  EXPECT_TRUE(score.returned);
  EXPECT_EQ(score.adjusted, 90);  // the 9 on the par 5 of index 1 counts 8
  EXPECT_EQ(ScoreDifferentialTenths(90, 723, 135, 0), 148);
  EXPECT_EQ(ScoreDifferentialTenths(90, 723, 135, 1), 140);
  EXPECT_EQ(DifferentialText(148), "14.8");
  EXPECT_EQ(DifferentialText(140), "14.0");
}

TEST(HandicapReturn, CapsAtNetDoubleBogeyAndCountsUnscoredHolesAtNetPar) {
  struct Case {
    const char* name;
    HoleArray card;
    std::int32_t courseHandicap;
    int holesScored;
    bool returned;
    std::uint16_t adjusted;
  };
  HoleArray tens{};
  tens.fill(10);
  HoleArray fourteen = kCard;
  for (std::size_t hole = 14; hole < kHoleCount; ++hole) fourteen[hole] = 0;
  HoleArray thirteen = fourteen;
  thirteen[13] = 0;
  const Case cases[] = {
      // Every hole at par + 2 + its strokes: 72 + 36 + 15.
      {"tens at 15", tens, 15, 18, true, 123},
      // A plus 2 gives back on indexes 17 and 18 (holes 7 and 16, par 3s):
      // they count 4, the rest par + 2.
      {"tens at plus 2", tens, -2, 18, true, 106},
      // Holes 15 to 18 unscored count net par: par 4 + 3 + 4 + 5 and the
      // strokes on indexes 8, 6 and 12 (holes 15, 17 and 18), the 5 3 5 6
      // the card held there: 90 again.
      {"fourteen holes", fourteen, 15, 14, true, 90},
      {"thirteen holes", thirteen, 15, 13, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdjustedScore score =
        AdjustedGrossScore(c.card, kPar, kIndexes, kAllHoles, c.courseHandicap);
    EXPECT_EQ(score.holesScored, c.holesScored);
    EXPECT_EQ(score.returned, c.returned);
    EXPECT_EQ(score.adjusted, c.adjusted);
  }
  // A nine is returned with 7 holes of its 9.
  HoleArray seven{};
  for (std::size_t hole = 9; hole < 16; ++hole) seven[hole] = 4;
  EXPECT_TRUE(AdjustedGrossScore(seven, kPar, kIndexes, {9, 9}, 7).returned);
  seven[15] = 0;
  EXPECT_FALSE(AdjustedGrossScore(seven, kPar, kIndexes, {9, 9}, 7).returned);
}

TEST(HandicapReturn, TheDifferentialRoundsToTheNearestTenthAndAHalfTowardZeroWhenNegative) {
  // Rating 72.3: at slope 113, 70 - 72.3 = -2.3 exactly; at slope 226 half
  // of it, -1.15, whose half goes toward 0: -1.1.
  EXPECT_EQ(ScoreDifferentialTenths(70, 723, 113, 0), -23);
  EXPECT_EQ(ScoreDifferentialTenths(70, 723, 226, 0), -11);
  EXPECT_EQ(DifferentialText(-11), "-1.1");
  // And a positive half upward: 113 / 226 x (80 - 72.3) = 3.85 -> 3.9.
  EXPECT_EQ(ScoreDifferentialTenths(80, 723, 226, 0), 39);
  EXPECT_EQ(DifferentialText(0), "0.0");
}

}  // namespace
}  // namespace vernmark
