#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "live/entry_code.h"
#include "live/live_board.h"
#include "records/misc_file.h"
#include "reports/report_fixture.h"
#include "reports/score_report_build.h"
#include "support/event_rounds.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/working_store.h"

namespace vernmark::testing {
namespace {

class LiveBoardTest : public ReportTest {};

// A board built as the server builds it, with the organiser's Results
// final set: the report's order whatever the cards.
Status BuildFinalBoard(const ScoreReportOptions& orders, LiveBoard& board) {
  BoardSource source;
  if (TakeBoardSource(CurrentTournament().header, orders, source) != kOk) return kFailed;
  source.resultsFinal = true;
  return BuildLiveBoardFrom(source, board);
}
Status BuildFinalBoard(LiveBoard& board) {
  return BuildFinalBoard(ScoreReportOptions{}, board);
}

TEST_F(LiveBoardTest, FollowsTheScoresReportWithTheHolesPlayed) {
  AddGroup(1, "Early");
  AddGroup(2, "Late");
  AddPlayer({"Ames", "Bo", kMale, GrossOf(80), 10, 1});
  AddPlayer({"Lee", "Ng", kFemale, Holes({5, 4, 6}), 0, 2});
  AddPlayer({"Ruiz", "Al", kMale, GrossOf(74), 0, 1});

  // The default options: by net score, one block, ranked.
  LiveBoard board;
  ASSERT_EQ(BuildFinalBoard(board), kOk);
  EXPECT_TRUE(board.final);
  EXPECT_EQ(board.tournament, "Spring Cup");
  EXPECT_EQ(board.method, "Handicap");
  ASSERT_EQ(board.entries.size(), 3u);
  // The report's own order: net 15 after three holes comes first.
  EXPECT_EQ(board.entries[0].player, "Lee, Ng");
  EXPECT_EQ(board.entries[0].rank, "1");
  EXPECT_EQ(board.entries[0].thru, 3);
  EXPECT_EQ(board.entries[0].gender, "F");
  EXPECT_EQ(board.entries[0].group, "Late");
  EXPECT_EQ(board.entries[1].player, "Ames, Bo");  // net 70
  EXPECT_EQ(board.entries[1].rank, "2");
  EXPECT_EQ(board.entries[1].thru, 18);
  EXPECT_EQ(board.entries[1].handicap, "10");
  EXPECT_EQ(board.entries[1].id, 1);
  EXPECT_EQ(board.entries[2].player, "Ruiz, Al");  // net 74

  // By group, then name: two blocks, no ranks.
  ASSERT_EQ(BuildFinalBoard({kSortByGroup, kThenByPlayerName}, board), kOk);
  ASSERT_EQ(board.entries.size(), 3u);
  EXPECT_EQ(board.entries[0].block, 1);
  EXPECT_EQ(board.entries[1].block, 1);
  EXPECT_EQ(board.entries[2].block, 2);
  EXPECT_EQ(board.entries[0].rank, "");
  // No work file is left behind in TEMP.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(App().tempDirectory),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(LiveBoardTest, JsonAndHtmlEscapeNamesAndConvertToUtf8) {
  LiveBoard board;
  board.tournament = "Club \"Open\" <b>\xE9";  // é in Windows-1252
  board.method = "Stableford";
  board.updated = "2026-05-02T14:03:07Z";
  board.columns = BoardColumns(kStableford);
  board.ranking = "points";
  BoardEntry entry;
  entry.rank = "1";
  entry.id = 7;
  entry.player = "O'Neil, Se\xE1n";
  entry.gender = "M";
  entry.thru = 9;
  entry.gross = 40;
  entry.handicap = "+2";
  entry.net = 42;
  entry.points = 19;
  board.entries.push_back(entry);
  board.birdies.push_back({7, entry.player, 7, "eagle", 2});
  EXPECT_EQ(BoardJson(board),
            "{\"tournament\":\"Club \\\"Open\\\" \\u003cb\\u003e\xC3\xA9\",\"method\":"
            "\"Stableford\",\"updated\":\"2026-05-02T14:03:07Z\",\"columns\":[\"gross\","
            "\"handicap\",\"net\",\"points\"],\"ranking\":\"points\",\"final\":false,\"birdies\":"
            "[{\"id\":7,\"player\":\"O'Neil, Se\xC3\xA1n\",\"hole\":7,\"kind\":\"eagle\"}],"
            "\"entries\":[{\"block\":1,"
            "\"rank\":\"1\",\"id\":7,\"player\":\"O'Neil, Se\xC3\xA1n\",\"gender\":\"M\","
            "\"group\":\"\",\"flight\":\"\",\"thru\":9,\"gross\":40,\"handicap\":\"+2\","
            "\"net\":42,\"points\":19,\"result\":\"\",\"to_par\":null,\"position\":\"\","
            "\"finished\":false}]}");
  const std::string html = BoardHtmlPage(board);
  EXPECT_NE(html.find("<h1>Club &quot;Open&quot; &lt;b&gt;\xC3\xA9</h1>"), std::string::npos);
  EXPECT_NE(html.find("<td>O&#39;Neil, Se\xC3\xA1n</td>"), std::string::npos);
  EXPECT_NE(html.find("<th class=\"n\">POINTS</th>"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST_F(LiveBoardTest, IsBuiltInMemoryWithNoWorkFile) {
  AddPlayer({"Ames", "Bo", kMale, GrossOf(80)});
  AddPlayer({"Lee", "Ng", kFemale, Holes({5, 4})});
  // A TEMP that takes no file does not keep the board from being built.
  App().tempDirectory = App().moduleDirectory + "missing/";
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].player, "Lee, Ng");
  EXPECT_EQ(board.entries[0].thru, 2);

  // The source alone makes the board: a write after it is not on it.
  BoardSource source;
  ASSERT_EQ(TakeBoardSource(CurrentTournament().header, source), kOk);
  TournamentRecord ames = ReadWorking(2);
  PlayerRecord(ames).setScores(GrossOf(60));
  ASSERT_EQ(FileWrite(App().workingFile, ames.data(), kTournamentRecordSize, 2), kOk);
  ASSERT_EQ(BuildLiveBoardFrom(source, board), kOk);
  EXPECT_EQ(board.entries[1].gross, 80);
}

// The board of round 2 of an event: each entry has the event's rounds so
// far and its total beside the round's own scores; Cole missed the cut
// after round 1 and is on no entry. A new save of round 1 is read again.
TEST_F(LiveBoardTest, ARoundOfAnEventShowsTheEventsTotals) {
  auto saveRoundOne = [this](unsigned amesGross) {
    const TournamentData one = MakeRound("Day 1", kScratch, 1,
                                         {{"Ames", "Bo", "", Gross(amesGross)},
                                          {"Lee", "Ng", "", Gross(75)},
                                          {"Cole", "Cy", "", Gross(90)}});
    // Written beside and put in place, as a save puts it.
    const std::string written = Temp("round1.DAT");
    ASSERT_EQ(FileClearContents(written), kOk);
    FileHandle file = kNoFile;
    ASSERT_EQ(FileOpen(written, file, kOpenReadWrite), kOk);
    std::vector<TournamentRecord> records{one.header};
    records.insert(records.end(), one.records.begin(), one.records.end());
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(FileWrite(file, records[i].data(), kTournamentRecordSize,
                          static_cast<RecordNumber>(i + 1)),
                kOk);
    }
    ASSERT_EQ(FileClose(file), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(1), written), kOk);
    std::filesystem::remove(written);
  };
  saveRoundOne(72);
  SetHeader("Day 2", kScratch);
  HeaderRecord(CurrentTournament().header).setEventName("Club Championship");
  HeaderRecord(CurrentTournament().header).setRoundNumber(2);
  CurrentTournament().tournamentFileName = TournamentFilePath(2);
  AddPlayer({"Ames", "Bo", kMale, Holes({4, 4, 4})});
  AddPlayer({"Lee", "Ng", kMale, GrossOf(70)});
  LiveBoard board;
  ASSERT_EQ(
      BuildLiveBoard(CurrentTournament().header, {kSortByGrossScore, kThenByPlayerName}, board),
      kOk);
  ASSERT_TRUE(board.eventTotals);
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].player, "Ames, Bo");  // 12 after three holes today
  EXPECT_EQ(board.entries[0].rounds, (std::vector<std::string>{"72", "12"}));
  EXPECT_EQ(board.entries[0].total, "84");
  EXPECT_EQ(board.entries[1].rounds, (std::vector<std::string>{"75", "70"}));
  EXPECT_EQ(board.entries[1].total, "145");
  EXPECT_NE(BoardJson(board).find(",\"rounds\":[\"75\",\"70\"],\"total\":\"145\"}"),
            std::string::npos);
  EXPECT_NE(BoardHtmlPage(board).find("<th class=\"n\">TOTAL</th>"), std::string::npos);

  saveRoundOne(80);
  ASSERT_EQ(
      BuildLiveBoard(CurrentTournament().header, {kSortByGrossScore, kThenByPlayerName}, board),
      kOk);
  EXPECT_EQ(board.entries[0].total, "92");

  // A tournament on its own: no event's totals, and the entries as before.
  HeaderRecord(CurrentTournament().header).setEventName("");
  HeaderRecord(CurrentTournament().header).setRoundNumber(0);
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.eventTotals);
  EXPECT_EQ(BoardJson(board).find("\"rounds\""), std::string::npos);
}

TEST_F(LiveBoardTest, UnderParBogeyEachEntryShowsItsResult) {
  SetHeader("Bogey Day", kParBogey);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  AddPlayer({"Ames", "Bo", kMale, Holes({5, 4, 4}), 0});  // one lost, and 15 holes without a score
  AddPlayer({"Cole", "Di", kMale, GrossOf(72), 1});
  LiveBoard board;
  // During play a hole not yet played is not lost: Cole is all square
  // after seventeen holes, Ames one down after three.
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.final);
  EXPECT_EQ(board.ranking, "result");
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].player, "Cole, Di");
  EXPECT_EQ(board.entries[0].result, "0");
  EXPECT_EQ(board.entries[0].position, "1");
  EXPECT_EQ(board.entries[1].result, "-1");
  EXPECT_EQ(board.entries[1].position, "2");
  EXPECT_FALSE(board.entries[1].toPar);
  // The final board is the report's, holes not played lost.
  ASSERT_EQ(BuildFinalBoard(board), kOk);
  EXPECT_EQ(board.method, "Par/Bogey");
  EXPECT_EQ(board.columns, (std::vector<std::string>{"gross", "handicap", "net", "result"}));
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].player, "Cole, Di");
  // Hole 1 won; hole 17 (8 strokes) and hole 18 (no score) lost.
  EXPECT_EQ(board.entries[0].result, "-1");
  EXPECT_EQ(board.entries[1].result, "-16");
  EXPECT_EQ(board.entries[1].points, 0);
  EXPECT_NE(BoardJson(board).find("\"points\":0,\"result\":\"-16\",\"to_par\":null,"), std::string::npos);
  const std::string html = BoardHtmlPage(board);
  EXPECT_NE(html.find("<th class=\"n\">RESULT</th>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n\">-16</td>"), std::string::npos);
}

// The board names the report's winner: a player without a score is last
// with no net score (and no place with countback), whatever his plus
// handicap; a card with a hole unscored is placed after the complete card
// of its score.
TEST_F(LiveBoardTest, APlayerWithoutAScoreOrAnIncompleteCardNeverLeads) {
  const HeaderRecord header(CurrentTournament().header);
  HoleArray fours{};
  fours.fill(4);
  header.setPar(fours);
  header.setCourseRating(kMale, 720);
  header.setSlopeRating(kMale, 113);
  HoleArray blank = fours;
  blank[0] = 8;
  blank[17] = 0;
  AddPlayer({"Ames", "Bo", kMale, blank});
  AddPlayer({"Cole", "Di", kMale, fours});
  const RecordNumber plus = AddPlayer({"Plus", "Al"});
  TournamentRecord record = ReadWorking(plus);
  PlayerRecord(record).setHandicapIndex(-20);  // +2.0
  ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, plus), kOk);
  LiveBoard board;
  ASSERT_EQ(BuildFinalBoard({kSortByNetScore, kThenByNetScore, true}, board), kOk);
  ASSERT_EQ(board.entries.size(), 3u);
  EXPECT_EQ(board.entries[0].player, "Cole, Di");
  EXPECT_EQ(board.entries[0].rank, "1");
  EXPECT_EQ(board.entries[1].player, "Ames, Bo");
  EXPECT_EQ(board.entries[1].rank, "2");
  EXPECT_EQ(board.entries[2].player, "Plus, Al");
  EXPECT_EQ(board.entries[2].rank, "");
  EXPECT_EQ(board.entries[2].net, 0);
  EXPECT_EQ(board.entries[2].handicap, "+2");
}

// The board names the column its order ranks by, so that a phone keeps it
// in sight: the method's own, unless the report is sorted by gross score.
TEST_F(LiveBoardTest, NamesTheColumnThatRanks) {
  struct Case {
    std::uint16_t method;
    ScoreReportOptions orders;
    const char* ranking;
  };
  const Case cases[] = {
      {kScratch, {}, "gross"},
      {kHandicap, {}, "net"},
      {kPeoriaRules, {}, "net"},
      {kCallawayRules, {}, "net"},
      {kStableford, {}, "points"},
      {kStableford, {kSortByGrossScore, kThenByGrossScore}, "gross"},
      {kHandicap, {kSortByFlight, kThenByGrossScore}, "gross"},
      {kStableford, {kSortByGroup, kThenByNetScore}, "points"},
      {kStableford, {kSortByPlayerName, kThenByPlayerName}, "points"},
      {kParBogey, {}, "result"},
  };
  for (const Case& c : cases) {
    HeaderRecord(CurrentTournament().header).setScoringMethod(c.method);
    LiveBoard board;
    ASSERT_EQ(BuildFinalBoard(c.orders, board), kOk);
    EXPECT_EQ(board.ranking, c.ranking) << c.method << " " << c.orders.primarySort;
    EXPECT_EQ(board.columns.back(), BoardColumns(c.method).back());
    const std::string json = BoardJson(board);
    EXPECT_NE(json.find(std::string("\"ranking\":\"") + c.ranking + "\""), std::string::npos);
  }
  EXPECT_EQ(BoardColumns(kScratch), std::vector<std::string>{"gross"});
  EXPECT_EQ(BoardColumns(kHandicap), (std::vector<std::string>{"gross", "handicap", "net"}));
}

TEST_F(LiveBoardTest, KeyChangesWithEveryWriteAndTheHeaderButNotWithAReading) {
  AddPlayer({"Ames", "Bo", kMale, GrossOf(80)});
  const BoardKey before = CurrentBoardKey(CurrentTournament().header);
  std::vector<TournamentRecord> records;
  ASSERT_EQ(ReadWorkingRecords(records), kOk);
  EXPECT_TRUE(CurrentBoardKey(CurrentTournament().header) == before);
  TournamentRecord record = ReadWorking(2);
  PlayerRecord(record).setScores(GrossOf(81));
  ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, 2), kOk);
  EXPECT_FALSE(CurrentBoardKey(CurrentTournament().header) == before);
  const BoardKey written = CurrentBoardKey(CurrentTournament().header);
  HeaderRecord(CurrentTournament().header).setScoringMethod(kScratch);
  EXPECT_FALSE(CurrentBoardKey(CurrentTournament().header) == written);
  // The report's options are a misc write.
  const BoardKey header = CurrentBoardKey(CurrentTournament().header);
  MiscRecord options;
  ASSERT_EQ(WriteMiscRecord(options, kScoreReportOptionsRecord), kOk);
  EXPECT_FALSE(CurrentBoardKey(CurrentTournament().header) == header);
}

TEST_F(LiveBoardTest, EntryCodesAreGivenOnceFromTheAlphabetAndRenewedOnRequest) {
  for (int i = 0; i < 200; ++i) {
    const std::string code = MakeEntryCode();
    ASSERT_TRUE(IsEntryCode(code)) << code;
    EXPECT_EQ(code.find_first_of("0O1IL"), std::string::npos);
  }
  EXPECT_FALSE(IsEntryCode("ABCDEFG"));
  EXPECT_FALSE(IsEntryCode("ABCDEFG0"));
  EXPECT_EQ(TypedEntryCode("abcd-efgh "), "ABCDEFGH");

  AddGroup(1, "Early");
  AddGroup(2, "Late");
  TournamentRecord kept = ReadWorking(3);
  GroupRecord(kept).setEntryCode("ABCDEFGH");
  ASSERT_EQ(FileWrite(App().workingFile, kept.data(), kTournamentRecordSize, 3), kOk);
  ASSERT_EQ(GiveGroupsEntryCodes(), kOk);
  const std::string early = ConstGroupRecord(ReadWorking(2)).entryCode();
  EXPECT_TRUE(IsEntryCode(early));
  EXPECT_EQ(ConstGroupRecord(ReadWorking(3)).entryCode(), "ABCDEFGH");
  // A second start changes nothing; a renewal changes that group only.
  ASSERT_EQ(GiveGroupsEntryCodes(), kOk);
  EXPECT_EQ(ConstGroupRecord(ReadWorking(2)).entryCode(), early);
  ASSERT_EQ(RenewEntryCode(2), kOk);
  EXPECT_EQ(ConstGroupRecord(ReadWorking(2)).entryCode(), early);
  EXPECT_NE(ConstGroupRecord(ReadWorking(3)).entryCode(), "ABCDEFGH");
  EXPECT_TRUE(IsEntryCode(ConstGroupRecord(ReadWorking(3)).entryCode()));
  // The code's bytes lie after the other information and end with a zero.
  EXPECT_EQ(ReadWorking(3).bytes[GroupRecord::kEntryCodeOffset + 8], 0);
}

}  // namespace
}  // namespace vernmark::testing
