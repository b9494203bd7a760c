// The rounds of an event among the saved tournaments (the same event name
// in any letter case, in round order, the open tournament as it is now in
// place of its file), the clashes that refuse them, the form's Event and
// Round fields, and File > New Round's checks, its new file and its
// opening of the new round.
#include <filesystem>

#include "editing/new_round_dialog.h"
#include "records/record_file.h"
#include "support/event_rounds.h"
#include "tournament/current_tournament.h"
#include "tournament/event_catalogue.h"
#include "tournament/event_fields.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/working_file_owner.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

class EventRoundsTest : public TournamentTest {
 protected:
  void SaveRound(int number, const std::string& name, std::uint16_t round,
                 const std::string& event = "Club Championship",
                 const std::vector<RoundPlayer>& players = {{"Ames", "Al", "1", Gross(72)},
                                                            {"Bell", "Bo", "", Gross(75)}}) {
    const TournamentData data = MakeRound(name, kScratch, round, players, event);
    std::vector<TournamentRecord> records{data.header};
    records.insert(records.end(), data.records.begin(), data.records.end());
    WriteRecordFile(Data(TournamentFileName(number)), records);
  }

  static std::vector<std::string> Names(const EventRounds& event) {
    std::vector<std::string> names;
    for (const TournamentData& round : event.rounds) names.push_back(round.name());
    return names;
  }

  // The tournament in VRNTnnnn.DAT becomes the open one, as Load leaves it.
  void Open(int number) { ASSERT_EQ(LoadTournament(Data(TournamentFileName(number))), kOk); }
};

TEST_F(EventRoundsTest, TheRoundsOfAnEventInRoundOrderTheOpenOneAsItIsNow) {
  SaveRound(0, "Championship Day 2", 2, "club championship");
  SaveRound(1, "Spring Medal", 0, "");
  SaveRound(2, "Championship Day 1", 1);
  SaveRound(3, "Winter Cup Day 1", 1, "Winter Cup");
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick" : "record by record");
    SetQuickFormsEnabled(quick);
    EventRounds event;
    std::string refusal;
    ASSERT_EQ(ReadEventRounds("CLUB CHAMPIONSHIP", nullptr, event, refusal), kOk);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(event.name, "Club Championship");
    EXPECT_EQ(Names(event), (std::vector<std::string>{"Championship Day 1", "Championship Day 2"}));
    ASSERT_EQ(event.rounds[1].records.size(), 2u);
    EXPECT_EQ(ConstPlayerRecord(event.rounds[1].records[1]).scores(), Gross(75));
  }
  SetQuickFormsEnabled(true);

  // Day 2 is open with a third player not saved yet: it counts as it is.
  Open(0);
  WriteWorkingRecord(RoundPlayerRecord(3, {"Cole", "Cy", "", Gross(70)}), 4);
  OpenTournament open;
  ASSERT_EQ(TakeOpenTournament(CurrentTournament(), open), kOk);
  EventRounds event;
  std::string refusal;
  ASSERT_EQ(ReadEventRounds("Club Championship", &open, event, refusal), kOk);
  ASSERT_EQ(event.rounds.size(), 2u);
  EXPECT_EQ(event.rounds[1].records.size(), 3u);
  // Its Event typed away, it is no round of the event any more.
  HeaderRecord(open.data.header).setEventName("");
  ASSERT_EQ(ReadEventRounds("Club Championship", &open, event, refusal), kOk);
  EXPECT_EQ(Names(event), (std::vector<std::string>{"Championship Day 1"}));
}

TEST_F(EventRoundsTest, RoundsThatClashAreRefusedNamingBoth) {
  SaveRound(0, "Day 2", 2);
  SaveRound(1, "Day 1", 1);
  SaveRound(2, "Day 2 again", 2);
  EventRounds event;
  std::string refusal;
  ASSERT_EQ(ReadEventRounds("Club Championship", nullptr, event, refusal), kOk);
  EXPECT_EQ(refusal, "Round 2 of \"Club Championship\" is both \"Day 2\" and \"Day 2 again\".");
  EXPECT_TRUE(event.rounds.empty());
  SaveRound(2, "Day 3", 0);
  ASSERT_EQ(ReadEventRounds("Club Championship", nullptr, event, refusal), kOk);
  EXPECT_EQ(
      refusal,
      "The tournament \"Day 3\" of the event \"Club Championship\" has no round number from 1 "
      "to 6.");
  ASSERT_EQ(ReadEventRounds("Nope", nullptr, event, refusal), kOk);
  EXPECT_EQ(refusal, "No tournament is a round of the event \"Nope\".");
}

TEST_F(EventRoundsTest, TheEventAndRoundFieldsOfTheForm) {
  const struct {
    const char* event;
    const char* round;
    const char* complaint;
  } cases[] = {
      {"", "", ""},
      {"Club Championship", " 2 ", ""},
      {"Club Championship", "", "Round must be entered for a round of an event."},
      {"", "3", "Event must be entered for a tournament with a Round."},
      {"Club Championship", "7", "Round must be a number from 1 to 6, or empty."},
      {"Club Championship", "one", "Round must be a number from 1 to 6, or empty."},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXY", "1",
       "Event must be 50 characters or less."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + "/" + c.round);
    EXPECT_EQ(EventFieldsComplaint(std::string(c.event), std::string(c.round),
                                   ConstHeaderRecord(CurrentTournament().header)),
              c.complaint);
  }
  // Kept in the header from the form, without the blanks around the name;
  // Save refuses what the fields cannot hold.
  Type("Day 1", kScratch);
  display_.event = "  Club Championship ";
  display_.round = "1";
  ReadFormIntoHeader();
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).eventName(), "Club Championship");
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).roundNumber(), 1);
  display_.round = "";
  host_.Expect("Save Tournament", "Round must be entered for a round of an event.");
  std::uint16_t isNew = 0;
  EXPECT_EQ(SaveTournament(isNew), kFailed);
  EXPECT_TRUE(DataFiles().empty());
}

// What New Round's dialog chooses in these tests: the offered name, no
// cut, the leaders last.
std::string MakeTheRound(const NewRoundStart& start) {
  NewRoundChoice choice;
  choice.tournamentName = start.offeredName;
  SeededRandomSource random(5);
  NewRound round;
  std::string refusal;
  EXPECT_EQ(BuildNextRound(start.soFar.rounds, choice, random, round, refusal), kOk);
  std::string path;
  if (WriteNewRound(nullptr, round, path) != kOk) return {};
  return path;
}

TEST_F(EventRoundsTest, NewRoundMakesTheNextRoundsFileAndOpensIt) {
  SaveRound(0, "Spring Medal", 0, "");
  SaveRound(1, "Club Championship - Round 1", 1);
  Open(1);
  NewRoundCommand(CurrentTournament(), MakeTheRound);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  const ConstHeaderRecord header(CurrentTournament().header);
  EXPECT_EQ(header.tournamentName(), "Club Championship - Round 2");
  EXPECT_EQ(header.roundNumber(), 2);
  EXPECT_EQ(display_.name, "Club Championship - Round 2");
  TournamentData made;
  ASSERT_EQ(ReadTournamentFile(Data("VRNT0002.DAT"), made), kOk);
  ASSERT_EQ(made.records.size(), 3u);  // two players and the group of the draw
  EXPECT_EQ(ConstPlayerRecord(made.records[0]).scores(), HoleArray{});
  EXPECT_EQ(ConstGroupRecord(made.records[2]).teeTime(), "08:00");
  // No file of the making is left in TEMP but the working file and its owner.
  EXPECT_EQ(ListNames(App().tempDirectory),
            (std::vector<std::string>{"00000000.OWN", "00000000.TMP"}));

  // From round 1 again: round 2 is taken.
  Open(1);
  host_.Expect("New Round",
               "Round 2 of \"Club Championship\" is \"Club Championship - Round 2\" "
               "already.");
  NewRoundCommand(CurrentTournament(), MakeTheRound);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0001.DAT"));
}

TEST_F(EventRoundsTest, NewRoundsRefusals) {
  SaveRound(0, "Spring Medal", 0, "");
  SaveRound(1, "Day 6", 6);
  SaveRound(2, "Day 1", 1);
  const struct {
    int open;
    std::function<void()> change;
    const char* text;
  } cases[] = {
      {0, [] {}, "Enter the Event and the Round of this tournament before making its next round."},
      {1, [] {}, "An event has at most 6 rounds."},
      {2, [this] { WriteWorkingRecord(RoundPlayerRecord(3, {"Cole"}), 4); },
       "Save \"Day 1\" before making its next round."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(c.open);
    c.change();
    host_.Expect("New Round", c.text);
    NewRoundCommand(CurrentTournament(), [](const NewRoundStart&) -> std::string {
      ADD_FAILURE() << "the dialog opened";
      return {};
    });
  }
  // The name of another tournament is refused, and nothing is made.
  Open(2);
  host_.Expect("New Round", "Duplicate tournament name.");
  NewRoundCommand(CurrentTournament(), [](const NewRoundStart& start) {
    NewRoundStart renamed = start;
    renamed.offeredName = "Spring Medal";
    return MakeTheRound(renamed);
  });
  EXPECT_EQ(DataFiles(),
            (std::vector<std::string>{"VRNT0000.DAT", "VRNT0001.DAT", "VRNT0002.DAT"}));
}

}  // namespace
}  // namespace vernmark::testing
