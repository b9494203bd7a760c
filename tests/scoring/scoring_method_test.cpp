// The table of scoring methods: which words of the header name a method,
// what each needs of the course, and one card scored hole by hole.
#include "scoring/scoring_method.h"

#include <gtest/gtest.h>

#include <set>

#include "sample_cards.h"
#include "scoring/entry_result.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPlayerAScores;
using sample::TournamentCards;

constexpr StrokeIndexes kCardIndexes{7, 15, 17, 1, 9, 11, 13, 3, 5, 8, 16, 18, 2, 10, 12, 14, 4, 6};

TEST(ScoringMethods, EachWordFromOneNamesARowAndNoOtherWordDoes) {
  std::set<int> buttons;
  std::uint16_t id = 0;
  for (const ScoringMethodRow& method : ScoringMethods()) {
    EXPECT_EQ(method.id, ++id);
    EXPECT_EQ(FindScoringMethod(method.id), &method);
    EXPECT_EQ(FindScoringMethodByName(method.name), &method);
    EXPECT_TRUE(buttons.insert(method.buttonId).second) << method.name;
  }
  for (const std::uint16_t word : {std::uint16_t{0}, static_cast<std::uint16_t>(id + 1),
                                   std::uint16_t{0xFFFF}}) {
    EXPECT_EQ(FindScoringMethod(word), nullptr) << word;
    // A word that names no method scores as a tournament without one.
    EXPECT_EQ(&MethodOf(word), &kNoScoringMethod) << word;
  }
  EXPECT_EQ(FindScoringMethodByName(""), nullptr);
}

// A course without the indexes is refused for them, with the pars missing
// too; with the indexes entered, for the pars.
TEST(ScoringMethods, AMethodRefusesACourseWithoutWhatItNeeds) {
  TournamentCards cards(kStableford, kNoHoles, kNoHoles, kPlayerAScores, 0);
  const HeaderRecord header(cards.headerRecord);
  const ScoringMethodRow& stableford = MethodOf(kStableford);
  EXPECT_EQ(MissingCourseNeed(stableford, cards.header()), "Stroke indexes must be entered.");
  EXPECT_EQ(MissingCourseNeed(MethodOf(kHandicap), cards.header()), "");
  header.setStrokeIndexes(kMale, kCardIndexes);
  EXPECT_EQ(MissingCourseNeed(stableford, cards.header()), "Pars must be entered.");
  header.setPar(sample::WithHole(kCoursePar, 9, 0));
  EXPECT_EQ(MissingCourseNeed(stableford, cards.header()), "Pars must be entered.");
  header.setPar(kCoursePar);
  EXPECT_EQ(MissingCourseNeed(stableford, cards.header()), "");
  StrokeIndexes twice = kCardIndexes;
  twice[0] = twice[1];
  header.setStrokeIndexes(kMale, twice);
  EXPECT_EQ(MissingCourseNeed(stableford, cards.header()), "Stroke indexes must be entered.");
}

TEST(EntryResult, GivesEachHoleItsStrokesReceivedNetStrokesAndPoints) {
  TournamentCards cards(kStableford, kCoursePar, kNoHoles, kPlayerAScores, 20);
  HeaderRecord(cards.headerRecord).setStrokeIndexes(kMale, kCardIndexes);
  PlayerRecord(cards.playerRecord).setScores(sample::WithHole(kPlayerAScores, 18, 0));
  const EntryResult entry = ScorePlayer(cards.header(), cards.player());
  // Hole 4 (index 1): 7 strokes, 2 received on a par 5: net 5, 2 points.
  EXPECT_EQ(entry.holes[3], (HoleResult{7, 2, 5, 2}));
  // Hole 2 (index 15): 6 strokes, 1 received on a par 4: net 5, 1 point.
  EXPECT_EQ(entry.holes[1], (HoleResult{6, 1, 5, 1}));
  // Hole 18 has no score: no net strokes and no points.
  EXPECT_EQ(entry.holes[17], (HoleResult{0, 1, 0, 0}));
  EXPECT_EQ(entry.holesPlayed, 17);
  EXPECT_FALSE(entry.complete);
  EXPECT_EQ(entry.totals.grossScore, 87);
  EXPECT_EQ(entry.totals.handicap, 20);
  int points = 0;
  for (const HoleResult& hole : entry.holes) points += hole.points;
  EXPECT_EQ(entry.totals.points, points);
  // Under stroke play the holes carry no points, and the card is complete
  // with every hole scored.
  HeaderRecord(cards.headerRecord).setScoringMethod(kHandicap);
  PlayerRecord(cards.playerRecord).setScores(kPlayerAScores);
  const EntryResult strokes = ScorePlayer(cards.header(), cards.player());
  EXPECT_TRUE(strokes.complete);
  EXPECT_EQ(strokes.totals.netScore, 70);
  for (const HoleResult& hole : strokes.holes) EXPECT_EQ(hole.points, 0);
}

}  // namespace
}  // namespace vernmark
