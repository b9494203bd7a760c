// The standings of an event over its rounds: the totals with rounds not
// played, missed cuts and statuses; more rounds first; countback on the
// last round and then the round before; players matched from round to
// round by member number and by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "scoring/event_standings.h"
#include "support/event_rounds.h"

namespace vernmark::testing {
namespace {

std::vector<std::string> Row(const EventStandings& standings, const EventEntry& entry) {
  std::vector<std::string> row{EventRankText(entry), entry.name};
  for (const RoundCell& cell : entry.rounds) row.push_back(RoundCellText(cell, standings.column));
  row.push_back(entry.thru > 0 ? EventScoreText(entry.total, standings.column) : "");
  row.push_back(std::to_string(entry.thru));
  return row;
}

std::vector<std::vector<std::string>> Rows(const EventStandings& standings) {
  std::vector<std::vector<std::string>> rows;
  for (const EventEntry& entry : standings.entries) rows.push_back(Row(standings, entry));
  return rows;
}

// Ames plays all three rounds; Bell misses the cut after round 2; Cole has
// no return in round 2 and is not carried (no rank, and no "MC" after it);
// Dunn joins in round 2 and ranks by his two rounds after all who have
// three; Eyre is in round 3 without a score yet.
TEST(EventStandings, RoundsNotPlayedMissedCutsAndStatusesTakeTheirPlaces) {
  const std::vector<TournamentData> rounds{
      MakeRound("R1", kScratch, 1,
                {{"Ames", "Al", "", Gross(72)},
                 {"Bell", "Bo", "", Gross(70)},
                 {"Cole", "Cy", "", Gross(71)}}),
      MakeRound("R2", kScratch, 2,
                {{"Ames", "Al", "", Gross(73)},
                 {"Bell", "Bo", "", Gross(80)},
                 {"Cole", "Cy", "", Gross(60), kNoReturn},
                 {"Dunn", "Di", "", Gross(69)}}),
      MakeRound("R3", kScratch, 3,
                {{"Ames", "Al", "", Gross(74)}, {"Dunn", "Di", "", Gross(75)}, {"Eyre", "Ed"}}),
  };
  const EventStandings standings = StandEvent(rounds, EventOptions{});
  const std::vector<std::vector<std::string>> expected{
      {"1", "Ames, Al", "72", "73", "74", "219", "3"},
      {"2", "Dunn, Di", "", "69", "75", "144", "2"},
      {"3", "Bell, Bo", "70", "80", "MC", "150", "2"},
      {"", "Eyre, Ed", "", "", "", "", "0"},
      {"NR", "Cole, Cy", "71", "NR", "", "71", "1"},
  };
  EXPECT_EQ(Rows(standings), expected);
}

// Equal totals: the last round's countback (its last 9 holes) decides;
// equal there too, the round before does; equal in both, they share the
// place, in name order. Without countback all three share it.
TEST(EventStandings, CountbackTakesTheLastRoundThenTheRoundBefore) {
  HoleArray strongFinish = Gross(72);
  strongFinish[0] = 6;   // two more out,
  strongFinish[17] = 2;  // two fewer in
  HoleArray weakFinish = Gross(72);
  weakFinish[0] = 2;
  weakFinish[17] = 6;
  const std::vector<TournamentData> rounds{
      MakeRound("R1", kScratch, 1,
                {{"Ward", "", "", weakFinish},
                 {"Vale", "", "", strongFinish},
                 {"Moss", "", "", Gross(72)},
                 {"Lake", "", "", Gross(72)}}),
      MakeRound("R2", kScratch, 2,
                {{"Ward", "", "", Gross(72)},
                 {"Vale", "", "", Gross(72)},
                 {"Moss", "", "", weakFinish},
                 {"Lake", "", "", Gross(72)}}),
  };
  std::vector<std::string> order;
  std::vector<std::uint32_t> ranks;
  for (const EventEntry& entry : StandEvent(rounds, EventOptions{}).entries) {
    order.push_back(entry.name);
    ranks.push_back(entry.rank);
  }
  // Lake and Vale: level on round 2; Vale finished round 1 better.
  EXPECT_EQ(order, (std::vector<std::string>{"Vale", "Lake", "Ward", "Moss"}));
  EXPECT_EQ(ranks, (std::vector<std::uint32_t>{1, 2, 3, 4}));

  EventOptions noCountback;
  noCountback.countback = false;
  const EventStandings shared = StandEvent(rounds, noCountback);
  for (const EventEntry& entry : shared.entries) {
    EXPECT_EQ(entry.rank, 1u) << entry.name;
    EXPECT_TRUE(entry.tied);
  }
  EXPECT_EQ(shared.entries.front().name, "Lake");
}

// Member numbers match players whose names were spelled otherwise; names
// match players without one; two players of one name with different
// member numbers stay two.
TEST(EventStandings, PlayersAreMatchedByMemberNumberElseByName) {
  const std::vector<TournamentData> rounds{
      MakeRound("R1", kScratch, 1,
                {{"Smith", "John", "100", Gross(70)},
                 {"Brown", "Ann", "", Gross(71)},
                 {"Lee", "Sam", "7", Gross(72)},
                 {"Lee", "Sam", "8", Gross(73)}}),
      MakeRound("R2", kScratch, 2,
                {{"Smyth", "Jon", "100", Gross(70)},
                 {"BROWN", "ann", "", Gross(71)},
                 {"Lee", "Sam", "8", Gross(74)},
                 {"Lee", "Sam", "7", Gross(75)}}),
  };
  const EventStandings standings = StandEvent(rounds, EventOptions{});
  ASSERT_EQ(standings.entries.size(), 4u);
  std::vector<std::string> totals;
  for (const EventEntry& entry : standings.entries)
    totals.push_back(entry.name + " " + std::to_string(entry.total));
  EXPECT_EQ(totals, (std::vector<std::string>{"Smyth, Jon 140", "BROWN, ann 142", "Lee, Sam 147",
                                              "Lee, Sam 147"}));
  // Each Lee kept his own rounds: 72 + 75 (member 7) and 73 + 74 (member 8).
  std::vector<std::pair<std::int32_t, std::int32_t>> lees;
  for (std::size_t e = 2; e < 4; ++e)
    lees.emplace_back(standings.entries[e].rounds[0].score, standings.entries[e].rounds[1].score);
  std::sort(lees.begin(), lees.end());
  EXPECT_EQ(lees, (std::vector<std::pair<std::int32_t, std::int32_t>>{{72, 75}, {73, 74}}));
}

// Stableford points: the most first; gross scores on request, fewest
// first. Hale's 17 pars and a 15 make 34 points in 83 strokes; Gray's nine
// pars and nine bogeys 27 points in 81.
TEST(EventStandings, PointsRankMostFirstAndGrossOnRequest) {
  HoleArray hale{};
  hale.fill(4);
  hale[17] = 15;
  HoleArray gray{};
  gray.fill(4);
  for (std::size_t hole = 9; hole < kHoleCount; ++hole) gray[hole] = 5;
  std::vector<TournamentData> rounds{
      MakeRound("R1", kStableford, 1, {{"Hale", "", "", hale}, {"Gray", "", "", gray}}),
      MakeRound("R2", kStableford, 2, {{"Hale", "", "", hale}, {"Gray", "", "", gray}}),
  };
  const EventStandings points = StandEvent(rounds, EventOptions{});
  EXPECT_TRUE(points.moreIsBetter);
  EXPECT_EQ(Rows(points).front(), (std::vector<std::string>{"1", "Hale", "34", "34", "68", "2"}));
  EventOptions gross;
  gross.basis = EventScoreBasis::kGross;
  const EventStandings strokes = StandEvent(rounds, gross);
  EXPECT_FALSE(strokes.moreIsBetter);
  EXPECT_EQ(Rows(strokes).front(), (std::vector<std::string>{"1", "Gray", "81", "81", "162", "2"}));
  EXPECT_EQ(EventMethodClash("Club Championship", rounds), "");
  rounds[1].header = EventHeader("R2", kScratch, 2);
  EXPECT_EQ(EventMethodClash("Club Championship", rounds),
            "The rounds of \"Club Championship\" are not played under one scoring method.");
}

}  // namespace
}  // namespace vernmark::testing
