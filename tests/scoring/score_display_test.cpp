#include "scoring/score_display.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "sample_cards.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPeoriaSelection;
using sample::kPlayerAScores;
using sample::TournamentCards;
using sample::WithHole;

TEST(ParTotalLineTest, ShowsTheTotalAfterTwoBlanks) {
  EXPECT_EQ(ParTotalLine(kCoursePar), "Par:  72");
  EXPECT_EQ(ParTotalLine(kNoHoles), "Par:  0");
}

TEST(ScoreEntryCaptionTest, NamesTheMethod) {
  EXPECT_EQ(ScoreEntryCaption(kScratch), "Edit Scores - No Handicap");
  EXPECT_EQ(ScoreEntryCaption(kHandicap), "Edit Scores - With Handicap");
  EXPECT_EQ(ScoreEntryCaption(kPeoriaRules), "Edit Scores - Peoria Rules");
  EXPECT_EQ(ScoreEntryCaption(kCallawayRules), "Edit Scores - Callaway Rules");
  EXPECT_EQ(ScoreEntryCaption(kNoMethod), "Edit Scores");
  EXPECT_EQ(ScoreEntryCaption(kStableford), "Edit Scores - Stableford");
  EXPECT_EQ(ScoreEntryCaption(kParBogey), "Edit Scores - Par/Bogey");
  EXPECT_EQ(ScoreEntryCaption(7), "Edit Scores");
}

TEST(ScoreEntryPlayerNameTest, JoinsNamesWithOneBlank) {
  TournamentRecord record;
  PlayerRecord player(record);
  player.setFirstName("Ann");
  player.setLastName("Lee");
  EXPECT_EQ(ScoreEntryPlayerName(ConstPlayerRecord(record)), "Ann Lee");
  player.setFirstName("");
  EXPECT_EQ(ScoreEntryPlayerName(ConstPlayerRecord(record)), " Lee");
}

struct StatusCase {
  std::string name;
  std::uint16_t scoringMethod;
  HoleArray par;
  HoleArray selectedHoles;
  HoleArray scores;
  std::uint16_t storedHandicap;
  std::string expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreStatusLineTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ScoreStatusLineTest, MatchesCharacterForCharacter) {
  const StatusCase& c = GetParam();
  const TournamentCards cards(c.scoringMethod, c.par, c.selectedHoles, c.scores, c.storedHandicap);
  EXPECT_EQ(ScoreStatusLine(cards.header(), cards.player()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScoreStatusLineTest,
    ::testing::Values(
        StatusCase{"Peoria", kPeoriaRules, kCoursePar, kPeoriaSelection, kPlayerAScores, 0,
                   "Par: 72     Gross: 90     Handicap: 21     Net: 69"},
        StatusCase{"Handicap", kHandicap, kCoursePar, kNoHoles, kPlayerAScores, 18,
                   "Par: 72     Gross: 90     Handicap: 18     Net: 72"},
        StatusCase{"HandicapAboveGross", kHandicap, kCoursePar, kNoHoles, WithHole(kNoHoles, 1, 10),
                   18, "Par: 72     Gross: 10     Handicap: 18     Net: 0"},
        StatusCase{"Callaway", kCallawayRules, kCoursePar, kNoHoles, kPlayerAScores, 18,
                   "Par: 72     Gross: 90     Handicap: 15     Net: 75"},
        StatusCase{"ScratchIgnoresStoredHandicap", kScratch, kCoursePar, kNoHoles, kPlayerAScores,
                   18, "Par: 72     Player Score: 90"},
        StatusCase{"NoParStartsWithFiveBlanks", kHandicap, kNoHoles, kNoHoles, kPlayerAScores, 18,
                   "     Gross: 90     Handicap: 18     Net: 72"},
        StatusCase{"ScratchNoParNoScores", kScratch, kNoHoles, kNoHoles, kNoHoles, 0,
                   "     Player Score: 0"},
        StatusCase{"StablefordShowsPointsInPlaceOfNet", kStableford, kCoursePar, kNoHoles,
                   kPlayerAScores, 18, "Par: 72     Gross: 90     Handicap: 18     Points: 36"},
        // A stroke on each hole: hole 2 and hole 4 lost, hole 18 won.
        StatusCase{"ParBogeyShowsTheResultInPlaceOfNet", kParBogey, kCoursePar, kNoHoles,
                   kPlayerAScores, 18, "Par: 72     Gross: 90     Handicap: 18     Result: -1"},
        StatusCase{"PeoriaNoHoleSelected", kPeoriaRules, kCoursePar, kNoHoles, kPlayerAScores, 18,
                   "Par: 72     Gross: 90     Handicap: 0     Net: 90"}),
    [](const auto& info) { return info.param.name; });

TEST(ScoreEntryHoleLabelsTest, StarsSelectedHolesUnderPeoriaOnly) {
  const auto peoria = ScoreEntryHoleLabels(kPeoriaRules, kPeoriaSelection);
  const std::array<std::string, kHoleCount> starred{"1",   "2",  "3*", "4*", "5*",  "6",
                                                    "7",   "8",  "9",  "10", "11*", "12*",
                                                    "13*", "14", "15", "16", "17",  "18"};
  EXPECT_EQ(peoria, starred);

  const std::array<std::string, kHoleCount> plain{"1",  "2",  "3",  "4",  "5",  "6",
                                                  "7",  "8",  "9",  "10", "11", "12",
                                                  "13", "14", "15", "16", "17", "18"};
  EXPECT_EQ(ScoreEntryHoleLabels(kCallawayRules, kPeoriaSelection), plain);
  EXPECT_EQ(ScoreEntryHoleLabels(kPeoriaRules, kNoHoles), plain);
}

TEST(ScoreEntryFootnoteTest, NamesTheSelectedHolesUnderPeoriaOnly) {
  EXPECT_EQ(ScoreEntryFootnote(kPeoriaRules, kPeoriaSelection),
            "*Handicap based upon scores for 6 selected holes.");
  EXPECT_EQ(ScoreEntryFootnote(kPeoriaRules, WithHole(kNoHoles, 18, 1)),
            "*Handicap based upon score for selected hole.");
  EXPECT_EQ(ScoreEntryFootnote(kPeoriaRules, kNoHoles), "");
  EXPECT_EQ(ScoreEntryFootnote(kHandicap, kPeoriaSelection), "");
}

}  // namespace
}  // namespace vernmark
