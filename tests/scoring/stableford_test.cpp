#include "scoring/stableford.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "sample_cards.h"
#include "scoring/score_computation.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPlayerAScores;
using sample::TournamentCards;

// Hole n has index n, so the expected strokes read hole by hole.
constexpr StrokeIndexes kIndexIsHole{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr StrokeIndexes kCardIndexes{7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6};

HoleStrokes Strokes(std::int32_t onIndexesUpTo, std::int32_t there, std::int32_t elsewhere) {
  HoleStrokes strokes{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    strokes[hole] = static_cast<std::int32_t>(hole) < onIndexesUpTo ? there : elsewhere;
  return strokes;
}

TEST(StrokesReceived, FollowTheHandicapAndTheStrokeIndex) {
  struct Case {
    std::int32_t handicap;
    HoleStrokes expected;
  };
  HoleStrokes plusTwo{};
  plusTwo[16] = plusTwo[17] = -1;  // indexes 17 and 18 give a stroke back
  HoleStrokes plusTwenty = Strokes(0, 0, -1);
  plusTwenty[16] = plusTwenty[17] = -2;
  for (const Case& c : {
           Case{0, Strokes(0, 0, 0)},
           Case{5, Strokes(5, 1, 0)},
           Case{18, Strokes(0, 0, 1)},
           Case{22, Strokes(4, 2, 1)},
           Case{36, Strokes(0, 0, 2)},
           Case{40, Strokes(4, 3, 2)},
           Case{-2, plusTwo},
           Case{-20, plusTwenty},
       }) {
    EXPECT_EQ(StrokesReceived(c.handicap, kIndexIsHole), c.expected) << c.handicap;
  }
  // On a real card the strokes go by index, not by hole: 5 strokes on the
  // holes of indexes 1 to 5 (holes 4, 13, 8, 17 and 9).
  const HoleStrokes five = StrokesReceived(5, kCardIndexes);
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    EXPECT_EQ(five[hole], kCardIndexes[hole] <= 5 ? 1 : 0) << "hole " << hole + 1;
  }
}

TEST(HolePoints, CountFromNetPar) {
  struct Case {
    const char* name;
    std::uint16_t strokes;
    std::int32_t received;
    std::uint16_t points;
  };
  for (const Case& c : {
           Case{"net albatross", 2, 1, 5},
           Case{"net eagle", 3, 1, 4},
           Case{"net birdie", 4, 1, 3},
           Case{"net par", 5, 1, 2},
           Case{"net bogey", 6, 1, 1},
           Case{"net double bogey", 7, 1, 0},
           Case{"net triple bogey", 8, 1, 0},
           Case{"no score", 0, 1, 0},
           Case{"plus handicap's par is a net bogey", 4, -1, 1},
           Case{"two strokes received", 6, 2, 2},
       }) {
    EXPECT_EQ(HolePointsFor(4, c.strokes, c.received), c.points) << c.name;
  }
}

TEST(StablefordPoints, ComeWithThePlayersResult) {
  TournamentCards cards(kStableford, kCoursePar, kNoHoles, kPlayerAScores, 18);
  HeaderRecord(cards.headerRecord).setStrokeIndexes(kMale, kCardIndexes);
  const PlayerResult result = ComputePlayerResult(cards.header(), cards.player());
  // A stroke on every hole: 3 + par - strokes on each, 36 in all.
  EXPECT_EQ(result.points, 36);
  EXPECT_EQ(result.handicap, 18);
  EXPECT_EQ(result.grossScore, 90);
}

TEST(StablefordPoints, WomenTakeTheirOwnIndexesWhenThereAreAny) {
  TournamentCards cards(kStableford, kCoursePar, kNoHoles, kPlayerAScores, 1);
  const HeaderRecord header(cards.headerRecord);
  header.setStrokeIndexes(kMale, kIndexIsHole);
  PlayerRecord(cards.playerRecord).setGender(kFemale);
  EXPECT_EQ(PlayerStrokeIndexes(cards.header(), kFemale), kIndexIsHole);
  header.setStrokeIndexes(kFemale, kCardIndexes);
  EXPECT_EQ(PlayerStrokeIndexes(cards.header(), kFemale), kCardIndexes);
  EXPECT_EQ(PlayerStrokeIndexes(cards.header(), kMale), kIndexIsHole);
  // One stroke, on index 1: hole 4 for her (7 on a par 5: 1 point, not 0).
  const HolePoints points = StablefordHolePoints(
      kCoursePar, kPlayerAScores, StrokesReceived(1, PlayerStrokeIndexes(cards.header(), kFemale)));
  EXPECT_EQ(points[3], 1);
  EXPECT_EQ(points[0], 1);
}

TEST(StrokeIndexes, AreCompleteWhenEachOf1To18IsThereOnce) {
  EXPECT_TRUE(StrokeIndexesComplete(kCardIndexes));
  StrokeIndexes twice = kCardIndexes;
  twice[0] = twice[1];
  EXPECT_FALSE(StrokeIndexesComplete(twice));
  EXPECT_FALSE(StrokeIndexesComplete(StrokeIndexes{}));
}

}  // namespace
}  // namespace vernmark
