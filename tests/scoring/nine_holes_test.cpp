// 9-hole competitions: the strokes received on the nine by the order of its
// 18-hole stroke indexes, the 9-hole Course and Playing Handicap, only the
// nine's holes counting in a card's score, 9-hole countback and the methods
// refused over a nine.
#include <gtest/gtest.h>

#include "scoring/countback.h"
#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/score_computation.h"
#include "scoring/scoring_method.h"
#include "scoring/stableford.h"

namespace vernmark {
namespace {

// The course of the handicap return's example: par 4 4 3 5 4 4 3 4 5 on each
// nine, stroke indexes 9 3 15 1 13 7 17 5 11 | 10 4 16 2 14 8 18 6 12.
constexpr HoleArray kPar{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
constexpr StrokeIndexes kIndexes{9, 3, 15, 1, 13, 7, 17, 5, 11, 10, 4, 16, 2, 14, 8, 18, 6, 12};

struct ReceivedCase {
  const char* name;
  std::uint16_t nine;
  std::int32_t handicap;
  HoleStrokes expected;
};

void PrintTo(const ReceivedCase& c, std::ostream* os) {
  *os << c.name;
}

class NineStrokesTest : public ::testing::TestWithParam<ReceivedCase> {};

TEST_P(NineStrokesTest, GoByTheNinesOrderOfIndexesAndNeverOutsideIt) {
  const ReceivedCase& c = GetParam();
  EXPECT_EQ(StrokesReceived(c.handicap, kIndexes, PlayedHolesOf(c.nine)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothNines, NineStrokesTest,
    ::testing::Values(
        ReceivedCase{"FrontNone", kPlayedFrontNine, 0, {}},
        // Indexes 1, 3, 5, 7 of the front nine: holes 4, 2, 8, 6.
        ReceivedCase{"FrontFour", kPlayedFrontNine, 4, {0, 1, 0, 1, 0, 1, 0, 1, 0}},
        ReceivedCase{"FrontNine", kPlayedFrontNine, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        ReceivedCase{"FrontThirteen", kPlayedFrontNine, 13, {1, 2, 1, 2, 1, 2, 1, 2, 1}},
        // Given back from the highest: holes 7 (index 17) and 3 (15).
        ReceivedCase{"FrontPlusTwo", kPlayedFrontNine, -2, {0, 0, -1, 0, 0, 0, -1, 0, 0}},
        ReceivedCase{"BackNone", kPlayedBackNine, 0, {}},
        // Indexes 2, 4, 6, 8 of the back nine: holes 13, 11, 17, 15.
        ReceivedCase{
            "BackFour", kPlayedBackNine, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        ReceivedCase{
            "BackNine", kPlayedBackNine, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        ReceivedCase{"BackThirteen",
                     kPlayedBackNine,
                     13,
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
        // Holes 16 (index 18) and 12 (16).
        ReceivedCase{"BackPlusTwo",
                     kPlayedBackNine,
                     -2,
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0}},
        // Indexes 1 to 4: holes 4, 13, 2 and 11.
        ReceivedCase{"EighteenAsBefore",
                     kPlayedEighteenHoles,
                     4,
                     {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}}));

// A header over a nine with the 9-hole ratings given (0 for none).
TournamentRecord NineHeader(std::uint16_t nine, std::uint16_t method, std::uint16_t menRating,
                            std::uint16_t menSlope, std::uint16_t womenRating = 0,
                            std::uint16_t womenSlope = 0) {
  TournamentRecord record;
  record.setKind(kHeaderKind);
  const HeaderRecord header(record);
  header.setScoringMethod(method);
  header.setPar(kPar);
  header.setStrokeIndexes(kMale, kIndexes);
  header.setHolesPlayed(nine);
  header.setAllowance(95);
  // The 18-hole ratings, which a nine never takes.
  header.setCourseRating(kMale, 723);
  header.setSlopeRating(kMale, 135);
  header.setNineHoleCourseRating(kMale, menRating);
  header.setNineHoleSlopeRating(kMale, menSlope);
  header.setNineHoleCourseRating(kFemale, womenRating);
  header.setNineHoleSlopeRating(kFemale, womenSlope);
  return record;
}

TournamentRecord Player(std::uint16_t gender, std::optional<std::int16_t> index,
                        std::uint16_t typedHandicap, const HoleArray& scores = {}) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  const PlayerRecord player(record);
  player.setGender(gender);
  player.setHandicapIndex(index);
  player.setHandicap(typedHandicap);
  player.setScores(scores);
  return record;
}

TEST(NineHoleHandicap, StartsFromHalfTheIndexToTheNearestTenthHalfUpward) {
  EXPECT_EQ(HalfIndexTenths(126), 63);
  EXPECT_EQ(HalfIndexTenths(125), 63);  // 6.25 -> 6.3
  EXPECT_EQ(HalfIndexTenths(124), 62);
  EXPECT_EQ(HalfIndexTenths(-15), -7);  // +1.5 -> +0.75 -> +0.7
  EXPECT_EQ(HalfIndexTenths(-16), -8);
  EXPECT_EQ(HalfIndexTenths(0), 0);
}

TEST(NineHoleHandicap, TakesTheNinesRatingsAndParWithTheAllowanceAndOneRounding) {
  // (6.3 x 130 / 113 + (36.1 - 36)) x 95 % = 6.98...: 7; at 100 %: 7.35: 7.
  const TournamentRecord front = NineHeader(kPlayedFrontNine, kStableford, 361, 130);
  const TournamentRecord man = Player(kMale, 126, 20);
  EXPECT_EQ(PlayingHandicapOf(ConstHeaderRecord(front), ConstPlayerRecord(man)).playingHandicap, 7);
  EXPECT_EQ(CourseHandicapOf(ConstHeaderRecord(front), ConstPlayerRecord(man)).playingHandicap, 7);
  // (27.2 x 125 / 113 + (37.5 - 36)) x 95 % = 30.0...: 30.
  const TournamentRecord back = NineHeader(kPlayedBackNine, kHandicap, 361, 130, 375, 125);
  const TournamentRecord woman = Player(kFemale, 544, 0);
  EXPECT_EQ(PlayingHandicapOf(ConstHeaderRecord(back), ConstPlayerRecord(woman)).playingHandicap,
            30);
}

TEST(NineHoleHandicap, WithoutNineHoleRatingsTheTypedHandicapCounts) {
  // The 18-hole ratings are there, and never taken over a nine.
  const TournamentRecord none = NineHeader(kPlayedFrontNine, kHandicap, 0, 0);
  const TournamentRecord man = Player(kMale, 126, 6);
  const PlayingHandicapOutcome outcome =
      PlayingHandicapOf(ConstHeaderRecord(none), ConstPlayerRecord(man));
  EXPECT_FALSE(outcome.playingHandicap);
  EXPECT_EQ(outcome.reason, "no 9-hole ratings for men");
  EXPECT_EQ(PlayerHandicap(ConstHeaderRecord(none), ConstPlayerRecord(man), 40), 6);
  // A woman takes the men's 9-hole ratings when there are no women's.
  const TournamentRecord mens = NineHeader(kPlayedFrontNine, kHandicap, 361, 130);
  const TournamentRecord woman = Player(kFemale, 126, 6);
  EXPECT_EQ(PlayerHandicap(ConstHeaderRecord(mens), ConstPlayerRecord(woman), 40), 7);
}

TEST(NineHoleCard, CountsOnlyTheNinesHolesInEveryMethod) {
  // 5s on the front nine, 3s on the back nine, a typed handicap of 4.
  HoleArray scores{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) scores[hole] = hole < 9 ? 5 : 3;
  const TournamentRecord player = Player(kMale, std::nullopt, 4, scores);
  struct Case {
    std::uint16_t method;
    std::int32_t gross;
    std::int32_t net;
    std::int32_t points;
  };
  // Stableford: 1 point on holes 2, 4, 6, 8 (net 4), and 0 on the par 3s
  // (net 5), else 1 for a net bogey: 2 2 0 2 1 2 0 2 2... as the hole rule
  // gives; the back nine's 3s never count.
  for (const Case c : {Case{kHandicap, 45, 41, 0}, Case{kScratch, 45, 45, 0}}) {
    const TournamentRecord header = NineHeader(kPlayedFrontNine, c.method, 0, 0);
    const EntryResult result = ScorePlayer(ConstHeaderRecord(header), ConstPlayerRecord(player));
    EXPECT_EQ(result.totals.grossScore, c.gross);
    EXPECT_EQ(result.totals.netScore, c.net);
    EXPECT_EQ(result.holesPlayed, 9);
    EXPECT_TRUE(result.complete);
    for (std::size_t hole = 9; hole < kHoleCount; ++hole)
      EXPECT_EQ(result.holes[hole], HoleResult{});
  }
  // Par/Bogey over the back nine: the front nine's holes are neither won
  // nor lost. 3s with 4 strokes received on holes 13, 11, 17, 15: par 4
  // and par 5 holes won, the par 3s (12, 16) halved.
  const TournamentRecord header = NineHeader(kPlayedBackNine, kParBogey, 0, 0);
  const EntryResult result = ScorePlayer(ConstHeaderRecord(header), ConstPlayerRecord(player));
  EXPECT_EQ(result.totals.grossScore, 27);
  EXPECT_EQ(result.totals.points, 7);
  for (std::size_t hole = 0; hole < 9; ++hole) EXPECT_EQ(result.holes[hole].points, 0);
  // A hole of the nine without a score: the card is incomplete.
  const TournamentRecord gap = Player(kMale, std::nullopt, 4, OnlyPlayedHoles(scores, {9, 8}));
  EXPECT_FALSE(ScorePlayer(ConstHeaderRecord(header), ConstPlayerRecord(gap)).complete);
}

TEST(NineHoleCountback, IsTheLastSixThreeAndHoleOfTheNineWithTheNinesFractions) {
  const HoleArray scores{4, 5, 3, 6, 4, 5, 3, 5, 6, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  const PlayedHoles front = PlayedHolesOf(kPlayedFrontNine);
  // Gross: the nine, holes 4 to 9, 7 to 9 and 9.
  EXPECT_EQ(CountbackKeyOf(CountbackScore::kGross, scores, 4, {}, front),
            (CountbackKey{41, 29, 14, 6}));
  // Net: 9 x strokes - handicap x holes.
  EXPECT_EQ(CountbackKeyOf(CountbackScore::kNet, scores, 4, {}, front),
            (CountbackKey{9 * 41 - 4 * 9, 9 * 29 - 4 * 6, 9 * 14 - 4 * 3, 9 * 6 - 4}));
  // The back nine: holes 10 to 18, 13 to 18, 16 to 18 and 18.
  EXPECT_EQ(CountbackKeyOf(CountbackScore::kGross, scores, 0, {}, PlayedHolesOf(kPlayedBackNine)),
            (CountbackKey{81, 54, 27, 9}));
  // Two cards equal over the nine part at the last 6 at the earliest.
  const HoleArray other{5, 4, 3, 6, 4, 5, 3, 5, 6};
  EXPECT_EQ(DecidingCountbackStep(CountbackKeyOf(CountbackScore::kGross, scores, 0, {}, front),
                                  CountbackKeyOf(CountbackScore::kGross, other, 0, {}, front)),
            0);
  const HoleArray lastHole{4, 5, 3, 6, 5, 4, 4, 5, 5};
  EXPECT_EQ(DecidingCountbackStep(CountbackKeyOf(CountbackScore::kGross, scores, 0, {}, front),
                                  CountbackKeyOf(CountbackScore::kGross, lastHole, 0, {}, front)),
            4);
}

TEST(NineHoleMethods, PeoriaAndCallawayAreRefusedAndOnlyTheNinesParsAreNeeded) {
  for (const std::uint16_t method : {kPeoriaRules, kCallawayRules}) {
    const TournamentRecord nine = NineHeader(kPlayedBackNine, method, 0, 0);
    EXPECT_EQ(MissingCourseNeed(MethodOf(method), ConstHeaderRecord(nine)),
              "Peoria Rules and Callaway Rules are scored over 18 holes.");
    const TournamentRecord eighteen = NineHeader(kPlayedEighteenHoles, method, 0, 0);
    EXPECT_EQ(MissingCourseNeed(MethodOf(method), ConstHeaderRecord(eighteen)), "");
  }
  TournamentRecord front = NineHeader(kPlayedFrontNine, kStableford, 0, 0);
  HoleArray par = kPar;
  for (std::size_t hole = 9; hole < kHoleCount; ++hole) par[hole] = 0;
  HeaderRecord(front).setPar(par);
  EXPECT_EQ(MissingCourseNeed(MethodOf(kStableford), ConstHeaderRecord(front)), "");
  HeaderRecord(front).setHolesPlayed(kPlayedBackNine);
  EXPECT_EQ(MissingCourseNeed(MethodOf(kStableford), ConstHeaderRecord(front)),
            "Pars must be entered.");
}

}  // namespace
}  // namespace vernmark
