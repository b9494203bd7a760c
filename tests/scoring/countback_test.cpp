#include "scoring/countback.h"

#include <gtest/gtest.h>

#include "sample_cards.h"

namespace vernmark {
namespace {

using sample::kPlayerAScores;

HoleValues NoPoints() { return HoleValues{}; }

// Two cards of gross 90 that differ only where the test moves a stroke.
HoleArray MoveStroke(HoleArray scores, int fromHole, int toHole) {
  scores[static_cast<std::size_t>(fromHole - 1)] -= 1;
  scores[static_cast<std::size_t>(toHole - 1)] += 1;
  return scores;
}

TEST(Countback, GrossIsDecidedAtTheFirstStepThatDiffers) {
  struct Case {
    const char* name;
    int from, to;  // the second card moves a stroke from hole 'from' to hole 'to'
    int step;
  };
  for (const Case& c : {
           Case{"front nine to back nine: last 9", 2, 11, 1},
           Case{"hole 10 to hole 13: last 6", 10, 13, 2},
           Case{"hole 13 to hole 16: last 3", 13, 16, 3},
           Case{"hole 16 to hole 18: last hole", 16, 18, 4},
           Case{"within the front nine: tie remains", 1, 2, 0},
       }) {
    const CountbackKey a = CountbackKeyOf(CountbackScore::kGross, kPlayerAScores, 0, NoPoints());
    const CountbackKey b = CountbackKeyOf(CountbackScore::kGross,
                                          MoveStroke(kPlayerAScores, c.from, c.to), 0, NoPoints());
    EXPECT_EQ(DecidingCountbackStep(a, b), c.step) << c.name;
    if (c.step != 0) {
      EXPECT_LT(a, b) << c.name << ": fewer strokes late wins";
    }
  }
}

TEST(Countback, NetKeepsTheFractionsOfTheHandicapExact) {
  // Handicaps 13 and 14 with gross 85 and 86: both net 72. Over the last 9
  // the 13 has 43 strokes, the 14 has 44: 43 - 6.5 = 36.5 against
  // 44 - 7 = 37, so the 13 wins there. Half the handicaps cut to whole
  // strokes (6 and 7) would leave them tied at 37.
  const HoleArray thirteen{4, 5, 5, 5, 5, 5, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4};
  const HoleArray fourteen{4, 5, 5, 5, 5, 5, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 5};
  const CountbackKey a = CountbackKeyOf(CountbackScore::kNet, thirteen, 13, NoPoints());
  const CountbackKey b = CountbackKeyOf(CountbackScore::kNet, fourteen, 14, NoPoints());
  EXPECT_EQ(a[0], 18 * 43 - 13 * 9);
  EXPECT_EQ(b[0], 18 * 44 - 14 * 9);
  EXPECT_EQ(DecidingCountbackStep(a, b), 1);
  EXPECT_LT(a, b);
  // A plus handicap adds its fraction: +2 over the last 3 holes adds 1/3.
  const CountbackKey plus = CountbackKeyOf(CountbackScore::kNet, thirteen, -2, NoPoints());
  EXPECT_EQ(plus[2], 18 * 13 + 2 * 3);
}

TEST(Countback, MorePointsWin) {
  HoleValues a{};
  HoleValues b{};
  a.fill(2);
  b.fill(2);
  a[17] = 3;  // one point more on the last hole
  b[0] = 3;
  const CountbackKey ka = CountbackKeyOf(CountbackScore::kPoints, kPlayerAScores, 0, a);
  const CountbackKey kb = CountbackKeyOf(CountbackScore::kPoints, kPlayerAScores, 0, b);
  EXPECT_EQ(DecidingCountbackStep(ka, kb), 1);
  EXPECT_LT(ka, kb);
}

TEST(Countback, StepTexts) {
  EXPECT_EQ(CountbackStepText(0), "");
  EXPECT_EQ(CountbackStepText(1), "last 9");
  EXPECT_EQ(CountbackStepText(2), "last 6");
  EXPECT_EQ(CountbackStepText(3), "last 3");
  EXPECT_EQ(CountbackStepText(4), "last hole");
}

}  // namespace
}  // namespace vernmark
