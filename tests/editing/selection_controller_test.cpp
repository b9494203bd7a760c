#include "editing/selection_controller.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editing/editing_fixture.h"
#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "scoring/score_entry_editor.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Entries = std::vector<std::string>;

// The flight editor with a name typed and OK pressed.
ScriptedEditors::Step TypeFlight(std::string name) {
  return [name](std::uint16_t, TournamentRecord& record) {
    return TextRecordEditorOk(kFlightEditor, nullptr, {name, ""}, record).endDialog
               ? kEditorOk
               : kEditorCancelled;
  };
}

ScriptedEditors::Step TypeGroup(std::string name) {
  return [name](std::uint16_t, TournamentRecord& record) {
    return TextRecordEditorOk(kGroupEditor, nullptr, {name, "", "", ""}, record).endDialog
               ? kEditorOk
               : kEditorCancelled;
  };
}

// The player editor opened on its lists, names typed and OK pressed.
ScriptedEditors::Step TypePlayer(std::string first, std::string last) {
  return [first, last](std::uint16_t ordinal, TournamentRecord& record) {
    FakeList flights;
    FakeList groups;
    PlayerForm form =
        OpenPlayerEditor(ordinal, record, CurrentTournament().remembered, flights, groups);
    form.firstName = first;
    form.lastName = last;
    return PlayerEditorOk(nullptr, ordinal, form, flights, groups, record,
                          CurrentTournament().remembered)
                   .endDialog
               ? kEditorOk
               : kEditorCancelled;
  };
}

class SelectionControllerTest : public EditingTest {
 protected:
  SelectionController& Open(SelectionMode mode) {
    dialog_.emplace(mode, nullptr, list_, editors_, CurrentTournament().header);
    dialog_->Open();
    return *dialog_;
  }

  FakeList list_;
  ScriptedEditors editors_;
  std::optional<SelectionController> dialog_;
};

TEST_F(SelectionControllerTest, OpeningShowsTheModesTextsAndListsOnlyItsKind) {
  AppendPlayer(1, "Ann", "Cole");
  Append(FlightOf(1, "Red"));
  AppendPlayer(2, "", "Baker");
  Append(GroupOf(1, "Early"));

  Open(kSelectPlayers);
  EXPECT_EQ(list_.entries, (Entries{"Cole, Ann", "Baker"}));
  EXPECT_EQ(list_.selected, 0) << "the first entry is chosen, so that Enter opens it";
  EXPECT_EQ(list_.caption, "Edit Players");
  EXPECT_EQ(list_.texts, (std::map<int, std::string>{{kSelectionLabel, "&Select player to edit."},
                                                     {kSelectionEditButton, "&Edit Player"},
                                                     {kSelectionNewButton, "&New Player"},
                                                     {kSelectionDeleteButton, "&Delete Player"}}));

  list_ = FakeList{};
  Open(kSelectFlights).Help();
  EXPECT_EQ(list_.entries, (Entries{"Red"}));
  EXPECT_EQ(list_.selected, 0);
  EXPECT_EQ(list_.caption, "Edit Flights");
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests()[0].command, HelpCommand::kContext);
  EXPECT_EQ(host_.helpRequests()[0].context, 1014u);

  list_ = FakeList{};
  Open(kSelectPlayerScores);  // its template carries its own texts
  EXPECT_EQ(list_.entries, (Entries{"Cole, Ann", "Baker"}));
  EXPECT_EQ(list_.selected, 0);
  EXPECT_EQ(list_.caption, "");
  EXPECT_TRUE(list_.texts.empty());
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(SelectionControllerTest, AWorkingFileLeftClosedByAFailureIsOpenedForTheList) {
  Append(FlightOf(1, "Red"));
  ASSERT_EQ(FileClose(App().workingFile), kOk);  // as after a reopening that failed
  Open(kSelectFlights);
  EXPECT_EQ(list_.entries, (Entries{"Red"}));
  EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(SelectionControllerTest, NewFlightsAreListedAndStoredInNameOrderAfterEachStep) {
  SelectionController& flights = Open(kSelectFlights);
  editors_.Then(EditorDialog::kEditFlightDialog, TypeFlight("Red"));
  flights.New();
  EXPECT_EQ(list_.entries, (Entries{"Red"}));

  // A group between the flights: the flights sort within their own places.
  FakeList groupList;
  SelectionController groups(kSelectGroups, nullptr, groupList, editors_,
                             CurrentTournament().header);
  groups.Open();
  editors_.Then(EditorDialog::kEditGroupDialog, TypeGroup("Early"));
  groups.New();

  editors_.Then(EditorDialog::kEditFlightDialog, TypeFlight("Blue"));
  flights.New();
  EXPECT_EQ(list_.entries, (Entries{"Blue", "Red"}));
  editors_.Then(EditorDialog::kEditFlightDialog, TypeFlight("Green"));
  flights.New();
  EXPECT_EQ(list_.entries, (Entries{"Blue", "Green", "Red"}));
  EXPECT_EQ(list_.selected, kNoSelection);

  EXPECT_EQ(Layout(), (Entries{"2:Blue", "4:Early", "2:Green", "2:Red"}));
  EXPECT_EQ(ConstFlightRecord(ReadWorking(2)).id(), 2);  // Blue was the second flight
  EXPECT_EQ(ConstFlightRecord(ReadWorking(5)).id(), 1);  // Red the first
  EXPECT_TRUE(HasTournamentSignature(ReadWorking(2)));
  EXPECT_EQ(flights.Result(), 1);
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(SelectionControllerTest, EditingAnEntryRewritesItInPlaceAndSortsItIn) {
  Append(FlightOf(1, "Blue"));
  Append(FlightOf(2, "Green"));
  SelectionController& flights = Open(kSelectFlights);
  list_.Select(0);
  editors_.Then(EditorDialog::kEditFlightDialog,
                [](std::uint16_t ordinal, TournamentRecord& record) {
                  EXPECT_EQ(ordinal, 1);
                  EXPECT_EQ(LoadTextRecordForm(kFlightEditor, record)[kNameField], "Blue");
                  return TextRecordEditorOk(kFlightEditor, nullptr, {"White", ""}, record).endDialog
                             ? kEditorOk
                             : kEditorCancelled;
                });
  flights.Edit();
  EXPECT_EQ(list_.entries, (Entries{"Green", "White"}));
  EXPECT_EQ(list_.SelectedEntry(), "Green");  // the same line, now another flight
  EXPECT_EQ(Layout(), (Entries{"2:Green", "2:White"}));
  EXPECT_EQ(ConstFlightRecord(ReadWorking(3)).id(), 1);  // an edit keeps the id
  EXPECT_EQ(flights.Result(), 1);
}

TEST_F(SelectionControllerTest, TheSelectionStaysAtTheSameLineWhenANewPlayerSortsInFirst) {
  AppendPlayer(1, "Bo", "Brown");
  AppendPlayer(2, "Jo", "Jones");
  AppendPlayer(3, "Sy", "Smith");
  SelectionController& players = Open(kSelectPlayers);
  list_.Select(1);
  editors_.Then(EditorDialog::kEditPlayerDialog, TypePlayer("Al", "Adams"));
  players.New();
  EXPECT_EQ(list_.entries, (Entries{"Adams, Al", "Brown, Bo", "Jones, Jo", "Smith, Sy"}));
  EXPECT_EQ(list_.selected, 1);
  EXPECT_EQ(list_.SelectedEntry(), "Brown, Bo");
  EXPECT_EQ(players.itemCount(), 4);
}

TEST_F(SelectionControllerTest,
       DeletingTheLastOfThreeSelectsTheNewLastAndTheOnlyOneSelectsNothing) {
  AppendPlayer(1, "Al", "Adams");
  AppendPlayer(2, "Bo", "Brown");
  AppendPlayer(3, "Ann", "Cole");
  SelectionController& players = Open(kSelectPlayers);
  list_.Select(2);
  host_.Expect("Edit Players", "Delete all information for player Ann Cole?", kIdNo);
  players.Delete();
  EXPECT_EQ(list_.entries.size(), 3u);
  EXPECT_EQ(players.Result(), 0);

  host_.Expect("Edit Players", "Delete all information for player Ann Cole?", kIdYes);
  players.Delete();
  EXPECT_EQ(list_.entries, (Entries{"Adams, Al", "Brown, Bo"}));
  EXPECT_EQ(list_.selected, 1);
  EXPECT_EQ(Layout(), (Entries{"3:Adams, Al", "3:Brown, Bo"}));
  EXPECT_EQ(players.Result(), 1);
  EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconQuestion | kBoxYesNo});

  Append(GroupOf(1, "Early"));
  FakeList groupList;
  SelectionController groups(kSelectGroups, nullptr, groupList, editors_,
                             CurrentTournament().header);
  groups.Open();
  groupList.Select(0);
  host_.Expect("Edit Groups", "Delete group Early from this tournament?", kIdYes);
  groups.Delete();
  EXPECT_TRUE(groupList.entries.empty());
  EXPECT_EQ(groupList.selected, kNoSelection);
  EXPECT_EQ(groups.itemCount(), 0);
  EXPECT_EQ(Layout(), (Entries{"3:Adams, Al", "3:Brown, Bo"}));
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(SelectionControllerTest, CancelInANewEditorWritesNothingAndLeavesTheResultAt0) {
  AppendPlayer(1, "Bo", "Brown");
  const Bytes before = WorkingFileBytes();
  SelectionController& players = Open(kSelectPlayers);
  list_.Select(0);
  editors_.Then(EditorDialog::kEditPlayerDialog, Cancelled);
  players.New();
  // A refused OK leaves kind and signature in the editor's record; Cancel
  // after it must still write nothing.
  editors_.Then(
      EditorDialog::kEditPlayerDialog, [this](std::uint16_t ordinal, TournamentRecord& record) {
        host_.Expect("Edit Players", "Player First and/or Last Name must be entered.");
        FakeList flights, groups;
        const PlayerForm form =
            OpenPlayerEditor(ordinal, record, CurrentTournament().remembered, flights, groups);
        EXPECT_FALSE(PlayerEditorOk(nullptr, ordinal, form, flights, groups, record,
                                    CurrentTournament().remembered)
                         .endDialog);
        return kEditorCancelled;
      });
  players.New();
  EXPECT_EQ(WorkingFileBytes(), before);
  EXPECT_EQ(list_.entries, (Entries{"Brown, Bo"}));
  EXPECT_EQ(list_.selected, 0);
  EXPECT_EQ(players.Result(), 0);
  EXPECT_TRUE(editors_.done());
}

TEST_F(SelectionControllerTest, EditOrDeleteWithNothingSelectedShowsTheModesMessage) {
  struct Case {
    SelectionMode mode;
    char kind;
    const char* caption;
    const char* editEmpty;
    const char* editNotEmpty;
    const char* deleteText;  // nullptr: the mode has no Delete
  };
  const Case cases[] = {
      {kSelectPlayers, kPlayerKind, "Edit Players",
       "No players have been defined.  Use the New Player button to enter the name, handicap, "
       "etc. of each player in the tournament.",
       "Select a player to edit from the list; or use the New Player button to enter the name, "
       "handicap, etc. for another player.",
       "Select a player to be deleted from the list."},
      {kSelectPlayerScores, kPlayerKind, "Edit Scores",  // its own dialog's caption
       "No players have been entered. Use the Edit Players button to enter the name, handicap, "
       "etc. of each player in the tournament.",
       "Select a player from the list whose scores you wish to update.", nullptr},
      {kSelectFlights, kFlightKind, "Edit Flights",
       "No flights have been defined. Use the New Flight button to identify the flights in your "
       "tournament.",
       "Select a flight from the list to update; or use the New Flight button to identify "
       "another flight.",
       "Select a flight to be deleted from the list."},
      {kSelectGroups, kGroupKind, "Edit Groups",
       "No groups have been defined. Use the New Group button to identify the groups of golfers "
       "in your tournament.",
       "Select a group from the list to update; or use the New Group button to identify another "
       "group of golfers in your tournament.",
       "Select a group to be deleted from the list."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileClearContents(App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    list_ = FakeList{};
    SelectionController& dialog = Open(c.mode);
    host_.Expect(c.caption, c.editEmpty);
    dialog.Edit();
    if (c.deleteText != nullptr) {
      host_.Expect(c.caption, c.deleteText);
      dialog.Delete();
    }
    if (c.kind == kPlayerKind) {
      AppendPlayer(1, "Al", "Adams");
    } else {
      Append(c.kind == kFlightKind ? FlightOf(1, "One") : GroupOf(1, "One"));
    }
    list_ = FakeList{};
    SelectionController& filled = Open(c.mode);
    EXPECT_EQ(list_.selected, 0);
    list_.Select(kNoSelection);  // as typing that no entry begins with leaves it
    host_.Expect(c.caption, c.editNotEmpty);
    filled.Edit();
    EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconStop | kBoxOk});
    EXPECT_EQ(filled.Result(), 0);
  }
}

TEST_F(SelectionControllerTest, ARefillThatFailsAfterAWriteStillTellsTheMainWindowToRecount) {
  SelectionController& flights = Open(kSelectFlights);
  list_.refuseAfter = 0;
  editors_.Then(EditorDialog::kEditFlightDialog, TypeFlight("Red"));
  flights.New();
  EXPECT_EQ(Layout(), (Entries{"2:Red"}));
  EXPECT_EQ(flights.itemCount(), 0);  // the failed fill keeps the count it had
  EXPECT_EQ(flights.Result(), 1);
  EXPECT_EQ(host_.waitDepth(), 0);
}

// Score mode: the score editor on the chosen player; typing goes into the
// player's record, only OK reaches the file, and the result never asks for a
// recount.
class ScoreModeTest : public SelectionControllerTest {
 protected:
  void SetUp() override {
    SelectionControllerTest::SetUp();
    HeaderRecord(CurrentTournament().header).setScoringMethod(kScratch);
    AppendPlayer(1, "Al", "Adams");
    AppendPlayer(2, "Bo", "Brown");
  }
  static HoleArray Scores(const TournamentRecord& record) {
    return ConstPlayerRecord(record).scores();
  }
};

TEST_F(ScoreModeTest, CancelKeepsTheFilesScoresAndOkWritesThem) {
  SelectionController& scores = Open(kSelectPlayerScores);
  list_.Select(1);
  const Bytes before = WorkingFileBytes();
  editors_.Then(EditorDialog::kEditPlayerScoresDialog, [](std::uint16_t, TournamentRecord& record) {
    ScoreEntryEditor entry(ConstHeaderRecord(CurrentTournament().header), record);
    EXPECT_EQ(entry.Form().playerName, "Bo Brown");
    EXPECT_EQ(entry.FieldChanged(kHole1Field, "5"), "     Player Score: 5");
    return kEditorCancelled;
  });
  scores.Edit();
  EXPECT_EQ(WorkingFileBytes(), before);

  editors_.Then(EditorDialog::kEditPlayerScoresDialog, [](std::uint16_t, TournamentRecord& record) {
    ScoreEntryEditor entry(ConstHeaderRecord(CurrentTournament().header), record);
    HoleTexts fields = entry.Form().scores;
    fields[0] = "5";
    fields[17] = "4";
    entry.StoreFields(fields);
    return kEditorOk;
  });
  scores.Edit();
  HoleArray expected{};
  expected[0] = 5;
  expected[17] = 4;
  EXPECT_EQ(Scores(ReadWorking(3)), expected);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(3)).id(), 2);
  EXPECT_EQ(Scores(ReadWorking(2)), HoleArray{});
  EXPECT_EQ(scores.Result(), 0);
  EXPECT_EQ(list_.selected, 1);
}

// A one-ball team's strokes go on the card of its player with the lowest
// id: the scores of its other player open that card, say so and show the
// team's handicap (typed 10 and 20: 15 at the foursomes' 50 %); under
// best scores each player keeps his own card.
TEST_F(ScoreModeTest, AnotherPlayerOfAOneBallTeamEntersTheTeamsCard) {
  HeaderRecord(CurrentTournament().header).setScoringMethod(kHandicap);
  HeaderRecord(CurrentTournament().header).setTeamFormat(kFoursomes);
  for (const RecordNumber r : {2, 3}) {
    TournamentRecord record = ReadWorking(r);
    PlayerRecord(record).setTeam(7);
    PlayerRecord(record).setHandicap(static_cast<std::uint16_t>(10 * (r - 1)));
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
  }
  SelectionController& scores = Open(kSelectPlayerScores);
  list_.Select(1);
  editors_.Then(EditorDialog::kEditPlayerScoresDialog, [](std::uint16_t, TournamentRecord& record) {
    ScoreEntryEditor entry(ConstHeaderRecord(CurrentTournament().header), record);
    const ScoreEntryForm form = entry.Form();
    EXPECT_EQ(form.playerName, "Al Adams - the team's card of Adams / Brown");
    EXPECT_EQ(entry.FieldChanged(kHole1Field, "25"), "     Gross: 25     Handicap: 15     Net: 10");
    HoleTexts fields = form.scores;
    fields[0] = "5";
    entry.StoreFields(fields);
    return kEditorOk;
  });
  scores.Edit();
  EXPECT_EQ(Scores(ReadWorking(2))[0], 5);
  EXPECT_EQ(Scores(ReadWorking(3)), HoleArray{});

  HeaderRecord(CurrentTournament().header).setTeamFormat(kBestScores);
  editors_.Then(EditorDialog::kEditPlayerScoresDialog, [](std::uint16_t, TournamentRecord& record) {
    EXPECT_EQ(
        ScoreEntryEditor(ConstHeaderRecord(CurrentTournament().header), record).Form().playerName,
        "Bo Brown");
    return kEditorCancelled;
  });
  scores.Edit();
}

// Over the front nine the team's card counts the nine's holes and par
// alone: a stroke on hole 10 changes nothing.
TEST_F(ScoreModeTest, AOneBallTeamsCardOverANineCountsTheNineAlone) {
  HeaderRecord(CurrentTournament().header).setScoringMethod(kHandicap);
  HeaderRecord(CurrentTournament().header).setTeamFormat(kFoursomes);
  HeaderRecord(CurrentTournament().header).setHolesPlayed(kPlayedFrontNine);
  HoleArray fours{};
  fours.fill(4);
  HeaderRecord(CurrentTournament().header).setPar(fours);
  for (const RecordNumber r : {2, 3}) {
    TournamentRecord record = ReadWorking(r);
    PlayerRecord(record).setTeam(7);
    PlayerRecord(record).setHandicap(static_cast<std::uint16_t>(2 * (r - 1)));
    WriteWorkingRecord(record, r);
  }
  SelectionController& scores = Open(kSelectPlayerScores);
  list_.Select(1);
  editors_.Then(EditorDialog::kEditPlayerScoresDialog, [](std::uint16_t, TournamentRecord& record) {
    ScoreEntryEditor entry(ConstHeaderRecord(CurrentTournament().header), record);
    const std::string line = "Par: 36     Gross: 5     Handicap: 3     Net: 2";
    EXPECT_EQ(entry.FieldChanged(kHole1Field, "5"), line);
    EXPECT_EQ(entry.FieldChanged(kHole1Field + 9, "6"), line);
    return kEditorCancelled;
  });
  scores.Edit();
}

}  // namespace
}  // namespace vernmark::testing
