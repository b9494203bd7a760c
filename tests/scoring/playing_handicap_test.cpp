#include "scoring/playing_handicap.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "sample_cards.h"
#include "scoring/score_computation.h"
#include "scoring/score_display.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPlayerAScores;
using sample::TournamentCards;

// --- The Playing Handicap from the values themselves ----------------------

struct PlayingCase {
  const char* name;
  std::int32_t indexTenths;
  std::int32_t slope;
  std::int32_t ratingTenths;
  std::int32_t par;
  std::int32_t allowance;
  std::int32_t expected;
};

void PrintTo(const PlayingCase& c, std::ostream* os) { *os << c.name; }

class PlayingHandicapTest : public ::testing::TestWithParam<PlayingCase> {};

TEST_P(PlayingHandicapTest, IsExactAndRoundsHalfUpward) {
  const PlayingCase& c = GetParam();
  EXPECT_EQ(PlayingHandicap(c.indexTenths, c.slope, c.ratingTenths, c.par, c.allowance),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlayingHandicapTest,
    ::testing::Values(
        PlayingCase{"StandardSlopeRatingEqualsPar", 124, 113, 720, 72, 100, 12},
        PlayingCase{"SlopeAndRatingAt95", 124, 130, 712, 72, 95, 13},
        PlayingCase{"HighestIndexAtSteepestSlope", 540, 155, 720, 72, 100, 74},
        PlayingCase{"HighestIndexHardCourseAt95", 540, 155, 753, 72, 95, 74},
        PlayingCase{"HalfGoesUp", 125, 113, 720, 72, 100, 13},
        PlayingCase{"HalfOfAllowanceGoesUp", 50, 113, 720, 72, 50, 3},
        PlayingCase{"PlusIndex", -12, 113, 720, 72, 100, -1},
        PlayingCase{"PlusHalfGoesUpToFewerPlusStrokes", -15, 113, 720, 72, 100, -1},
        PlayingCase{"PlusHalfOfAllowance", -50, 113, 720, 72, 50, -2},
        PlayingCase{"ScratchIndexOnEasyCourseIsPlus", 0, 113, 700, 72, 100, -2},
        PlayingCase{"LowestIndexSteepEasyCourse", -100, 155, 600, 72, 100, -26},
        PlayingCase{"HalfFromTheRatingGoesUp", 124, 113, 721, 72, 100, 13},
        PlayingCase{"JustBelowHalfGoesDown", 123, 113, 721, 72, 100, 12}));

// --- When a player's index counts -----------------------------------------

struct Course {
  std::uint16_t menRating = 712, menSlope = 130, womenRating = 0, womenSlope = 0;
  std::uint16_t allowance = 0;
  HoleArray par = kCoursePar;
};

TournamentCards CardsOn(const Course& course, std::uint16_t gender,
                        std::optional<std::int16_t> index, std::uint16_t typedHandicap = 18,
                        std::uint16_t method = kHandicap) {
  TournamentCards cards(method, course.par, kNoHoles, kPlayerAScores, typedHandicap);
  HeaderRecord header(cards.headerRecord);
  header.setCourseRating(kMale, course.menRating);
  header.setSlopeRating(kMale, course.menSlope);
  header.setCourseRating(kFemale, course.womenRating);
  header.setSlopeRating(kFemale, course.womenSlope);
  header.setAllowance(course.allowance);
  PlayerRecord player(cards.playerRecord);
  player.setGender(gender);
  player.setHandicapIndex(index);
  return cards;
}

TEST(PlayingHandicapOf, UsesTheRatingsOfThePlayersGenderAndFallsBackToTheMens) {
  // Men: 12.4 x 130 / 113 + (71.2 - 72) = 13.47 -> 13.
  EXPECT_EQ(PlayingHandicapOf(CardsOn({}, kMale, 124).header(), CardsOn({}, kMale, 124).player())
                .playingHandicap,
            13);
  // No women's ratings at all: the men's apply to a woman too.
  const TournamentCards noWomens = CardsOn({}, kFemale, 124);
  EXPECT_EQ(PlayingHandicapOf(noWomens.header(), noWomens.player()).playingHandicap, 13);
  // Women's ratings: 12.4 x 125 / 113 + (73.4 - 72) = 15.12 -> 15.
  const TournamentCards womens =
      CardsOn({.womenRating = 734, .womenSlope = 125}, kFemale, 124);
  EXPECT_EQ(PlayingHandicapOf(womens.header(), womens.player()).playingHandicap, 15);
}

TEST(PlayingHandicapOf, SaysWhyAnIndexDoesNotCount) {
  struct Case {
    Course course;
    std::uint16_t gender;
    std::optional<std::int16_t> index;
    const char* reason;
  };
  HoleArray missingPar = kCoursePar;
  missingPar[17] = 0;
  for (const Case& c : {
           Case{{}, kMale, std::nullopt, "no Handicap Index"},
           Case{{.menRating = 0}, kMale, 124, "no ratings for men"},
           Case{{.menSlope = 0}, kMale, 124, "no ratings for men"},
           Case{{.womenRating = 734}, kFemale, 124, "no ratings for women"},
           Case{{.menRating = 0}, kFemale, 124, "no ratings for women"},
           Case{{.par = missingPar}, kMale, 124, "not all 18 pars entered"},
       }) {
    const TournamentCards cards = CardsOn(c.course, c.gender, c.index);
    const PlayingHandicapOutcome outcome = PlayingHandicapOf(cards.header(), cards.player());
    EXPECT_FALSE(outcome.playingHandicap) << c.reason;
    EXPECT_EQ(outcome.reason, c.reason);
    // Without a counting index the typed handicap counts, as before.
    EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()).handicap, 18) << c.reason;
  }
}

TEST(PlayingHandicapOf, CountsOnlyUnderTheHandicapMethod) {
  for (std::uint16_t method : {kScratch, kPeoriaRules, kCallawayRules}) {
    const TournamentCards with = CardsOn({}, kMale, 124, 18, method);
    const TournamentCards without = CardsOn({}, kMale, std::nullopt, 18, method);
    EXPECT_EQ(ComputePlayerResult(with.header(), with.player()),
              ComputePlayerResult(without.header(), without.player()))
        << method;
  }
}

TEST(PlayingHandicapOf, PlusHandicapAddsStrokesToTheNet) {
  // +1.2 on a course rated 70.0 of par 72 at slope 113: -1.2 - 2 = -3.2 -> -3.
  const TournamentCards cards = CardsOn({.menRating = 700, .menSlope = 113}, kMale, -12);
  const PlayerResult result = ComputePlayerResult(cards.header(), cards.player());
  EXPECT_EQ(result.handicap, -3);
  EXPECT_EQ(result.netScore, 93);  // gross 90 + 3
  EXPECT_EQ(ScoreStatusLine(cards.header(), cards.player()),
            "Par: 72     Gross: 90     Handicap: +3     Net: 93");
  // No gross, no net: a card without a score gets no strokes added.
  EXPECT_EQ(NetScore(0, -3), 0);
  EXPECT_EQ(NetScore(65534, -3), 65535);
  EXPECT_EQ(NetScore(5, 9), 0);
}

TEST(PlayingHandicapOf, AllowanceZeroMeansFull) {
  const TournamentCards full = CardsOn({.menRating = 720, .menSlope = 113}, kMale, 124);
  const TournamentCards reduced =
      CardsOn({.menRating = 720, .menSlope = 113, .allowance = 95}, kMale, 124);
  EXPECT_EQ(PlayingHandicapOf(full.header(), full.player()).playingHandicap, 12);
  EXPECT_EQ(PlayingHandicapOf(reduced.header(), reduced.player()).playingHandicap, 12);  // 11.78
}

TEST(PlayingHandicapOf, RecordsOfEarlierFilesHaveNoIndexAndNoRatings) {
  // Every byte the index and ratings use is zero in a file of before.
  const TournamentCards cards(kHandicap, kCoursePar, kNoHoles, kPlayerAScores, 18);
  EXPECT_FALSE(cards.player().hasHandicapIndex());
  EXPECT_EQ(ComputePlayerResult(cards.header(), cards.player()),
            (PlayerResult{.grossScore = 90, .handicap = 18, .netScore = 72}));
}

// --- Texts -----------------------------------------------------------------

TEST(HandicapTexts, ShowPlusHandicapsAndIndexesWithTheirSign) {
  EXPECT_EQ(HandicapText(14), "14");
  EXPECT_EQ(HandicapText(0), "0");
  EXPECT_EQ(HandicapText(-2), "+2");
  EXPECT_EQ(HandicapIndexText(124), "12.4");
  EXPECT_EQ(HandicapIndexText(0), "0.0");
  EXPECT_EQ(HandicapIndexText(-12), "+1.2");
  EXPECT_EQ(HandicapIndexText(-100), "+10.0");
}

TEST(ParseHandicapIndex, TakesPointOrCommaAndThePlusSign) {
  struct Case {
    const char* text;
    bool valid;
    std::optional<std::int16_t> tenths;
  };
  for (const Case& c : {
           Case{"12.4", true, 124}, Case{"12,4", true, 124}, Case{" 7 ", true, 70},
           Case{"54", true, 540}, Case{"54.0", true, 540}, Case{"+1.2", true, -12},
           Case{"+10.0", true, -100}, Case{"0", true, 0}, Case{"", true, std::nullopt},
           Case{"  ", true, std::nullopt}, Case{"54.1", false, std::nullopt},
           Case{"+10.1", false, std::nullopt}, Case{"12.45", false, std::nullopt},
           Case{"-1.2", false, std::nullopt}, Case{"abc", false, std::nullopt},
           Case{".", false, std::nullopt}, Case{"+", false, std::nullopt},
           Case{"1.2.3", false, std::nullopt}, Case{"99999999", false, std::nullopt},
       }) {
    const HandicapIndexEntry entry = ParseHandicapIndex(c.text);
    EXPECT_EQ(entry.valid, c.valid) << '"' << c.text << '"';
    EXPECT_EQ(entry.tenths, c.tenths) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace vernmark
