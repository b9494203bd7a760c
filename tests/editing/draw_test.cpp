// The draw on fields in memory: who goes with whom for every order, and the
// start of the groups for every start, as invariants over fields of 1 to
// 200 players with a seeded random source; the shotgun's doubling order and
// A/B rule; the refusals of a start; and which group records a draw takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "editing/draw.h"
#include "editing/draw_plan.h"
#include "editing/start_order.h"
#include "editing/tee_start.h"
#include "tournament/name_order.h"

namespace vernmark {
namespace {

constexpr std::int32_t kNone = 1000;  // sorts a player without a handicap last

// n players "Player 001" ...; every ninth without a handicap, the others
// with handicaps that repeat (ties); three flights and every eleventh
// player without one.
DrawField FieldOf(std::size_t n) {
  DrawField field;
  for (std::size_t i = 0; i < n; ++i) {
    DrawPlayer player;
    player.record = static_cast<RecordNumber>(i + 2);
    const std::string number = std::to_string(i + 1);
    player.name = "Player " + std::string(3 - number.size(), '0') + number;
    if (i % 9 != 8) player.handicap = static_cast<std::int32_t>((i * 7) % 40) - 2;
    player.flightId = i % 11 == 10 ? 0 : static_cast<std::uint16_t>(3 - i % 3);
    field.players.push_back(player);
  }
  field.flights = {1, 2, 3};
  field.par = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5};
  return field;
}

std::int32_t Handicap(const DrawField& field, std::size_t p) {
  return field.players[p].handicap.value_or(kNone);
}

std::size_t FlightRank(const DrawField& field, std::size_t p) {
  const auto at = std::find(field.flights.begin(), field.flights.end(), field.players[p].flightId);
  return static_cast<std::size_t>(at - field.flights.begin());
}

// The sizes the players of one partition make, the larger first.
bool SizesAre(const std::vector<DrawnGroup>& groups, std::size_t from, std::size_t to,
              std::size_t players, std::size_t size) {
  std::vector<std::size_t> got;
  for (std::size_t g = from; g < to; ++g) got.push_back(groups[g].players.size());
  return got == GroupSizes(players, size);
}

// Every broken invariant of a draw without kept groups or pairings, one
// line each.
std::string DrawFaults(const DrawField& field, const DrawChoice& choice,
                       const std::vector<DrawnGroup>& groups) {
  std::ostringstream faults;
  const std::size_t n = field.players.size();
  std::vector<int> seen(n, 0);
  for (const DrawnGroup& group : groups) {
    if (!std::is_sorted(group.players.begin(), group.players.end()))
      faults << "players out of name order\n";
    for (std::size_t p : group.players) ++seen[p];
  }
  for (std::size_t p = 0; p < n; ++p) {
    if (seen[p] != 1) faults << "player " << p << " in " << seen[p] << " groups\n";
  }

  if (choice.order == DrawOrder::kByFlight) {
    // Flights in name order, never mixed, each cut by the size rule.
    std::size_t g = 0;
    for (std::size_t rank = 0; rank <= field.flights.size(); ++rank) {
      std::size_t players = 0;
      for (std::size_t p = 0; p < n; ++p) players += FlightRank(field, p) == rank ? 1 : 0;
      const std::size_t from = g;
      while (g < groups.size() && FlightRank(field, groups[g].players.front()) == rank) {
        for (std::size_t p : groups[g].players)
          if (FlightRank(field, p) != rank) faults << "group " << g << " mixes flights\n";
        ++g;
      }
      if (!SizesAre(groups, from, g, players, choice.groupSize))
        faults << "flight " << rank << " has groups of the wrong sizes\n";
    }
    if (g != groups.size()) faults << "flights out of name order\n";
    return faults.str();
  }
  if (!SizesAre(groups, 0, groups.size(), n, choice.groupSize))
    faults << "groups of the wrong sizes\n";

  if (choice.order == DrawOrder::kByHandicap) {
    for (std::size_t g = 1; g < groups.size(); ++g) {
      std::int32_t before = choice.highestFirst ? kNone + 1 : -kNone;
      for (std::size_t p : groups[g - 1].players) {
        const std::int32_t h = Handicap(field, p);
        if (h == kNone) continue;
        before = choice.highestFirst ? std::min(before, h) : std::max(before, h);
      }
      for (std::size_t p : groups[g].players) {
        const std::int32_t h = Handicap(field, p);
        const bool none = h == kNone;
        const bool early = choice.highestFirst ? (!none && h > before) : h < before;
        if (early) faults << "group " << g << " starts too late for its handicaps\n";
      }
    }
  }
  if (choice.order == DrawOrder::kBalanced) {
    // Band k holds the next handicaps, as many as groups have a k-th
    // place; the k-th lowest of each group lies within band k.
    std::vector<std::int32_t> sorted;
    for (std::size_t p = 0; p < n; ++p) sorted.push_back(Handicap(field, p));
    std::sort(sorted.begin(), sorted.end());
    std::size_t first = 0;
    for (std::size_t band = 0; band < choice.groupSize; ++band) {
      std::size_t count = 0;
      for (const DrawnGroup& group : groups) count += group.players.size() > band ? 1 : 0;
      if (count == 0) break;
      const std::int32_t low = sorted[first];
      const std::int32_t high = sorted[first + count - 1];
      for (const DrawnGroup& group : groups) {
        if (group.players.size() <= band) continue;
        std::vector<std::int32_t> own;
        for (std::size_t p : group.players) own.push_back(Handicap(field, p));
        std::sort(own.begin(), own.end());
        if (own[band] < low || own[band] > high) faults << "a group misses band " << band << "\n";
      }
      first += count;
    }
  }
  return faults.str();
}

// Every broken rule of the start of the groups, one line each.
std::string StartFaults(const DrawField& field, const std::vector<DrawnGroup>& groups,
                        const StartChoice& start) {
  std::ostringstream faults;
  const std::size_t count = groups.size();
  const std::optional<StartComplaintText> complaint = StartComplaint(count, start);
  if (start.kind == StartKind::kShotgun && count > kMostShotgunGroups) {
    if (!complaint) faults << "a shotgun of " << count << " groups was not refused\n";
    return faults.str();
  }
  if (complaint) return "refused: " + complaint->text + "\n";
  const DrawPlan plan = PlanDraw(field, groups, start);
  if (plan.groups.size() != count) faults << "groups lost\n";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < plan.groups.size(); ++i) {
    const PlannedGroup& group = plan.groups[i];
    names.push_back(group.name);
    int minutes = start.firstMinutes;
    std::string hole = "1";
    if (start.kind == StartKind::kOneTee) minutes += static_cast<int>(i) * start.intervalMinutes;
    if (start.kind == StartKind::kTwoTees) {
      minutes += static_cast<int>(i / 2) * start.intervalMinutes;
      hole = i % 2 == 0 ? "1" : "10";
    }
    if (start.kind != StartKind::kShotgun && group.startingHole != hole)
      faults << "group " << i << " starts on " << group.startingHole << "\n";
    if (group.teeTime != TeeTimeText(minutes))
      faults << "group " << i << " tees off at " << group.teeTime << "\n";
  }
  if (start.kind == StartKind::kShotgun) {
    // Holes 1 to 18 in turn, the extra groups on the doubling order's
    // holes, each such hole as its A and B group.
    std::set<int> doubled;
    const std::vector<int> order = ShotgunDoublingOrder(field.par);
    for (std::size_t g = kHoleCount; g < count; ++g) doubled.insert(order[g - kHoleCount]);
    std::vector<std::string> expected;
    for (int hole = 1; hole <= static_cast<int>(std::min(count, kHoleCount)); ++hole) {
      const std::string number = std::to_string(hole);
      if (doubled.count(hole) != 0) {
        expected.push_back(number + "A");
        expected.push_back(number + "B");
      } else {
        expected.push_back(number);
      }
    }
    std::vector<std::string> got;
    for (const PlannedGroup& group : plan.groups) got.push_back(group.startingHole);
    if (got != expected) faults << "the shotgun's holes are wrong\n";
  }
  if (!std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareNames(a, b) < 0;
      })) {
    faults << "name order is not start order\n";
  }
  return faults.str();
}

TEST(Draw, GroupSizesNeverLeaveAGroupSmallerThanOneFewerWhenTheFieldAllowsIt) {
  using Sizes = std::vector<std::size_t>;
  EXPECT_EQ(GroupSizes(37, 4), (Sizes{4, 4, 4, 4, 4, 4, 4, 3, 3, 3}));
  EXPECT_EQ(GroupSizes(40, 4), Sizes(10, 4));
  EXPECT_EQ(GroupSizes(10, 4), (Sizes{4, 3, 3}));
  EXPECT_EQ(GroupSizes(5, 4), (Sizes{3, 2}));  // a field too small for 4 and 1
  EXPECT_EQ(GroupSizes(7, 3), (Sizes{3, 2, 2}));
  EXPECT_EQ(GroupSizes(1, 4), (Sizes{1}));
  EXPECT_TRUE(GroupSizes(0, 4).empty());
}

TEST(Draw, EveryOrderAndStartKeepsItsRulesOverFieldsOfOneTo200Players) {
  struct Order {
    DrawOrder order;
    bool highestFirst;
  };
  const Order orders[] = {{DrawOrder::kRandom, false},
                          {DrawOrder::kByHandicap, false},
                          {DrawOrder::kByHandicap, true},
                          {DrawOrder::kBalanced, false},
                          {DrawOrder::kByFlight, false}};
  const StartChoice starts[] = {{StartKind::kOneTee, 7 * 60 + 30, 8},
                                {StartKind::kTwoTees, 8 * 60, 10},
                                {StartKind::kShotgun, 13 * 60, 10}};
  for (std::size_t n = 1; n <= 200; ++n) {
    const DrawField field = FieldOf(n);
    for (std::size_t size = 2; size <= 4; ++size) {
      for (const Order& order : orders) {
        DrawChoice choice;
        choice.groupSize = size;
        choice.order = order.order;
        choice.highestFirst = order.highestFirst;
        SeededRandomSource random(n * 100 + size * 10 + static_cast<std::size_t>(order.order));
        const std::vector<DrawnGroup> groups = DrawGroups(field, choice, random);
        SCOPED_TRACE("players " + std::to_string(n) + ", size " + std::to_string(size) +
                     ", order " + std::to_string(static_cast<int>(order.order)));
        ASSERT_EQ(DrawFaults(field, choice, groups), "");
        for (const StartChoice& start : starts) {
          SCOPED_TRACE("start " + std::to_string(static_cast<int>(start.kind)));
          ASSERT_EQ(StartFaults(field, groups, start), "");
        }
      }
    }
  }
}

TEST(Draw, KeptPairingsGoOutTogetherInEveryOrder) {
  DrawField field = FieldOf(30);
  // Groups of two and three players who must play together.
  for (std::uint16_t id = 1; id <= 5; ++id)
    field.groups.push_back({0, id, "G" + std::to_string(id), "", ""});
  const std::vector<std::vector<std::size_t>> pairings{{0, 7}, {3, 4, 20}, {11, 12}, {25, 29}};
  for (std::size_t g = 0; g < pairings.size(); ++g) {
    for (std::size_t p : pairings[g]) field.players[p].groupId = static_cast<std::uint16_t>(g + 1);
  }
  for (const DrawOrder order :
       {DrawOrder::kRandom, DrawOrder::kByHandicap, DrawOrder::kBalanced, DrawOrder::kByFlight}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("order " + std::to_string(static_cast<int>(order)) + ", seed " +
                   std::to_string(seed));
      DrawChoice choice;
      choice.order = order;
      choice.keepPairings = true;
      SeededRandomSource random(seed);
      const std::vector<DrawnGroup> groups = DrawGroups(field, choice, random);
      std::map<std::size_t, std::size_t> groupOf;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_LE(groups[g].players.size(), 4u);
        for (std::size_t p : groups[g].players) EXPECT_TRUE(groupOf.emplace(p, g).second);
      }
      EXPECT_EQ(groupOf.size(), field.players.size());
      for (const auto& pairing : pairings) {
        for (std::size_t p : pairing) EXPECT_EQ(groupOf[p], groupOf[pairing.front()]);
      }
    }
  }
}

TEST(Draw, KeepGroupsAndOnlyThePlayersWithoutAGroupLeaveTheGroupsThatHavePlayers) {
  DrawField field = FieldOf(9);
  // In start order: "Late" has no players; "Early" players 0 and 1;
  // "Middle" player 2. Players 3 to 8 have no group.
  field.groups = {{10, 7, "Early", "", ""}, {11, 3, "Middle", "", ""}, {12, 9, "Late", "", ""}};
  field.players[0].groupId = field.players[1].groupId = 7;
  field.players[2].groupId = 3;
  SeededRandomSource random(5);

  DrawChoice keep;
  keep.order = DrawOrder::kKeepGroups;
  const std::vector<DrawnGroup> kept = DrawGroups(field, keep, random);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].players, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(kept[0].existing, 0u);
  EXPECT_EQ(kept[1].existing, 1u);
  const DrawPlan timed = PlanDraw(field, kept, {StartKind::kOneTee, 9 * 60, 12});
  EXPECT_EQ(timed.groups[1].name, "Middle");  // a kept group keeps its name
  EXPECT_EQ(timed.groups[1].teeTime, "09:12");
  EXPECT_EQ(timed.emptied, (std::vector<std::size_t>{2}));  // "Late" goes

  DrawChoice rest;
  rest.who = DrawWho::kWithoutGroup;
  rest.groupSize = 3;
  const std::vector<DrawnGroup> drawn = DrawGroups(field, rest, random);
  ASSERT_EQ(drawn.size(), 4u);  // the two kept groups first, then 6 players in threes
  EXPECT_EQ(drawn[0].existing, 0u);
  EXPECT_EQ(drawn[1].existing, 1u);
  for (std::size_t g = 2; g < 4; ++g) {
    EXPECT_FALSE(drawn[g].existing);
    EXPECT_EQ(drawn[g].players.size(), 3u);
    for (std::size_t p : drawn[g].players) EXPECT_GE(p, 3u);
  }
  // The first new group takes the record no kept group holds ("Late"),
  // with its name; the next is a new record named by its start.
  const DrawPlan plan = PlanDraw(field, drawn, {StartKind::kOneTee, 8 * 60, 10});
  EXPECT_EQ(plan.groups[2].record, 2u);
  EXPECT_EQ(plan.groups[2].name, "Late");
  EXPECT_FALSE(plan.groups[3].record);
  EXPECT_EQ(plan.groups[3].name, "08:30");
  EXPECT_TRUE(plan.emptied.empty());
}

TEST(Draw, ANewDrawTakesTheExistingGroupRecordsInStartOrder) {
  DrawField field = FieldOf(12);
  field.groups = {{10, 4, "First", "", ""}, {11, 2, "Second", "", ""}};
  SeededRandomSource random(9);
  const std::vector<DrawnGroup> drawn = DrawGroups(field, {}, random);
  const DrawPlan plan = PlanDraw(field, drawn, {StartKind::kTwoTees, 8 * 60, 10});
  ASSERT_EQ(plan.groups.size(), 3u);
  EXPECT_EQ(plan.groups[0].record, 0u);
  EXPECT_EQ(plan.groups[0].name, "First");
  EXPECT_EQ(plan.groups[1].record, 1u);
  EXPECT_EQ(plan.groups[1].name, "Second");
  EXPECT_EQ(plan.groups[2].name, "08:10 Tee 1");
}

TEST(TeeStart, TheShotgunDoublesTheLongHolesFirstTheNinesInTurn) {
  const HoleArray par{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5};
  EXPECT_EQ(ShotgunDoublingOrder(par),
            (std::vector<int>{4, 13, 8, 18, 1, 10, 2, 11, 5, 14, 6, 15, 9, 17, 3, 12, 7, 16}));
  // Without pars every hole is alike: the nines in turn.
  EXPECT_EQ(ShotgunDoublingOrder(HoleArray{}),
            (std::vector<int>{1, 10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 7, 16, 8, 17, 9, 18}));

  // 20 groups: holes 4 and 13 take a B group each.
  const std::vector<GroupStart> starts = GroupStarts(20, {StartKind::kShotgun, 8 * 60, 10}, par);
  EXPECT_EQ(starts[3].startingHole, "4A");
  EXPECT_EQ(starts[3].name, "Hole 04A");
  EXPECT_EQ(starts[12].startingHole, "13A");
  EXPECT_EQ(starts[18].startingHole, "4B");
  EXPECT_EQ(starts[18].name, "Hole 04B");
  EXPECT_EQ(starts[19].startingHole, "13B");
  EXPECT_EQ(starts[0].name, "Hole 01");
  EXPECT_EQ(starts[0].startingHole, "1");
  for (const GroupStart& start : starts) EXPECT_EQ(start.teeTime, "08:00");
}

TEST(TeeStart, AStartThatCannotBeMadeIsRefusedWithItsReason) {
  struct Case {
    std::size_t groups;
    StartChoice start;
    const char* complaint;  // nullptr: accepted
    bool aboutInterval;
  };
  const Case cases[] = {
      {36, {StartKind::kShotgun, 8 * 60, 0}, nullptr, false},  // the interval plays no part
      {37,
       {StartKind::kShotgun, 8 * 60, 10},
       "A shotgun start has room for 36 groups; this draw makes 37.",
       false},
      {5,
       {StartKind::kOneTee, 8 * 60, 0},
       "Interval must be a number of minutes from 1 to 60.",
       true},
      {5,
       {StartKind::kTwoTees, 8 * 60, 61},
       "Interval must be a number of minutes from 1 to 60.",
       true},
      {5, {StartKind::kOneTee, 8 * 60, 60}, nullptr, false},
      // 96 groups every 10 minutes from 08:00: the last at 23:50.
      {96, {StartKind::kOneTee, 8 * 60, 10}, nullptr, false},
      {97,
       {StartKind::kOneTee, 8 * 60, 10},
       "The last group would tee off at 24:00, after 23:59. Choose an earlier first tee time or a "
       "shorter interval.",
       false},
      {192, {StartKind::kTwoTees, 8 * 60, 10}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.groups) + " groups");
    const std::optional<StartComplaintText> complaint = StartComplaint(c.groups, c.start);
    if (c.complaint == nullptr) {
      EXPECT_FALSE(complaint) << complaint->text;
    } else {
      ASSERT_TRUE(complaint);
      EXPECT_EQ(complaint->text, c.complaint);
      EXPECT_EQ(complaint->aboutInterval, c.aboutInterval);
    }
  }
}

TEST(StartOrder, TheDrawsFirstTimeIsA24HourTimeAlone) {
  EXPECT_EQ(ParseTeeTime("08:05"), 485);
  EXPECT_EQ(ParseTeeTime(" 8:05 "), 485);
  EXPECT_EQ(ParseTeeTime("23:59"), 23 * 60 + 59);
  for (const char* bad :
       {"", "8", "8:5", "24:00", "12:60", "08.00", "8:00am", "-1:00", "108:00", "0800"})
    EXPECT_FALSE(ParseTeeTime(bad)) << bad;
  EXPECT_EQ(TeeTimeText(485), "08:05");
}

TEST(StartOrder, GroupsStartByTimeThenHoleThenAsTheFileHoldsThem) {
  struct Group {
    GroupStartFields start;
    std::string name;
  };
  std::vector<Group> groups{
      {{"", ""}, "No time"},         {{"later", ""}, "Text time"}, {{"10:00", "1"}, "Ten"},
      {{"8:00", "10"}, "Back nine"}, {{"8:00", "4B"}, "Four B"},   {{"8:00", "4A"}, "Four A"},
      {{"8:00", ""}, "No hole"},     {{"8:00", "1"}, "Zulu"},      {{"08:00", "1"}, "Alpha"},
  };
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Group& a, const Group& b) { return StartsBefore(a.start, b.start); });
  std::vector<std::string> names;
  for (const Group& group : groups) names.push_back(group.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Zulu", "Alpha", "Four A", "Four B", "Back nine",
                                             "No hole", "Ten", "No time", "Text time"}));
}

TEST(RandomSource, TheProgramsSourceDrawsAnewEveryTime) {
  const DrawField field = FieldOf(40);
  const std::unique_ptr<RandomSource> first = SystemRandomSource();
  const std::unique_ptr<RandomSource> second = SystemRandomSource();
  auto players = [&](RandomSource& random) {
    std::vector<std::vector<std::size_t>> groups;
    for (const DrawnGroup& group : DrawGroups(field, {}, random)) groups.push_back(group.players);
    return groups;
  };
  EXPECT_NE(players(*first), players(*second));
}

}  // namespace
}  // namespace vernmark
