// The live board while the field is out: ranked by the score to par
// through the holes played, positions shared as "T3", the final board once
// every card is complete or the organiser says so, the latest birdies, and
// a player's card.
#include <gtest/gtest.h>

#include "live/live_board.h"
#include "live/live_standing.h"
#include "live/player_card.h"
#include "reports/report_fixture.h"
#include "reports/score_report_build.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

class LeaderboardTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SetCourse();
  }

  // Par 4 on every hole, and ratings that make a Handicap Index of +2.0 a
  // Playing Handicap of +2.
  void SetCourse() {
    const HeaderRecord header(CurrentTournament().header);
    HoleArray fours{};
    fours.fill(4);
    header.setPar(fours);
    header.setStrokeIndexes(kMale, kIndexes);
    header.setCourseRating(kMale, 720);
    header.setSlopeRating(kMale, 113);
  }

  // Hole h has stroke index h.
  static constexpr StrokeIndexes kIndexes = {1, 2, 3, 4, 5, 6, 7, 8, 9,
                                             10, 11, 12, 13, 14, 15, 16, 17, 18};

  // A card of fours with the given holes (1 to 18) changed, on `holes`
  // holes from hole 1; more holes from `from`.
  static HoleArray Fours(int holes, std::initializer_list<std::pair<int, int>> changed = {},
                         int from = 1) {
    HoleArray card{};
    for (int i = 0; i < holes; ++i) card[static_cast<std::size_t>((from - 1 + i) % 18)] = 4;
    for (const auto& [hole, strokes] : changed) card[static_cast<std::size_t>(hole - 1)] = static_cast<std::uint16_t>(strokes);
    return card;
  }

  void SetIndex(RecordNumber n, std::int16_t tenths) {
    TournamentRecord record = ReadWorking(n);
    PlayerRecord(record).setHandicapIndex(tenths);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  }

  struct Line {
    std::string player;
    std::string position;
    std::optional<std::int32_t> toPar;
    int thru;
    bool operator==(const Line&) const = default;
  };
  static std::vector<Line> LinesOf(const LiveBoard& board) {
    std::vector<Line> lines;
    for (const BoardEntry& e : board.entries) lines.push_back({e.player, e.position, e.toPar, e.thru});
    return lines;
  }

  // The field of the stroke-play tests.
  void AddStrokePlayField() {
    AddPlayer({"Ames", "Pat", kMale, Fours(2, {{1, 5}, {2, 5}}), 18});  // +2 gross, level net
    AddPlayer({"Brown", "Pat", kMale, Fours(18, {{5, 3}}), 0});         // -1, finished
    AddPlayer({"Cole", "Pat", kMale, Fours(9, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5},
                                               {7, 5}, {8, 5}, {9, 5}}),
               9});                                                     // +9 gross, level net
    AddPlayer({"Diaz", "Pat", kMale, {}, 0});                           // no score
    AddPlayer({"Evans", "Pat", kMale, Fours(3, {{3, 3}}), 0});          // -1 after three
    const RecordNumber ford = AddPlayer({"Ford", "Pat", kMale, Fours(2, {}, 17), 0});
    SetIndex(ford, -20);  // +2: gives a stroke back on indexes 17 and 18
  }
};

TEST_F(LeaderboardTest, DuringPlayRanksByScoreToParThroughTheHolesPlayed) {
  AddStrokePlayField();
  using L = Line;
  const std::optional<std::int32_t> none;  // no score to par
  struct Case {
    const char* what;
    std::uint16_t method;
    bool strokeIndexes;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"Handicap: net to par by stroke index, a plus handicap giving strokes back", kHandicap, true,
       {L{"Brown, Pat", "T1", -1, 18}, L{"Evans, Pat", "T1", -1, 3}, L{"Cole, Pat", "T3", 0, 9},
        L{"Ames, Pat", "T3", 0, 2}, L{"Ford, Pat", "5", 2, 2}, L{"Diaz, Pat", "", none, 0}}},
      // Without stroke indexes: Cole's 9 x 9 / 18 = 4.5 strokes round up to
      // 5; Ford's -2 x 2 / 18 rounds to none.
      {"Handicap without stroke indexes", kHandicap, false,
       {L{"Brown, Pat", "T1", -1, 18}, L{"Evans, Pat", "T1", -1, 3}, L{"Ames, Pat", "T3", 0, 2},
        L{"Ford, Pat", "T3", 0, 2}, L{"Cole, Pat", "5", 4, 9}, L{"Diaz, Pat", "", none, 0}}},
      {"Scratch: gross to par", kScratch, true,
       {L{"Brown, Pat", "T1", -1, 18}, L{"Evans, Pat", "T1", -1, 3}, L{"Ford, Pat", "3", 0, 2},
        L{"Ames, Pat", "4", 2, 2}, L{"Cole, Pat", "5", 9, 9}, L{"Diaz, Pat", "", none, 0}}},
      // Peoria's and Callaway's handicaps need the whole card.
      {"Callaway Rules: gross to par", kCallawayRules, true,
       {L{"Brown, Pat", "T1", -1, 18}, L{"Evans, Pat", "T1", -1, 3}, L{"Ford, Pat", "3", 0, 2},
        L{"Ames, Pat", "4", 2, 2}, L{"Cole, Pat", "5", 9, 9}, L{"Diaz, Pat", "", none, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HeaderRecord header(CurrentTournament().header);
    header.setScoringMethod(c.method);
    header.setStrokeIndexes(kMale, c.strokeIndexes ? kIndexes : StrokeIndexes{});
    LiveBoard board;
    ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
    EXPECT_FALSE(board.final);
    EXPECT_EQ(board.ranking, "to_par");
    EXPECT_EQ(board.columns.front(), "to_par");
    EXPECT_EQ(LinesOf(board), c.lines);
    EXPECT_EQ(board.entries[0].rank, "1");
    EXPECT_EQ(board.entries[5].rank, "");
  }

  // What the pages show of it: "E", "+2", "-1", "F", "thru 3".
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_EQ(ToParText(0), "E");
  EXPECT_EQ(ToParText(2), "+2");
  EXPECT_EQ(ToParText(-3), "-3");
  EXPECT_TRUE(board.entries[0].finished);
  EXPECT_EQ(ThruText(board.entries[0]), "F");
  EXPECT_EQ(ThruText(board.entries[1]), "thru 3");
  EXPECT_EQ(ThruText(board.entries[5]), "");
  const std::string json = BoardJson(board);
  EXPECT_NE(json.find("\"final\":false"), std::string::npos);
  EXPECT_NE(json.find("\"to_par\":-1,\"position\":\"T1\",\"finished\":true}"), std::string::npos);
  const std::string html = BoardHtmlPage(board);
  EXPECT_NE(html.find("<th class=\"n\">TO PAR</th>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td class=\"n\">T1</td><td>Evans, Pat</td><td class=\"n\">-1</td><td>thru 3</td>"),
            std::string::npos);
}

TEST_F(LeaderboardTest, StablefordAndParBogeyRankByWhatTheHolesPlayedGave) {
  SetHeader("Spring Cup", kStableford);
  SetCourse();
  AddGroup(1, "Tenth tee", "10");
  AddPlayer({"Ames", "Pat", kMale, Fours(2, {{1, 5}, {2, 5}}), 18});  // 2 + 2 points
  // A shotgun start on the 10th: holes 10 to 18 and 1 to 2, eleven holes.
  AddPlayer({"Brown", "Pat", kMale, Fours(11, {}, 10), 0, 1});  // 22 points
  AddPlayer({"Cole", "Pat", kMale, Fours(1, {{1, 3}}), 0});     // 3 points
  AddPlayer({"Diaz", "Pat", kMale, {}, 0});
  AddPlayer({"Evans", "Pat", kMale, Fours(2), 0});              // 4 points, as Ames
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.final);
  EXPECT_EQ(board.ranking, "points");
  EXPECT_EQ(board.columns, BoardColumns(kStableford));
  using L = Line;
  const std::optional<std::int32_t> none;
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Brown, Pat", "1", none, 11}, L{"Ames, Pat", "T2", none, 2},
                                               L{"Evans, Pat", "T2", none, 2}, L{"Cole, Pat", "4", none, 1},
                                               L{"Diaz, Pat", "", none, 0}}));
  EXPECT_EQ(board.entries[0].points, 22);
  EXPECT_EQ(ThruText(board.entries[0]), "thru 11");
  EXPECT_NE(BoardJson(board).find("\"to_par\":null"), std::string::npos);

  // Par/Bogey: Cole one up after one hole; Brown, Ames (a stroke received
  // on each hole) and Evans all square, Brown on the most holes.
  HeaderRecord(CurrentTournament().header).setScoringMethod(kParBogey);
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_EQ(board.ranking, "result");
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Cole, Pat", "1", none, 1}, L{"Brown, Pat", "T2", none, 11},
                                               L{"Ames, Pat", "T2", none, 2}, L{"Evans, Pat", "T2", none, 2},
                                               L{"Diaz, Pat", "", none, 0}}));
  EXPECT_EQ(board.entries[0].result, "+1");
  EXPECT_EQ(board.entries[4].result, "0");
}

TEST_F(LeaderboardTest, TheBoardIsFinalOnceEveryCardIsCompleteOrTheOrganiserSaysSo) {
  AddPlayer({"Ames", "Pat", kMale, Fours(18), 2});          // net 70
  AddPlayer({"Brown", "Pat", kMale, Fours(18, {{18, 3}}), 1});  // net 70
  const RecordNumber cole = AddPlayer({"Cole", "Pat", kMale, Fours(18, {{18, 7}}), 0});  // 75
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_TRUE(board.final);
  EXPECT_EQ(board.ranking, "net");
  EXPECT_EQ(board.columns, BoardColumns(kHandicap));
  using L = Line;
  // The report's order and ranks: equal nets share their rank.
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Ames, Pat", "T1", -2, 18}, L{"Brown, Pat", "T1", -2, 18},
                                               L{"Cole, Pat", "2", 3, 18}}));
  EXPECT_NE(BoardJson(board).find("\"final\":true"), std::string::npos);
  // With countback, the report's places.
  ASSERT_EQ(
      BuildLiveBoard(CurrentTournament().header, {kSortByNetScore, kThenByNetScore, true}, board),
      kOk);
  EXPECT_EQ(board.entries[0].player, "Brown, Pat");
  EXPECT_EQ(board.entries[0].position, "1");
  EXPECT_EQ(board.entries[1].position, "2");

  // A card cleared of a hole: play goes on.
  TournamentRecord record = ReadWorking(cole);
  PlayerRecord(record).setScores(Fours(17));
  ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, cole), kOk);
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.final);
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Ames, Pat", "T1", -2, 18}, L{"Brown, Pat", "T1", -2, 18},
                                               L{"Cole, Pat", "3", 0, 17}}));
  EXPECT_FALSE(board.entries[2].finished);

  // Results final: the report's order, where Cole's 68 over seventeen
  // holes leads as it does on paper.
  BoardSource source;
  ASSERT_EQ(TakeBoardSource(CurrentTournament().header, source), kOk);
  source.resultsFinal = true;
  ASSERT_EQ(BuildLiveBoardFrom(source, board), kOk);
  EXPECT_TRUE(board.final);
  EXPECT_EQ(board.ranking, "net");
  EXPECT_EQ(board.entries[0].player, "Cole, Pat");
  EXPECT_EQ(board.entries[0].position, "1");
  // The organiser's choice is part of what tells the board changed.
  EXPECT_FALSE(CurrentBoardKey(CurrentTournament().header, true) ==
               CurrentBoardKey(CurrentTournament().header, false));
}

TEST_F(LeaderboardTest, BlocksAreRankedEachOnItsOwnDuringPlay) {
  AddGroup(1, "Early");
  AddGroup(2, "Late");
  AddPlayer({"Ames", "Pat", kMale, Fours(2, {{1, 3}}), 0, 2});  // -1
  AddPlayer({"Brown", "Pat", kMale, Fours(3), 0, 1});            // E
  AddPlayer({"Cole", "Pat", kMale, Fours(1, {{1, 5}}), 0, 1});   // +1
  AddPlayer({"Diaz", "Pat", kMale, Fours(4, {{2, 2}}), 0, 2});   // -2
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, {kSortByGroup, kThenByPlayerName}, board),
            kOk);
  using L = Line;
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Brown, Pat", "1", 0, 3}, L{"Cole, Pat", "2", 1, 1},
                                               L{"Diaz, Pat", "1", -2, 4}, L{"Ames, Pat", "2", -1, 2}}));
  EXPECT_EQ(board.entries[1].block, 1);
  EXPECT_EQ(board.entries[2].block, 2);
}

// A player who is not playing comes after those without a score, the mark
// in the position's place, and his or her card never keeps the board from
// being final.
TEST_F(LeaderboardTest, PlayersNotPlayingComeLastAndNeverKeepTheBoardOpen) {
  auto setStatus = [this](RecordNumber n, std::uint16_t status) {
    TournamentRecord record = ReadWorking(n);
    PlayerRecord(record).setStatus(status);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  };
  AddPlayer({"Ames", "Pat", kMale, Fours(18), 0});
  setStatus(AddPlayer({"Brown", "Pat", kMale, Fours(3, {{1, 2}}), 0}), kDisqualified);  // -2
  const RecordNumber cole = AddPlayer({"Cole", "Pat", kMale, {}, 0});
  const RecordNumber diaz = AddPlayer({"Diaz", "Pat", kMale, Fours(2), 0});
  setStatus(diaz, kWithdrew);
  using L = Line;
  const std::optional<std::int32_t> none;
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.final);  // Cole has no score yet
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Ames, Pat", "1", 0, 18}, L{"Cole, Pat", "", none, 0},
                                               L{"Brown, Pat", "DQ", -2, 3}, L{"Diaz, Pat", "WD", 0, 2}}));
  EXPECT_EQ(board.entries[2].rank, "DQ");

  setStatus(cole, kNoReturn);
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_TRUE(board.final);
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Ames, Pat", "1", 0, 18}, L{"Brown, Pat", "DQ", -2, 3},
                                               L{"Cole, Pat", "NR", none, 0}, L{"Diaz, Pat", "WD", 0, 2}}));
}

// Over a nine only its holes count: thru, finished, the score to par and,
// without stroke indexes, the Playing Handicap's share x holes / 9.
TEST_F(LeaderboardTest, OverANineOnlyItsHolesCount) {
  HeaderRecord(CurrentTournament().header).setHolesPlayed(kPlayedBackNine);
  HeaderRecord(CurrentTournament().header).setStrokeIndexes(kMale, StrokeIndexes{});
  AddPlayer({"Ames", "Pat", kMale, Fours(9, {{10, 3}}, 10), 0});             // -1, the nine done
  AddPlayer({"Brown", "Pat", kMale, Fours(11, {{1, 3}, {2, 3}}), 0});        // E on 10 and 11
  AddPlayer({"Cole", "Pat", kMale, Fours(4, {{10, 5}, {11, 5}, {12, 5}, {13, 5}}, 10), 9});
  using L = Line;
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.final);
  // Cole: +4 gross less 9 x 4 / 9.
  EXPECT_EQ(LinesOf(board), (std::vector<Line>{L{"Ames, Pat", "1", -1, 9}, L{"Cole, Pat", "T2", 0, 4},
                                               L{"Brown, Pat", "T2", 0, 2}}));
  EXPECT_TRUE(board.entries[0].finished);
  EXPECT_FALSE(board.played.Includes(0));
  BoardSource source;
  ASSERT_EQ(TakeBoardSource(CurrentTournament().header, source), kOk);
  std::string card;
  ASSERT_TRUE(PlayerCardJson(source, 2, card));
  EXPECT_EQ(card.find("{\"hole\":9,"), std::string::npos);
  EXPECT_NE(card.find("\"holes\":[{\"hole\":10,"), std::string::npos);
}

// Teams during play: the team's to par on the results that count, over
// the holes where all of them are in.
TEST_F(LeaderboardTest, TeamsRankByTheirToParOnTheirCountedResults) {
  SetHeader("Pairs Cup", kScratch);
  SetCourse();
  auto inTeam = [this](RecordNumber n, std::uint16_t team) {
    TournamentRecord record = ReadWorking(n);
    PlayerRecord(record).setTeam(team);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  };
  inTeam(AddPlayer({"Ames", "Al", kMale, Holes({5, 4, 3}), 0}), 4);
  inTeam(AddPlayer({"Brown", "Bo", kMale, Holes({4, 5}), 0}), 4);
  inTeam(AddPlayer({"Cole", "Cy", kMale, Fours(4), 0}), 5);
  inTeam(AddPlayer({"Dunn", "Di", kMale, {}, 0}), 5);
  struct Case {
    const char* what;
    std::uint16_t format;
    std::uint16_t counting;
    std::vector<Line> lines;
  };
  using L = Line;
  const std::optional<std::int32_t> none;
  const Case cases[] = {
      // The better ball: 4, 4, then Ames's 3 alone.
      {"four-ball", kBestScores, 1, {L{"Ames / Brown", "1", -1, 3}, L{"Cole / Dunn", "2", 0, 4}}},
      // Both scores count: holes 1 and 2 only have both, 9 each on par 8.
      {"best two", kBestScores, 2, {L{"Ames / Brown", "1", 2, 2}, L{"Cole / Dunn", "", none, 0}}},
      // One ball on the card of the team's lowest id: Ames's, Cole's.
      {"foursomes", kFoursomes, 1, {L{"Cole / Dunn", "T1", 0, 4}, L{"Ames / Brown", "T1", 0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeaderRecord(CurrentTournament().header).setTeamFormat(c.format);
    HeaderRecord(CurrentTournament().header).setTeamCountingScores(c.counting);
    LiveBoard board;
    ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
    ASSERT_TRUE(board.teams);
    EXPECT_FALSE(board.final);
    EXPECT_EQ(LinesOf(board), c.lines);
  }
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_NE(BoardJson(board).find("\"to_par\":0,\"position\":\"T1\",\"finished\":false,"
                                  "\"team\":\"Cole / Dunn\""),
            std::string::npos);
}

// Boards as the server builds them one after another.
LiveBoard BoardWith(std::initializer_list<std::pair<std::uint16_t, HoleArray>> cards) {
  LiveBoard board;
  board.par.fill(4);
  const char* names[] = {"", "Ames, Pat", "Brown, Pat", "Cole, Pat"};
  for (const auto& [id, strokes] : cards) {
    BoardEntry e;
    e.id = id;
    e.player = id < 4 ? names[id] : "Player " + std::to_string(id);
    e.strokes = strokes;
    board.entries.push_back(e);
  }
  return board;
}

TEST(LiveBirdies, TheLatestBirdiesAndBetterComeFirstAndGoWhenCorrected) {
  const HoleArray started = {4, 4, 4};
  LiveBoard first = BoardWith({{1, started}, {2, started}, {3, {}}});
  CarryBirdies(nullptr, first);
  EXPECT_TRUE(first.birdies.empty());  // what came before the first board is not news

  LiveBoard second = BoardWith({{1, {4, 4, 4, 3}}, {2, {4, 4, 4, 4, 4, 4, 2}}, {3, {}}});
  CarryBirdies(&first, second);
  ASSERT_EQ(second.birdies.size(), 2u);
  EXPECT_EQ(second.birdies[0].player, "Ames, Pat");
  EXPECT_EQ(second.birdies[0].hole, 4);
  EXPECT_EQ(second.birdies[0].kind, "birdie");
  EXPECT_EQ(second.birdies[1].kind, "eagle");
  EXPECT_EQ(second.birdies[1].hole, 7);

  // Ames's birdie was a typing error; Cole holes in one on a par 4.
  LiveBoard third = BoardWith({{1, {4, 4, 4, 4}}, {2, {4, 4, 4, 4, 4, 4, 2}}, {3, {1}}});
  CarryBirdies(&second, third);
  ASSERT_EQ(third.birdies.size(), 2u);
  EXPECT_EQ(third.birdies[0].player, "Cole, Pat");
  EXPECT_EQ(third.birdies[0].kind, "albatross");
  EXPECT_EQ(third.birdies[1].player, "Brown, Pat");

  // Never more than the board keeps.
  LiveBoard before;
  LiveBoard many;
  before.par.fill(4);
  many.par.fill(4);
  for (std::uint16_t id = 1; id <= 12; ++id) {
    BoardEntry e;
    e.id = id;
    before.entries.push_back(e);
    e.strokes[0] = 3;
    many.entries.push_back(e);
  }
  CarryBirdies(&before, many);
  EXPECT_EQ(many.birdies.size(), kBoardBirdies);
}

TEST_F(LeaderboardTest, APlayersCardGivesEachHoleWithItsStrokesReceived) {
  SetHeader("Spring Cup", kStableford);
  SetCourse();
  AddGroup(1, "Early");
  AddPlayer({"Ames", "Pat", kMale, Holes({3, 6}), 20, 1});  // two strokes on indexes 1 and 2
  BoardSource source;
  ASSERT_EQ(TakeBoardSource(CurrentTournament().header, source), kOk);
  std::string json;
  ASSERT_TRUE(PlayerCardJson(source, 1, json));
  EXPECT_EQ(json.rfind("{\"id\":1,\"player\":\"Ames, Pat\",\"group\":\"Early\",\"handicap\":\"20\","
                       "\"holes\":[{\"hole\":1,\"par\":4,\"si\":1,\"strokes\":3,\"received\":2,"
                       "\"net\":1,\"points\":5},{\"hole\":2,\"par\":4,\"si\":2,\"strokes\":6,"
                       "\"received\":2,\"net\":4,\"points\":2},{\"hole\":3,\"par\":4,\"si\":3,"
                       "\"strokes\":null,\"received\":1,\"net\":null,\"points\":null},",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("{\"hole\":18,\"par\":4,\"si\":18,\"strokes\":null,\"received\":1,"),
            std::string::npos);
  EXPECT_NE(json.find("],\"gross\":9,\"net\":0,\"points\":7,\"to_par\":null}"), std::string::npos)
      << json;
  EXPECT_FALSE(PlayerCardJson(source, 2, json));

  // Under stroke play: no points, the score to par as the board has it.
  HeaderRecord(source.header).setScoringMethod(kHandicap);
  HeaderRecord(source.header).setStrokeIndexes(kMale, StrokeIndexes{});
  ASSERT_TRUE(PlayerCardJson(source, 1, json));
  EXPECT_NE(json.find("{\"hole\":1,\"par\":4,\"si\":null,\"strokes\":3,\"received\":1,\"net\":2,"
                      "\"points\":null}"),
            std::string::npos)
      << json;
  // 9 strokes on par 8, less 20 x 2 / 18 = 2.2, rounded to 2.
  EXPECT_NE(json.find("\"points\":null,\"to_par\":-1}"), std::string::npos) << json;
}

}  // namespace
}  // namespace vernmark::testing
