// Live results in team play: the board's entries are the teams (with
// "team" and "players") when a team format is played, the players again
// when the teams cannot be played, and a phone enters a one-ball team's
// strokes on the team's card.
#include <gtest/gtest.h>

#include "live/live_board.h"
#include "live/phone_score.h"
#include "reports/report_fixture.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// Scratch, groups Early (code AAAABBBB) and Late; Ames (id 1) and Brown
// (id 2) are team 4 in Early, Cole (id 3) and Dunn (id 4) team 5 in Late.
class TeamLiveTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SetHeader("Pairs Cup", kScratch);
    AddGroup(1, "Early");
    AddGroup(2, "Late");
    TournamentRecord early = ReadWorking(2);
    GroupRecord(early).setEntryCode("AAAABBBB");
    ASSERT_EQ(FileWrite(App().workingFile, early.data(), kTournamentRecordSize, 2), kOk);
    InTeam(AddPlayer({"Ames", "Al", kMale, GrossOf(80), 0, 1}), 4);
    InTeam(AddPlayer({"Brown", "Bo", kMale, GrossOf(75), 0, 1}), 4);
    InTeam(AddPlayer({"Cole", "Cy", kMale, GrossOf(72), 0, 2}), 5);
    InTeam(AddPlayer({"Dunn", "Di", kMale, Holes({4, 4}), 0, 2}), 5);
  }
  void InTeam(RecordNumber n, std::uint16_t team) {
    TournamentRecord record = ReadWorking(n);
    PlayerRecord(record).setTeam(team);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  }
  void Play(std::uint16_t format) {
    HeaderRecord(CurrentTournament().header).setTeamFormat(format);
  }
};

TEST_F(TeamLiveTest, TheBoardShowsTheTeamsWhenTheirFormatCanBePlayed) {
  Play(kBestScores);
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  ASSERT_TRUE(board.teams);
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].player, "Cole / Dunn");
  EXPECT_EQ(board.entries[0].team, "Cole / Dunn");
  EXPECT_EQ(board.entries[0].players, (std::vector<std::string>{"Cole, Cy", "Dunn, Di"}));
  EXPECT_EQ(board.entries[0].rank, "1");
  EXPECT_EQ(board.entries[0].thru, 17);  // Cole's 72 leaves hole 18 unscored
  EXPECT_EQ(board.entries[1].team, "Ames / Brown");
  const std::string json = BoardJson(board);
  EXPECT_NE(json.find("\"team\":\"Cole / Dunn\",\"players\":[\"Cole, Cy\",\"Dunn, Di\"]}"),
            std::string::npos)
      << json;
  EXPECT_NE(BoardHtmlPage(board).find("<th>TEAM</th>"), std::string::npos);

  // A team the format cannot play (foursomes of three) leaves the players'
  // board as it always was, without the team fields.
  Play(kFoursomes);
  InTeam(6, 4);
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  EXPECT_FALSE(board.teams);
  EXPECT_EQ(board.entries.size(), 4u);
  EXPECT_EQ(BoardJson(board).find("\"team\""), std::string::npos);
}

// A one-ball team whose card is disqualified shows DQ in the rank's place
// after the ranked teams (Cole / Dunn's 72 would lead); over the front nine
// the thru counts the nine's holes alone.
TEST_F(TeamLiveTest, ATeamOutShowsItsStatusAndTheThruOfANineItsHoles) {
  Play(kFoursomes);
  HeaderRecord(CurrentTournament().header).setHolesPlayed(kPlayedFrontNine);
  TournamentRecord cole = ReadWorking(6);
  PlayerRecord(cole).setStatus(kDisqualified);
  ASSERT_EQ(FileWrite(App().workingFile, cole.data(), kTournamentRecordSize, 6), kOk);
  LiveBoard board;
  ASSERT_EQ(BuildLiveBoard(CurrentTournament().header, board), kOk);
  ASSERT_TRUE(board.teams);
  ASSERT_EQ(board.entries.size(), 2u);
  EXPECT_EQ(board.entries[0].team, "Ames / Brown");
  EXPECT_EQ(board.entries[0].rank, "1");
  EXPECT_EQ(board.entries[0].thru, 9);
  EXPECT_EQ(board.entries[1].team, "Cole / Dunn");
  EXPECT_EQ(board.entries[1].rank, "DQ");
}

TEST_F(TeamLiveTest, APhoneEntersAOneBallTeamOnItsCard) {
  Play(kFoursomes);
  GroupCard card;
  ASSERT_EQ(FindGroupCard(ConstHeaderRecord(CurrentTournament().header), "AAAABBBB", card),
            PhoneScoreOutcome::kStored);
  ASSERT_EQ(card.players.size(), 1u);
  EXPECT_EQ(card.players[0].id, 1);
  EXPECT_EQ(card.players[0].name, "Ames / Brown");
  // Brown's score goes on the team's card, Ames's; Cole's team plays in
  // another group.
  EXPECT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"AAAABBBB", 2, 1, 3}),
            PhoneScoreOutcome::kStored);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(4)).scores()[0], 3);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(5)).scores()[0], 4);
  EXPECT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"AAAABBBB", 3, 1, 3}),
            PhoneScoreOutcome::kNotInGroup);

  // Under best scores each player keeps his own card.
  Play(kBestScores);
  ASSERT_EQ(FindGroupCard(ConstHeaderRecord(CurrentTournament().header), "AAAABBBB", card),
            PhoneScoreOutcome::kStored);
  EXPECT_EQ(card.players.size(), 2u);
  EXPECT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"AAAABBBB", 2, 1, 5}),
            PhoneScoreOutcome::kStored);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(5)).scores()[0], 5);
}

}  // namespace
}  // namespace vernmark::testing
