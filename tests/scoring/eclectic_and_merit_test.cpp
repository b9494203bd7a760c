// The eclectic of an event and the order of merit: the worked eclectic of
// three rounds, net eclectics by each round's strokes, rounds on other pars
// refused; merit points shared by ties in exact fractions, the best
// results, and an event counted once by its final result.
#include <gtest/gtest.h>

#include "scoring/eclectic.h"
#include "scoring/order_of_merit.h"
#include "support/event_rounds.h"

namespace vernmark::testing {
namespace {

HoleArray FirstSix(std::initializer_list<std::uint16_t> strokes) {
  HoleArray holes{};
  std::copy(strokes.begin(), strokes.end(), holes.begin());
  return holes;
}

std::vector<std::int32_t> BestOfFirstSix(const EclecticEntry& entry) {
  std::vector<std::int32_t> best;
  for (std::size_t hole = 0; hole < 6; ++hole) best.push_back(entry.best[hole].value_or(0));
  return best;
}

// 5 4 6 3 5 4 / 4 5 5 4 6 4 / 6 4 4 3 5 5 give 4 4 4 3 5 4.
TEST(Eclectic, TheLowestScoreOfEachHoleOverTheRounds) {
  const std::vector<TournamentData> rounds{
      MakeRound("R1", kScratch, 1, {{"Ames", "Al", "", FirstSix({5, 4, 6, 3, 5, 4})}}),
      MakeRound("R2", kScratch, 2,
                {{"Ames", "Al", "", FirstSix({4, 5, 5, 4, 6, 4})},
                 {"Bell", "Bo", "", FirstSix({3, 3, 3, 3, 3, 3}), kDisqualified}}),
      MakeRound("R3", kScratch, 3, {{"Ames", "Al", "", FirstSix({6, 4, 4, 3, 5, 5})}}),
  };
  const std::vector<EclecticEntry> entries = EclecticOf(rounds, false);
  // Bell's only card was disqualified: no eclectic.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(BestOfFirstSix(entries[0]), (std::vector<std::int32_t>{4, 4, 4, 3, 5, 4}));
  EXPECT_EQ(entries[0].total, 24);
  EXPECT_EQ(entries[0].holes, 6);
  EXPECT_FALSE(entries[0].best[6]);
}

// Net: each round's net strokes on the hole, with that round's handicap
// and stroke indexes. A handicap of 18 in round 2 takes one off each hole.
TEST(Eclectic, NetTakesEachRoundsStrokesReceived) {
  std::vector<TournamentData> rounds{
      MakeRound("R1", kHandicap, 1, {{"Ames", "Al", "", FirstSix({5, 4, 6, 3, 5, 4})}}),
      MakeRound("R2", kHandicap, 2,
                {{"Ames", "Al", "", FirstSix({4, 5, 5, 4, 6, 4}), kPlaying, 18}}),
  };
  StrokeIndexes indexes{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    indexes[hole] = static_cast<std::uint8_t>(hole + 1);
  for (TournamentData& round : rounds) HeaderRecord(round.header).setStrokeIndexes(kMale, indexes);
  EXPECT_EQ(BestOfFirstSix(EclecticOf(rounds, true)[0]),
            (std::vector<std::int32_t>{3, 4, 4, 3, 5, 3}));
  EXPECT_EQ(EclecticParsClash("Club Championship", rounds), "");
  HoleArray par = ConstHeaderRecord(rounds[1].header).par();
  par[2] = 5;
  HeaderRecord(rounds[1].header).setPar(par);
  EXPECT_EQ(EclecticParsClash("Club Championship", rounds),
            "The rounds of \"Club Championship\" are not played on the same pars.");
}

TEST(OrderOfMerit, TiesShareThePointsOfThePlacesTheyCover) {
  const std::vector<std::int32_t> points{25, 18, 15, 12, 10};
  const struct {
    std::uint32_t place;
    std::size_t sharedBy;
    const char* text;
  } cases[] = {
      {1, 1, "25"}, {1, 2, "21.5"}, {3, 3, "12.3"},  // 37 / 3
      {2, 3, "15"}, {4, 3, "7.3"},                   // 12 + 10 + 0, over 3
      {5, 2, "5"},  {6, 1, "0"},    {2, 2, "16.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + "/" + std::to_string(c.sharedBy));
    EXPECT_EQ(MeritPointsText(SharedPlacePoints(points, c.place, c.sharedBy)), c.text);
  }
  // Thirds stay exact: 37/3 + 38/3 = 25, printed whole.
  MeritPoints sum = SharedPlacePoints(points, 3, 3);
  sum += MeritPoints{38, 3};
  EXPECT_EQ(sum, (MeritPoints{25, 1}));
  EXPECT_EQ(MeritPointsText(MeritPoints{38, 3}), "12.7");
}

// Three tournaments on their own and one event of two rounds, counted once
// by its final result: Ames and Bell tie for first of the first
// tournament; Cole has no return in the second; the event's winner is the
// player with the better total, not the better last round.
TEST(OrderOfMerit, PointsBySharedPlacesOverTheSeasonAndTheBestResults) {
  const std::vector<std::int32_t> points{10, 6, 4};
  std::vector<MeritCompetition> season{
      {{MakeRound("Spring", kScratch, 0,
                  {{"Ames", "Al", "", Gross(70)},
                   {"Bell", "Bo", "", Gross(70)},
                   {"Cole", "Cy", "", Gross(75)}},
                  "")}},
      {{MakeRound("Summer", kScratch, 0,
                  {{"Ames", "Al", "", Gross(72)},
                   {"Bell", "Bo", "", Gross(71)},
                   {"Cole", "Cy", "", Gross(60), kNoReturn}},
                  "")}},
      {{MakeRound("Autumn R1", kScratch, 1,
                  {{"Ames", "Al", "", Gross(70)}, {"Cole", "Cy", "", Gross(80)}}),
        MakeRound("Autumn R2", kScratch, 2,
                  {{"Ames", "Al", "", Gross(75)}, {"Cole", "Cy", "", Gross(71)}})}},
  };
  auto table = [&](std::optional<std::size_t> best) {
    std::vector<std::string> rows;
    for (const MeritEntry& entry : OrderOfMerit(season, points, best))
      rows.push_back(std::to_string(entry.rank) + " " + entry.name + " " +
                     std::to_string(entry.events) + " " + MeritPointsText(entry.points));
    return rows;
  };
  // Ames 8 + 6 + 10, Bell 8 + 10, Cole 4 + 6 (nothing for his NR).
  EXPECT_EQ(table(std::nullopt),
            (std::vector<std::string>{"1 Ames, Al 3 24", "2 Bell, Bo 2 18", "3 Cole, Cy 2 10"}));
  EXPECT_EQ(table(1),
            (std::vector<std::string>{"1 Ames, Al 3 10", "1 Bell, Bo 2 10", "3 Cole, Cy 2 6"}));
}

}  // namespace
}  // namespace vernmark::testing
