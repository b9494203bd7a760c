// The next round of an event, made in memory: the cut on the totals so far
// (the top N and ties, within N strokes), the players who never go on, the
// draw with the leaders last, and what the new round copies and clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "editing/new_round.h"
#include "support/event_rounds.h"
#include "tournament/name_order.h"

namespace vernmark::testing {
namespace {

// Ten players whose totals after two rounds are 142, 144, 145, 145, 146,
// 147, 147, 147, 148 and 150 (71 in round 1, the rest in round 2), named
// A to J in that order; then Kemp, first after round 1 but with no return
// in round 2, and Lowe, who has no score at all.
std::vector<TournamentData> TenAfterTwoRounds() {
  const unsigned totals[] = {142, 144, 145, 145, 146, 147, 147, 147, 148, 150};
  std::vector<RoundPlayer> first;
  std::vector<RoundPlayer> second;
  for (std::size_t i = 0; i < std::size(totals); ++i) {
    const std::string name(1, static_cast<char>('A' + i));
    first.push_back({name, "", "M" + name, Gross(71)});
    second.push_back({name, "", "M" + name, Gross(totals[i] - 71)});
  }
  first.push_back({"Kemp", "", "", Gross(60)});
  second.push_back({"Kemp", "", "", Gross(60), kNoReturn});
  first.push_back({"Lowe"});
  second.push_back({"Lowe"});
  return {MakeRound("Round 1", kScratch, 1, first), MakeRound("Round 2", kScratch, 2, second)};
}

std::vector<std::string> NamesGoingOn(const NewRound& round) {
  std::vector<std::string> names;
  for (const TournamentRecord& record : round.data.records) {
    if (record.kind() == kPlayerKind) names.push_back(ConstPlayerRecord(record).lastName());
  }
  std::sort(names.begin(), names.end());
  return names;
}

NewRound Next(const std::vector<TournamentData>& soFar, CutChoice cut,
              DrawOrder order = DrawOrder::kLeadersLast) {
  NewRoundChoice choice;
  choice.tournamentName = "Club Championship - Round 3";
  choice.cut = cut;
  choice.draw.order = order;
  SeededRandomSource random(7);
  NewRound round;
  std::string refusal;
  EXPECT_EQ(BuildNextRound(soFar, choice, random, round, refusal), kOk);
  EXPECT_EQ(refusal, "");
  return round;
}

TEST(NewRound, TheCutOnTheTotalsSoFar) {
  const std::vector<TournamentData> soFar = TenAfterTwoRounds();
  const struct {
    CutChoice cut;
    std::vector<std::string> goOn;
    const char* message;
  } cases[] = {
      // The 6th is 147: the three players on 147 make it, eight in all.
      {{CutKind::kTopAndTies, 6},
       {"A", "B", "C", "D", "E", "F", "G", "H"},
       "Cut: 8 players at 147 or better."},
      {{CutKind::kTopAndTies, 5}, {"A", "B", "C", "D", "E"}, "Cut: 5 players at 146 or better."},
      {{CutKind::kTopAndTies, 40},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
       "Cut: 10 players at 150 or better."},
      {{CutKind::kWithinStrokes, 3}, {"A", "B", "C", "D"}, "Cut: 4 players at 145 or better."},
      {{CutKind::kWithinStrokes, 0}, {"A"}, "Cut: 1 player at 142 or better."},
      // No cut: every player who was playing, with or without a score.
      {{CutKind::kNone, 0}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "Lowe"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const NewRound round = Next(soFar, c.cut);
    EXPECT_EQ(NamesGoingOn(round), c.goOn);
    EXPECT_EQ(round.cutMessage, c.message);
  }
}

TEST(NewRound, ACutNeedsAScoreAndTheRoundAPlayer) {
  std::vector<TournamentData> soFar{MakeRound("Round 1", kScratch, 1, {{"Lowe"}})};
  NewRoundChoice choice;
  choice.cut = {CutKind::kTopAndTies, 6};
  SeededRandomSource random(1);
  NewRound round;
  std::string refusal;
  ASSERT_EQ(BuildNextRound(soFar, choice, random, round, refusal), kOk);
  EXPECT_EQ(refusal, "No player has a score to make the cut with.");
  soFar = {MakeRound("Round 1", kScratch, 1, {{"Kemp", "", "", Gross(70), kWithdrew}})};
  choice.cut = {};
  ASSERT_EQ(BuildNextRound(soFar, choice, random, round, refusal), kOk);
  EXPECT_EQ(refusal, "No player goes on to the next round.");
}

// By score, leaders last: the groups in start order hold the event's order
// reversed, the leaders in the last group.
TEST(NewRound, TheLeadersGoOffLast) {
  const NewRound round = Next(TenAfterTwoRounds(), {CutKind::kTopAndTies, 6});
  std::map<std::uint16_t, std::string> teeTimeOf;
  for (const TournamentRecord& record : round.data.records) {
    if (record.kind() == kGroupKind)
      teeTimeOf[ConstGroupRecord(record).id()] = ConstGroupRecord(record).teeTime();
  }
  std::map<std::string, std::vector<std::string>> groups;
  for (const TournamentRecord& record : round.data.records) {
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    groups[teeTimeOf[player.groupId()]].push_back(player.lastName());
  }
  for (auto& [time, players] : groups) std::sort(players.begin(), players.end());
  EXPECT_EQ(groups, (std::map<std::string, std::vector<std::string>>{
                        {"08:00", {"E", "F", "G", "H"}}, {"08:10", {"A", "B", "C", "D"}}}));
  EXPECT_EQ(round.groups, 2u);
}

// The round made copies the course, the method, the players' numbers,
// handicaps and teams, and the groups' names (Keep groups), and clears
// every score, checked mark, status and entry code; the round and the
// date move on, and the identity is its own.
TEST(NewRound, WhatTheNextRoundCopiesAndClears) {
  TournamentData played = MakeRound("Round 1", kHandicap, 1,
                                    {{"Ames", "Al", "42", Gross(80), kPlaying, 12, 1, 3},
                                     {"Bell", "Bo", "", Gross(82), kPlaying, 9, 1, 3}});
  const HeaderRecord header(played.header);
  header.setPlayDate(20250630);
  header.setCourseName("Vernmark Links");
  header.setCourseRating(kMale, 712);
  header.setAllowance(90);
  header.setIdentity(1234);
  for (TournamentRecord& record : played.records) {
    PlayerRecord(record).setChecked(true);
    PlayerRecord(record).setHandicapIndex(std::int16_t{101});
  }
  TournamentRecord group;
  group.setKind(kGroupKind);
  SetTournamentSignature(group);
  GroupRecord(group).setId(1);
  GroupRecord(group).setName("Ames and Bell");
  GroupRecord(group).setEntryCode("ABCDEFGH");
  played.records.push_back(group);

  const NewRound round = Next({played}, {}, DrawOrder::kKeepGroups);
  const ConstHeaderRecord made(round.data.header);
  EXPECT_EQ(made.tournamentName(), "Club Championship - Round 3");
  EXPECT_EQ(made.eventName(), "Club Championship");
  EXPECT_EQ(made.roundNumber(), 2);
  EXPECT_EQ(made.playDate(), 20250701u);
  EXPECT_NE(made.identity(), 1234u);
  EXPECT_EQ(made.courseName(), "Vernmark Links");
  EXPECT_EQ(made.courseRating(kMale), 712);
  EXPECT_EQ(made.allowance(), 90);
  EXPECT_EQ(made.scoringMethod(), kHandicap);
  ASSERT_EQ(round.data.records.size(), 3u);
  const ConstPlayerRecord ames(round.data.records[0]);
  EXPECT_EQ(ames.memberNumber(), "42");
  EXPECT_EQ(ames.handicap(), 12);
  EXPECT_EQ(ames.handicapIndexTenths(), 101);
  EXPECT_EQ(ames.team(), 3);
  EXPECT_EQ(ames.groupId(), 1);
  EXPECT_EQ(ames.scores(), HoleArray{});
  EXPECT_FALSE(ames.checked());
  const ConstGroupRecord kept(round.data.records[2]);
  EXPECT_EQ(kept.name(), "Ames and Bell");
  EXPECT_EQ(kept.entryCode(), "");
  EXPECT_EQ(kept.teeTime(), "08:00");
  EXPECT_EQ(NextDay(20241231), 20250101u);
  EXPECT_EQ(NextDay(20240228), 20240229u);
  EXPECT_EQ(NextDay(0), 0u);
  EXPECT_EQ(OfferedRoundName(std::string(48, 'x'), 2), std::string(40, 'x') + " - Round 2");
}

}  // namespace
}  // namespace vernmark::testing
