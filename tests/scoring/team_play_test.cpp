// Team play: the handicaps of each format from the unrounded Course
// Handicaps, each format's hole rule, one-ball cards, the refusals and the
// places of teams with their countback.
#include "scoring/team_play.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "sample_cards.h"
#include "scoring/countback.h"
#include "scoring/holes_played.h"
#include "scoring/par_bogey.h"

namespace vernmark {
namespace {

using sample::kCoursePar;

constexpr StrokeIndexes kIndexIsHole{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr StrokeIndexes kIndexFromHole18{18, 17, 16, 15, 14, 13, 12, 11, 10,
                                         9,  8,  7,  6,  5,  4,  3,  2,  1};

struct PlayerFields {
  std::string last;
  std::uint16_t team = 0;
  std::optional<std::int16_t> indexTenths{};
  std::uint16_t typedHandicap = 0;
  HoleArray scores{};
  std::uint16_t gender = kMale;
  std::uint16_t status = kPlaying;
};

// A tournament of Course Rating 72.3, Slope 135 and par 72 (the ratings of
// both genders), stroke index n on hole n for men and the other way round
// for women, and the players given, ids from 1 in the order given.
class TeamPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headerRecord_.setKind(kHeaderKind);
    const HeaderRecord header(headerRecord_);
    header.setPar(kCoursePar);
    for (const std::uint16_t gender : {kMale, kFemale}) {
      header.setCourseRating(gender, 723);
      header.setSlopeRating(gender, 135);
    }
    header.setStrokeIndexes(kMale, kIndexIsHole);
    header.setStrokeIndexes(kFemale, kIndexFromHole18);
    Play(kHandicap, kBestScores);
  }

  void Play(std::uint16_t method, std::uint16_t format, std::uint16_t counting = 0,
            std::uint16_t allowance = 0) {
    const HeaderRecord header(headerRecord_);
    header.setScoringMethod(method);
    header.setTeamFormat(format);
    header.setTeamCountingScores(counting);
    header.setTeamAllowance(allowance);
  }

  void Players(std::initializer_list<PlayerFields> wantedPlayers) {
    records_.clear();
    records_.reserve(wantedPlayers.size());
    std::uint16_t id = 0;
    for (const PlayerFields& wanted : wantedPlayers) {
      TournamentRecord record;
      record.setKind(kPlayerKind);
      const PlayerRecord player(record);
      player.setId(++id);
      player.setLastName(wanted.last);
      player.setFirstName("Pat");
      player.setGender(wanted.gender);
      player.setTeam(wanted.team);
      player.setHandicapIndex(wanted.indexTenths);
      player.setHandicap(wanted.typedHandicap);
      player.setScores(wanted.scores);
      player.setStatus(wanted.status);
      records_.push_back(record);
    }
    teams_ = FormTeams(records_);
  }

  // The worked example's four players: indexes 8.4, 12.6, 23.4 and 31.2,
  // Course Handicaps 10.335, 15.353, 28.256 and 37.574.
  void WorkedExample(std::uint16_t teamOfA, std::uint16_t teamOfB, std::uint16_t teamOfC,
                     std::uint16_t teamOfD) {
    Players({{"Ames", teamOfA, 84},
             {"Brown", teamOfB, 126},
             {"Clark", teamOfC, 234},
             {"Dunn", teamOfD, 312}});
  }

  ConstHeaderRecord header() const { return ConstHeaderRecord(headerRecord_); }
  const TeamFormatRow& format() const { return *TeamFormatOf(header()); }
  const Team& team(std::size_t k) const { return teams_.at(k); }
  TeamResult Scored(std::size_t k) const { return ScoreTeam(header(), format(), team(k)); }

  TournamentRecord headerRecord_;
  std::vector<TournamentRecord> records_;
  std::vector<Team> teams_;
};

TEST_F(TeamPlayTest, TheWorkedExamplesComeOutRoundedOnceAtTheEnd) {
  struct Case {
    const char* name;
    std::uint16_t format;
    std::uint16_t allowance;  // 0: the recommended one
    std::array<std::uint16_t, 4> teams;
    std::vector<std::vector<std::int32_t>> handicaps;  // by team number
  };
  for (const Case& c : {
           Case{"four-ball at 85 %", kBestScores, 0, {1, 2, 1, 2}, {{9, 24}, {13, 32}}},
           Case{"four-ball at 85 % typed", kBestScores, 85, {1, 2, 1, 2}, {{9, 24}, {13, 32}}},
           Case{"foursomes at the recommended 50 %", kFoursomes, 0, {1, 1, 2, 2}, {{13}, {33}}},
           Case{"greensomes (its allowance ignored)", kGreensomes, 90, {1, 1, 2, 2}, {{12}, {32}}},
           Case{"scramble of four", kScramble, 0, {1, 1, 1, 1}, {{14}}},
           Case{"scramble of three", kScramble, 0, {1, 1, 1, 0}, {{9}}},
           Case{"scramble of two", kScramble, 0, {1, 1, 0, 0}, {{6}}},
       }) {
    Play(kHandicap, c.format, 1, c.allowance);
    WorkedExample(c.teams[0], c.teams[1], c.teams[2], c.teams[3]);
    ASSERT_EQ(teams_.size(), c.handicaps.size()) << c.name;
    for (std::size_t k = 0; k < teams_.size(); ++k) {
      EXPECT_EQ(TeamHandicaps(header(), format(), team(k)), c.handicaps[k]) << c.name;
    }
    EXPECT_EQ(TeamPlayRefusal(header(), teams_), "") << c.name;
  }
  // The scramble's shares go from the lowest Course Handicap up, whatever
  // the players' names.
  Play(kHandicap, kScramble);
  Players({{"Zeller", 1, 84}, {"Young", 1, 126}});
  EXPECT_EQ(TeamHandicaps(header(), format(), team(0)), std::vector<std::int32_t>{6});
}

TEST_F(TeamPlayTest, ATypedHandicapIsTheCourseHandicapAndAPlusIndexStaysPlus) {
  Play(kStableford, kBestScores, 1, 0);
  // 18 typed at 85 %: 15.3 -> 15. +3.0: -3.584 + 0.3 = -3.284 at 85 %:
  // -2.79 -> -3 (a plus handicap), given back on indexes 18, 17 and 16.
  Players({{"Ames", 1, std::nullopt, 18}, {"Brown", 1, -30}});
  EXPECT_EQ(TeamHandicaps(header(), format(), team(0)), (std::vector<std::int32_t>{15, -3}));
  EXPECT_EQ(TeamHandicapText(TeamHandicaps(header(), format(), team(0))), "15/+3");
  // Scratch takes no handicap at all.
  Play(kScratch, kFoursomes);
  EXPECT_EQ(TeamHandicaps(header(), format(), team(0)), std::vector<std::int32_t>{0});
}

TEST_F(TeamPlayTest, APlayersOwnCardTakesTheTeamAllowanceUnderBestScores) {
  Play(kHandicap, kBestScores);
  HeaderRecord(headerRecord_).setAllowance(95);
  WorkedExample(1, 1, 2, 0);
  const ConstPlayerRecord ames(records_[0]);
  // In a team of two counting one score, 85 %: 10.335 -> 9; in a team of
  // three, 75 %: 7.75 -> 8; without a team the individual 95 %: 10.
  EXPECT_EQ(ScorePlayer(header(), ames, 2).totals.handicap, 9);
  EXPECT_EQ(ScorePlayer(header(), ames, 3).totals.handicap, 8);
  EXPECT_EQ(ScorePlayer(header(), ames).totals.handicap, 10);
  const TeamSizes sizes = CountTeamSizes(records_);
  EXPECT_EQ(TeamSizeOf(sizes, ames), 2u);
  EXPECT_EQ(TeamSizeOf(sizes, ConstPlayerRecord(records_[3])), 0u);
  // A one-ball format leaves each player's own handicap as it was.
  Play(kHandicap, kFoursomes);
  EXPECT_EQ(ScorePlayer(header(), ames, 2).totals.handicap, 10);
}

// Best 1 and best 2 of a team of four, with the handicaps typed at 100 %:
// 18 (a stroke on every hole), 0, 36 (two) and 9 (holes 1 to 9). Hole 1:
// 5, 4, 7 and no score (nets 4, 4, 5); hole 2: the third player's 6 (net 4)
// alone; no other hole has a score.
TEST_F(TeamPlayTest, BestScoresCountTheBestResultsOfThePlayersWithAScore) {
  const auto field = [this] {
    Players({{"Ames", 1, std::nullopt, 18, sample::WithHole({}, 1, 5)},
             {"Brown", 1, std::nullopt, 0, sample::WithHole({}, 1, 4)},
             {"Clark", 1, std::nullopt, 36, sample::WithHole(sample::WithHole({}, 1, 7), 2, 6)},
             {"Dunn", 1, std::nullopt, 9}});
  };
  struct Case {
    const char* name;
    std::uint16_t method;
    std::uint16_t counting;
    HoleResult hole1;
    HoleResult hole2;
    std::int32_t hole3Points;
    std::uint16_t gross;
    std::uint16_t net;
    int thru;
  };
  for (const Case& c : {
           // Equal nets: the fewer strokes count (Brown's 4).
           Case{"best 1, stroke play", kHandicap, 1, {4, 0, 4, 0}, {6, 2, 4, 0}, 0, 10, 8, 2},
           // Hole 2 is one result short of two: its strokes count, the
           // hole is not played through.
           Case{"best 2, stroke play", kHandicap, 2, {9, 1, 8, 0}, {6, 2, 4, 0}, 0, 15, 12, 1},
           Case{"best 2, Stableford", kStableford, 2, {9, 1, 8, 4}, {6, 2, 4, 2}, 0, 15, 12, 1},
           // A result missing from the two that count loses its hole.
           Case{"best 2, Par/Bogey", kParBogey, 2, {9, 1, 8, 0}, {6, 2, 4, -1}, -2, 15, 12, 1},
       }) {
    Play(c.method, kBestScores, c.counting, 100);
    field();
    const TeamResult result = Scored(0);
    EXPECT_EQ(result.entry.holes[0], c.hole1) << c.name;
    EXPECT_EQ(result.entry.holes[1], c.hole2) << c.name;
    EXPECT_EQ(result.entry.holes[2].points, c.hole3Points) << c.name;
    EXPECT_EQ(result.entry.totals.grossScore, c.gross) << c.name;
    EXPECT_EQ(result.entry.totals.netScore, c.net) << c.name;
    EXPECT_EQ(result.entry.holesPlayed, c.thru) << c.name;
    EXPECT_FALSE(result.entry.complete) << c.name;
  }
  // Under Stableford the most points count, even against fewer strokes: a
  // 5 with two strokes received (3 points) beats a 4 without (2 points).
  Play(kStableford, kBestScores, 1, 100);
  Players({{"Brown", 1, std::nullopt, 0, sample::WithHole({}, 1, 4)},
           {"Clark", 1, std::nullopt, 36, sample::WithHole({}, 1, 5)}});
  EXPECT_EQ(Scored(0).entry.holes[0], (HoleResult{5, 2, 3, 3}));
}

TEST_F(TeamPlayTest, APlusHandicapGivesItsStrokesBackOnTheTeamsHoles) {
  Play(kHandicap, kBestScores, 1, 100);
  // +2.0 at 100 %: -2.389 + 0.3 = -2.089 -> -2, given back on indexes 18
  // and 17.
  HoleArray pars = kCoursePar;
  Players({{"Ames", 1, -20, 0, pars}});
  const TeamResult result = Scored(0);
  EXPECT_EQ(result.handicaps, std::vector<std::int32_t>{-2});
  EXPECT_EQ(result.entry.holes[17].netStrokes, 5);
  EXPECT_EQ(result.entry.holes[16].netStrokes, 6);  // par 5
  EXPECT_EQ(result.entry.holes[15].netStrokes, 4);
  EXPECT_EQ(result.entry.totals.netScore, 74);
  EXPECT_TRUE(result.entry.complete);
}

TEST_F(TeamPlayTest, AOneBallTeamPlaysOnTheCardOfItsLowestIdByItsGendersIndexes) {
  Play(kHandicap, kFoursomes);
  // Brown's (id 1) is the team's card; Ames's strokes are not the team's.
  Players({{"Brown", 1, 126, 0, kCoursePar}, {"Ames", 1, 84, 0, sample::WithHole({}, 1, 9)}});
  EXPECT_EQ(team(0).cardPlayer, &records_[0]);
  EXPECT_EQ(team(0).name, "Ames / Brown");
  EXPECT_EQ(TeamPlayers(team(0)), "Ames, Pat; Brown, Pat");
  TeamResult result = Scored(0);
  EXPECT_EQ(result.entry.totals.grossScore, 72);
  EXPECT_EQ(result.entry.totals.handicap, 13);
  EXPECT_EQ(result.entry.totals.netScore, 59);
  // Men's indexes, with one woman in the team: strokes on holes 1 to 13.
  PlayerRecord(records_[1]).setGender(kFemale);
  result = Scored(0);
  EXPECT_EQ(result.entry.holes[0].received, 1);
  EXPECT_EQ(result.entry.holes[17].received, 0);
  // Two women: theirs, index 1 on hole 18 (their ratings are the same here).
  PlayerRecord(records_[0]).setGender(kFemale);
  result = Scored(0);
  EXPECT_EQ(result.entry.holes[0].received, 0);
  EXPECT_EQ(result.entry.holes[17].received, 1);
}

TEST_F(TeamPlayTest, TeamPlayIsRefusedUnderPeoriaAndCallawayWithoutTeamsAndBySize) {
  struct Case {
    const char* name;
    std::uint16_t method;
    std::uint16_t format;
    std::array<std::uint16_t, 5> teams;  // the team numbers of five players
    const char* refusal;
  };
  for (const Case& c : {
           Case{"individual play", kPeoriaRules, kIndividualPlay, {0, 0, 0, 0, 0}, ""},
           Case{"Peoria", kPeoriaRules, kBestScores, {1, 1, 0, 0, 0}, kTeamMethodRefusal},
           Case{"Callaway", kCallawayRules, kScramble, {0, 0, 0, 0, 0}, kTeamMethodRefusal},
           Case{"no teams", kStableford, kBestScores, {0, 0, 0, 0, 0}, kNoTeamsRefusal},
           Case{"five",
                kParBogey,
                kBestScores,
                {3, 3, 3, 3, 3},
                "Team 3 (Ames / Brown / Clark / Dunn / Evans) has 5 players. A team has at most 4 "
                "players."},
           Case{"best scores of one", kScratch, kBestScores, {1, 2, 2, 0, 0}, ""},
           Case{"foursomes of three",
                kHandicap,
                kFoursomes,
                {1, 1, 2, 2, 2},
                "Team 2 (Clark / Dunn / Evans) has 3 players. Foursomes are played by teams of 2 "
                "players."},
           Case{"greensomes of one",
                kHandicap,
                kGreensomes,
                {1, 0, 0, 0, 0},
                "Team 1 (Ames) has 1 player. Greensomes are played by teams of 2 players."},
           Case{"scramble of four", kHandicap, kScramble, {1, 1, 1, 1, 0}, ""},
       }) {
    Play(c.method, c.format);
    Players({{"Ames", c.teams[0]},
             {"Brown", c.teams[1]},
             {"Clark", c.teams[2]},
             {"Dunn", c.teams[3]},
             {"Evans", c.teams[4]}});
    EXPECT_EQ(TeamPlayRefusal(header(), teams_), c.refusal) << c.name;
  }
}

// Scratch teams of one counting one score, every card 72: par everywhere,
// or one stroke moved between two holes so that the teams part at the
// last 9, 6, 3 or the last hole.
TEST_F(TeamPlayTest, TeamsPartByCountbackAtEachStepAndShareWhatStaysLevel) {
  Play(kScratch, kBestScores);
  const auto moved = [](int better, int worse) {
    return sample::WithHole(sample::WithHole(kCoursePar, better, kCoursePar[better - 1] - 1), worse,
                            kCoursePar[worse - 1] + 1);
  };
  Players({{"Level One", 1, std::nullopt, 0, kCoursePar},
           {"Last Six", 2, std::nullopt, 0, moved(16, 10)},
           {"Last Nine", 3, std::nullopt, 0, moved(10, 1)},
           {"Last Hole", 4, std::nullopt, 0, moved(18, 17)},
           {"Last Three", 5, std::nullopt, 0, moved(16, 13)},
           {"Level Two", 6, std::nullopt, 0, kCoursePar},
           {"No Score", 7}});
  std::vector<TeamResult> results;
  for (std::size_t k = 0; k < teams_.size(); ++k) results.push_back(Scored(k));
  std::vector<const TeamResult*> block;
  for (const TeamResult& result : results) block.push_back(&result);

  struct Line {
    std::string team;
    std::uint16_t place;
    int step;
  };
  const auto lines = [&](bool countback) {
    std::vector<Line> shown;
    for (const TeamStanding& s : PlaceTeams(block, MethodOf(kScratch), countback))
      shown.push_back({s.result->team->name, s.place, s.countbackStep});
    return shown;
  };
  const std::vector<Line> byCountback = lines(true);
  const std::vector<Line> expected{{"Last Nine", 1, 1},
                                   {"Last Six", 2, 1},
                                   {"Last Three", 3, 2},
                                   {"Last Hole", 4, 3},
                                   {"Level One", 5, kCountbackTied},
                                   {"Level Two", 5, kCountbackTied},
                                   {"No Score", 0, 0}};
  ASSERT_EQ(byCountback.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(byCountback[k].team, expected[k].team) << k;
    EXPECT_EQ(byCountback[k].place, expected[k].place) << k;
    EXPECT_EQ(byCountback[k].step, expected[k].step) << k;
  }
  // Without countback every 72 shares place 1, in name order.
  const std::vector<Line> level = lines(false);
  EXPECT_EQ(level[0].team, "Last Hole");
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(level[k].place, 1) << k;
  EXPECT_EQ(level[6].place, 0);
}

TEST_F(TeamPlayTest, OneBallNetCountbackKeepsTheFractionsOfTheTeamsHandicap) {
  Play(kHandicap, kFoursomes);
  // Net 72 both: 85 - 13 and 84 - 12. The last nine: 43 - 6.5 = 36.5
  // against 42 - 6 = 36, so the team of 12 is ahead.
  HoleArray thirteen = kCoursePar;  // 72 + 13: 6 over out, 7 over in
  HoleArray twelve = kCoursePar;    // 72 + 12: 6 over out, 6 over in
  for (int hole = 1; hole <= 6; ++hole) thirteen[hole - 1] += 1;
  for (int hole = 10; hole <= 16; ++hole) thirteen[hole - 1] += 1;
  for (int hole = 1; hole <= 6; ++hole) twelve[hole - 1] += 1;
  for (int hole = 10; hole <= 15; ++hole) twelve[hole - 1] += 1;
  Players({{"Ames", 1, std::nullopt, 13, thirteen},
           {"Brown", 1, std::nullopt, 13},
           {"Clark", 2, std::nullopt, 12, twelve},
           {"Dunn", 2, std::nullopt, 12}});
  const TeamResult first = Scored(0);
  const TeamResult second = Scored(1);
  ASSERT_EQ(first.entry.totals.netScore, 72);
  ASSERT_EQ(second.entry.totals.netScore, 72);
  const std::vector<TeamStanding> places = PlaceTeams({&first, &second}, MethodOf(kHandicap), true);
  EXPECT_EQ(places[0].result, &second);
  EXPECT_EQ(places[0].countbackStep, 1);
  EXPECT_EQ(places[1].place, 2);
}

TEST_F(TeamPlayTest, AnIncompleteTeamComesAfterTheCompleteOnesOfItsStrokes) {
  Play(kScratch, kBestScores, 2);
  // Two teams of 144: one has both results on every hole; the other has a
  // second player who skipped hole 1 and took 4 more on hole 18.
  HoleArray skipped = sample::WithHole(kCoursePar, 1, 0);
  skipped[17] += 4;
  Players({{"Ames", 1, std::nullopt, 0, kCoursePar},
           {"Brown", 1, std::nullopt, 0, skipped},
           {"Clark", 2, std::nullopt, 0, kCoursePar},
           {"Dunn", 2, std::nullopt, 0, kCoursePar}});
  const TeamResult short1 = Scored(0);
  const TeamResult complete = Scored(1);
  ASSERT_EQ(short1.entry.totals.grossScore, 144);
  ASSERT_EQ(short1.entry.holesPlayed, 17);
  const std::vector<TeamStanding> places =
      PlaceTeams({&short1, &complete}, MethodOf(kScratch), true);
  EXPECT_EQ(places[0].result, &complete);
  EXPECT_EQ(places[1].countbackStep, kCountbackIncomplete);
  EXPECT_EQ(places[1].place, 2);
}

// Over the front nine (par 36) with 9-hole ratings of 36.1 and 132 for
// both genders: the worked example's 9-hole Course Handicaps are 5.006,
// 7.459, 13.767 and 18.323, weighed by the team allowance and rounded once.
TEST_F(TeamPlayTest, OverANineTeamsPlayTheNineHoleHandicapsOnTheNinesHolesAlone) {
  const HeaderRecord nine(headerRecord_);
  nine.setHolesPlayed(kPlayedFrontNine);
  for (const std::uint16_t gender : {kMale, kFemale}) {
    nine.setNineHoleCourseRating(gender, 361);
    nine.setNineHoleSlopeRating(gender, 132);
  }
  struct Case {
    const char* name;
    std::uint16_t format;
    std::array<std::uint16_t, 4> teams;
    std::vector<std::vector<std::int32_t>> handicaps;
  };
  for (const Case& c : {
           Case{"four-ball at 85 %", kBestScores, {1, 2, 1, 2}, {{4, 12}, {6, 16}}},
           Case{"foursomes at 50 %", kFoursomes, {1, 1, 2, 2}, {{6}, {16}}},
           Case{"scramble of four", kScramble, {1, 1, 1, 1}, {{7}}},
       }) {
    Play(kHandicap, c.format);
    WorkedExample(c.teams[0], c.teams[1], c.teams[2], c.teams[3]);
    for (std::size_t k = 0; k < teams_.size(); ++k)
      EXPECT_EQ(TeamHandicaps(header(), format(), team(k)), c.handicaps[k]) << c.name;
    // A player's own card under best scores takes the same.
    if (c.format == kBestScores)
      EXPECT_EQ(ScorePlayer(header(), ConstPlayerRecord(records_[0]), 2).totals.handicap, 4);
  }

  // Pars on all 18 holes, best 2 of 2 under Par/Bogey: only the nine
  // counts, so the team is level and complete after 9 holes, with no hole
  // of the back nine lost for want of a result.
  Play(kParBogey, kBestScores, 2, 100);
  Players({{"Ames", 1, std::nullopt, 0, kCoursePar}, {"Brown", 1, std::nullopt, 0, kCoursePar}});
  TeamResult result = Scored(0);
  EXPECT_EQ(result.entry.totals.grossScore, 72);
  EXPECT_EQ(result.entry.totals.points, 0);
  EXPECT_EQ(result.entry.holesPlayed, 9);
  EXPECT_TRUE(result.entry.complete);
  EXPECT_EQ(result.entry.holes[9], HoleResult{});
  // A one-ball card over the nine: the nine's strokes alone.
  Play(kHandicap, kFoursomes);
  Players({{"Ames", 1, std::nullopt, 6, kCoursePar}, {"Brown", 1, std::nullopt, 6}});
  result = Scored(0);
  EXPECT_EQ(result.entry.totals.grossScore, 36);
  EXPECT_EQ(result.entry.totals.netScore, 30);
  EXPECT_TRUE(result.entry.complete);

  // Countback over the nine: 36 each, a stroke moved from hole 5 to hole 1
  // parts the teams at the last 6 of the nine (holes 4 to 9).
  Play(kScratch, kBestScores);
  const HoleArray moved = sample::WithHole(sample::WithHole(kCoursePar, 5, 3), 1, 5);
  Players({{"Level", 1, std::nullopt, 0, kCoursePar}, {"Moved", 2, std::nullopt, 0, moved}});
  const TeamResult level = Scored(0);
  const TeamResult better = Scored(1);
  const std::vector<TeamStanding> places = PlaceTeams({&level, &better}, MethodOf(kScratch), true);
  EXPECT_EQ(places[0].result, &better);
  EXPECT_EQ(places[0].countbackStep, 2);
  EXPECT_EQ(places[1].place, 2);
}

// A player who is not playing gives a best-scores team no results while
// another of its players plays; a team none of whose players plays, and a
// one-ball team with a player out, take a status and come last without a
// place.
TEST_F(TeamPlayTest, APlayerNotPlayingGivesNoResultsAndTakesAOneBallTeamOut) {
  Play(kScratch, kBestScores);
  HoleArray birdies = kCoursePar;
  for (std::uint16_t& strokes : birdies) --strokes;
  Players({{"Ames", 1, std::nullopt, 0, birdies, kMale, kNoReturn},
           {"Brown", 1, std::nullopt, 0, kCoursePar},
           {"Clark", 2, std::nullopt, 0, birdies, kMale, kDisqualified},
           {"Dunn", 2, std::nullopt, 0, kCoursePar, kMale, kWithdrew},
           {"Evans", 3},
           {"Fox", 4, std::nullopt, 0, sample::WithHole(kCoursePar, 1, 5)}});
  std::vector<TeamResult> results;
  for (std::size_t k = 0; k < teams_.size(); ++k) results.push_back(Scored(k));
  // Ames / Brown plays on Brown's card alone; Clark / Dunn keep their
  // cards, with the status of Clark, the lower id.
  EXPECT_EQ(results[0].status, kPlaying);
  EXPECT_EQ(results[0].entry.totals.grossScore, 72);
  EXPECT_EQ(results[1].status, kDisqualified);
  EXPECT_EQ(results[1].entry.totals.grossScore, 54);
  std::vector<const TeamResult*> block;
  for (const TeamResult& each : results) block.push_back(&each);
  const std::vector<TeamStanding> places = PlaceTeams(block, MethodOf(kScratch), true);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].result->team->name, "Ames / Brown");
  EXPECT_EQ(places[0].place, 1);
  EXPECT_EQ(places[1].result->team->name, "Fox");
  EXPECT_EQ(places[1].place, 2);
  EXPECT_EQ(places[2].result->team->name, "Evans");  // no result
  EXPECT_EQ(places[3].result->team->name, "Clark / Dunn");
  EXPECT_EQ(places[3].place, 0);
  EXPECT_EQ(places[3].countbackStep, 0);

  // One ball: the card's status, else that of a player out, else playing.
  Play(kScratch, kFoursomes);
  struct Case {
    std::uint16_t card;
    std::uint16_t partner;
    std::uint16_t team;
  };
  for (const Case& c :
       {Case{kPlaying, kPlaying, kPlaying}, Case{kDisqualified, kPlaying, kDisqualified},
        Case{kPlaying, kWithdrew, kWithdrew}, Case{kNoReturn, kWithdrew, kNoReturn}}) {
    Players({{"Ames", 1, std::nullopt, 0, kCoursePar, kMale, c.card},
             {"Brown", 1, std::nullopt, 0, {}, kMale, c.partner}});
    EXPECT_EQ(TeamStatus(format(), team(0)), c.team) << c.card << " " << c.partner;
    EXPECT_EQ(Scored(0).entry.totals.grossScore, 72);
  }
}

}  // namespace
}  // namespace vernmark
