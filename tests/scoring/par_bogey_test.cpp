// Par/Bogey: each hole won, halved or lost against its par after the
// strokes received, and the card's result.
#include "scoring/par_bogey.h"

#include <gtest/gtest.h>

#include "sample_cards.h"
#include "scoring/entry_result.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::TournamentCards;

constexpr StrokeIndexes kIndexIsHole{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST(ParBogeyHoleRule, WinsBelowNetParHalvesAtItAndLosesAboveOrWithoutAScore) {
  struct Case {
    const char* name;
    std::uint16_t strokes;
    std::int32_t received;
    std::int32_t result;
  };
  for (const Case& c : {
           Case{"net birdie", 3, 0, kHoleWon},
           Case{"net par", 4, 0, kHoleHalved},
           Case{"net bogey", 5, 0, kHoleLost},
           Case{"a stroke received turns a bogey into a half", 5, 1, kHoleHalved},
           Case{"two strokes received turn a bogey into a win", 5, 2, kHoleWon},
           Case{"a plus handicap's stroke given back turns par into a loss", 4, -1, kHoleLost},
           Case{"no score loses, whatever is received", 0, 3, kHoleLost},
       }) {
    EXPECT_EQ(ParBogeyHoleRule(4, c.strokes, c.received), c.result) << c.name;
  }
}

TEST(ParBogeyResult, IsTheSumOfTheHolesWithStrokesByStrokeIndex) {
  // Par on every hole but a bogey on holes 1 and 18 and a birdie on hole 9.
  HoleArray scores = kCoursePar;
  scores[0] += 1;
  scores[8] -= 1;
  scores[17] += 1;
  TournamentCards cards(kParBogey, kCoursePar, kNoHoles, scores, 1);
  HeaderRecord(cards.headerRecord).setStrokeIndexes(kMale, kIndexIsHole);
  // Handicap 1: the stroke on index 1 halves hole 1; hole 18 is lost.
  EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()).points, 0);
  // Scratch: holes 1 and 18 lost, hole 9 won.
  PlayerRecord(cards.playerRecord).setHandicap(0);
  EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()).points, -1);
  // A plus handicap of 1 gives a stroke back on index 18 only: no change
  // there (lost either way), and the par holes stay halved.
  HeaderRecord(cards.headerRecord).setCourseRating(kMale, 720);
  HeaderRecord(cards.headerRecord).setSlopeRating(kMale, 113);
  HeaderRecord(cards.headerRecord).setAllowance(100);
  PlayerRecord(cards.playerRecord).setHandicapIndex(-10);  // +1.0: Playing Handicap +1
  const EntryResult plus = ScorePlayer(cards.header(), cards.player());
  EXPECT_EQ(plus.totals.handicap, -1);
  EXPECT_EQ(plus.holes[17].received, -1);
  EXPECT_EQ(plus.holes[16].received, 0);
  EXPECT_EQ(plus.totals.points, -1);
  // Without a score every hole is lost.
  PlayerRecord(cards.playerRecord).setScores(kNoHoles);
  EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()).points, -18);
}

TEST(ParBogeyMethod, RanksByTheResultAndNeedsParsAndStrokeIndexes) {
  const ScoringMethodRow& method = MethodOf(kParBogey);
  EXPECT_STREQ(method.name, "Par/Bogey");
  EXPECT_STREQ(method.buttonText, "Par/&Bogey");
  EXPECT_EQ(method.buttonId, 25);
  EXPECT_EQ(method.rankedBy, RankedBy::kMorePoints);
  EXPECT_TRUE(method.takesHandicapIndex);
  EXPECT_EQ(method.recommendedAllowance, 95);
  EXPECT_STREQ(ResultColumnHeading(method.column), "RESULT");
  TournamentCards cards(kParBogey, kCoursePar, kNoHoles, kNoHoles, 0);
  EXPECT_EQ(MissingCourseNeed(method, cards.header()), "Stroke indexes must be entered.");
  HeaderRecord(cards.headerRecord).setStrokeIndexes(kMale, kIndexIsHole);
  EXPECT_EQ(MissingCourseNeed(method, cards.header()), "");
}

TEST(ResultText, ShowsTheSignInAscii) {
  EXPECT_EQ(ResultText(2), "+2");
  EXPECT_EQ(ResultText(-3), "-3");
  EXPECT_EQ(ResultText(0), "0");
}

}  // namespace
}  // namespace vernmark
