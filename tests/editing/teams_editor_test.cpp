// The Teams dialog's logic: the format's fields and notes, the commands
// that form teams from the groups, the refusals that store nothing, and OK
// writing only the players whose team changed.
#include "editing/teams_editor.h"

#include "editing/editing_fixture.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

// Groups Red (id 2) and Blue (id 1), in that order of the file; Red holds
// Cole, Ames and Dunn, Blue holds Baker; Evans has no group.
class TeamsEditorTest : public EditingTest {
 protected:
  // The groups take records 2 and 3 and the players records 4 to 8. The last argument of
  // AppendPlayer is the group's id, left out for Evans. The editor is opened at the end, because
  // it works with the players it read at that moment.
  void SetUp() override {
    EditingTest::SetUp();
    Append(GroupOf(2, "Red"));
    Append(GroupOf(1, "Blue"));
    AppendPlayer(1, "Cy", "Cole", 0, 2);
    AppendPlayer(2, "Al", "Ames", 0, 2);
    AppendPlayer(3, "Bo", "Baker", 0, 1);
    AppendPlayer(4, "Di", "Dunn", 0, 2);
    AppendPlayer(5, "Ed", "Evans");
    ASSERT_EQ(editor_.Open(), kOk);
  }
  // Reads the teams from the file and not from the editor, in file order: Cole, Ames, Baker, Dunn,
  // Evans. A 0 stands for no team.
  std::vector<std::uint16_t> StoredTeams() {
    std::vector<std::uint16_t> teams;
    for (RecordNumber r = 4; r <= 8; ++r) teams.push_back(ConstPlayerRecord(ReadWorking(r)).team());
    return teams;
  }
  // The returned HeaderRecord works on the current tournament's header itself, so what Ok sets
  // through one of them is seen through the next.
  HeaderRecord Header() { return HeaderRecord(CurrentTournament().header); }

  TeamsEditor editor_;
};

TEST_F(TeamsEditorTest, EachGroupIsATeamOrPairsInNameOrderAndClearTakesThemAll) {
  EXPECT_EQ(editor_.TeamLines(), Lines{});
  EXPECT_EQ(editor_.SummaryText(), "0 teams of 0 players; 5 players in no team");
  ASSERT_TRUE(editor_.EachGroupIsATeam(nullptr));
  // Teams are numbered by the groups' order in the file, so Red comes first despite its higher id.
  // Within a team the players stand by name. Evans has no group and is the one player left over.
  EXPECT_EQ(editor_.TeamLines(), (Lines{"1: Ames / Cole / Dunn", "2: Baker"}));
  EXPECT_EQ(editor_.SummaryText(), "2 teams of 4 players; 1 player in no team");
  ASSERT_TRUE(editor_.PairsInEachGroup(nullptr));
  // The pairs replace the teams formed before. They do not reach across groups: Dunn, third in
  // Red, and Baker, alone in Blue, each form a team of one.
  EXPECT_EQ(editor_.TeamLines(), (Lines{"1: Ames / Cole", "2: Dunn", "3: Baker"}));
  editor_.ClearTeams();
  EXPECT_EQ(editor_.TeamLines(), Lines{});
  // Nothing reaches the file before OK.
  EXPECT_EQ(StoredTeams(), (std::vector<std::uint16_t>{0, 0, 0, 0, 0}));
}

TEST_F(TeamsEditorTest, AGroupOfMoreThanFourIsNoTeamAndChangesNothing) {
  AppendPlayer(6, "Fay", "Fox", 0, 2);
  AppendPlayer(7, "Gil", "Gray", 0, 2);
  // The editor has to read the file again, as it was opened in SetUp before Fox and Gray were
  // added. Red now has five players.
  ASSERT_EQ(editor_.Open(), kOk);
  ASSERT_TRUE(editor_.PairsInEachGroup(nullptr));
  host_.Expect(kTeamsCaption, "Group Red has 5 players. A team has at most 4 players.");
  EXPECT_FALSE(editor_.EachGroupIsATeam(nullptr));
  // The refused command leaves the pairs made just before it, so a group that is too large does
  // not cost the user the teams already formed.
  EXPECT_EQ(editor_.TeamLines(), (Lines{"1: Ames / Cole", "2: Dunn / Fox", "3: Gray", "4: Baker"}));
}

TEST_F(TeamsEditorTest, OkStoresTheFieldsTheFormatUsesAndTheChangedPlayers) {
  ASSERT_TRUE(editor_.PairsInEachGroup(nullptr));
  const Bytes before = WorkingFileBytes();
  struct Refusal {
    TeamsForm form;
    const char* text;
    int focus;
  };
  // The form's fields are format, count and allowance. An empty count is refused, whereas an empty
  // allowance would be accepted. In the third case the count of 9 is passed over, because
  // foursomes do not use it, and the focus goes to the allowance. The limits are tested from
  // outside with 5, 0 and 101.
  for (const Refusal& r : {
           Refusal{{kBestScores, "5", ""},
                   "Best Scores Counted must be a whole number from 1 to 4.",
                   kTeamCountingEdit},
           Refusal{{kBestScores, "", ""},
                   "Best Scores Counted must be a whole number from 1 to 4.",
                   kTeamCountingEdit},
           Refusal{{kFoursomes, "9", "0"},
                   "Team Allowance must be a whole number from 1 to 100, or empty for the "
                   "recommended one.",
                   kTeamAllowanceEdit},
           Refusal{{kBestScores, "2", "101"},
                   "Team Allowance must be a whole number from 1 to 100, or empty for the "
                   "recommended one.",
                   kTeamAllowanceEdit},
       }) {
    host_.Expect(kTeamsCaption, r.text);
    EXPECT_EQ(editor_.Ok(nullptr, r.form, Header()), OkKeepsOpen(r.focus)) << r.text;
    // The header and the file are compared after each refusal, so a check that failed after part
    // of the form had been stored would be noticed.
    EXPECT_EQ(Header().teamFormat(), 0);
    EXPECT_EQ(WorkingFileBytes(), before);
  }
  // A field the format does not use is not checked, and stored as 0.
  ASSERT_EQ(editor_.Ok(nullptr, {kScramble, "x", "y"}, Header()), OkEndsDialog());
  EXPECT_EQ(Header().teamFormat(), kScramble);
  EXPECT_EQ(Header().teamCountingScores(), 0);
  EXPECT_EQ(Header().teamAllowance(), 0);
  // The pairs were Ames and Cole as 1, Dunn as 2 and Baker as 3. Read in file order, that gives 1,
  // 1, 3, 2 and 0.
  EXPECT_EQ(StoredTeams(), (std::vector<std::uint16_t>{1, 1, 3, 2, 0}));
  // An allowance of one blank counts as empty and is stored as 0, which stands for the recommended
  // allowance.
  ASSERT_EQ(editor_.Ok(nullptr, {kBestScores, "2", " "}, Header()), OkEndsDialog());
  EXPECT_EQ(Header().teamCountingScores(), 2);
  EXPECT_EQ(Header().teamAllowance(), 0);
  ASSERT_EQ(editor_.Ok(nullptr, {kFoursomes, "", "45"}, Header()), OkEndsDialog());
  EXPECT_EQ(Header().teamAllowance(), 45);
  const TeamsForm shown = editor_.Form(ConstHeaderRecord(CurrentTournament().header));
  EXPECT_EQ(shown.format, kFoursomes);
  // The count is not used by foursomes and was stored as 0. The form shows 1 for it, so the field
  // holds a valid value if the user turns to best scores.
  EXPECT_EQ(shown.counting, "1");
  EXPECT_EQ(shown.allowance, "45");
}

TEST_F(TeamsEditorTest, TheNoteNamesTheRecommendedAllowanceOrTheShares) {
  EXPECT_EQ(TeamFormatEntries(),
            (Lines{"Individual play", "Best scores", "Foursomes", "Greensomes", "Scramble"}));
  // For best scores the note depends on the count: 1 has two percentages by team size, 2 and 3
  // have one. The 80 typed in the third of those cases does not alter the note.
  const struct {
    TeamsForm form;
    const char* note;
  } cases[] = {
      {{kIndividualPlay, "1", ""}, ""},
      {{kBestScores, "1", ""}, "Empty: the recommended 85 % for teams of 2, 75 % for larger teams"},
      {{kBestScores, "2", ""}, "Empty: the recommended 85 %"},
      {{kBestScores, "3", "80"}, "Empty: the recommended 100 %"},
      {{kFoursomes, "1", ""}, "Empty: the recommended 50 %"},
      {{kGreensomes, "1", ""}, "60 % and 40 % of the Course Handicaps, the lowest first"},
      {{kScramble, "1", ""},
       "25 %, 20 %, 15 % and 10 % for 4; 30 %, 20 % and 10 % for 3; 35 % and 15 % for 2 of the "
       "Course Handicaps, the lowest first"},
  };
  for (const auto& c : cases) EXPECT_EQ(TeamAllowanceNote(c.form), c.note) << c.note;
  EXPECT_EQ(FieldsInUse(kBestScores).counting, true);
  EXPECT_EQ(FieldsInUse(kFoursomes).counting, false);
  EXPECT_EQ(FieldsInUse(kFoursomes).allowance, true);
  // Greensomes work with fixed shares per player, so there is no allowance to enter. This agrees
  // with their note, which names the shares and does not speak of an empty field.
  EXPECT_EQ(FieldsInUse(kGreensomes).allowance, false);
}

// OK writes the same working file in both record forms, also from a
// working file an earlier failure left closed.
TEST_F(TeamsEditorTest, OkWritesTheSameFileInBothRecordForms) {
  // These starting bytes are put back before each of the four passes, so the passes differ only in
  // the record form and in whether the file is open.
  const Bytes field = WorkingFileBytes();
  std::vector<Bytes> written;
  for (const bool quick : {false, true}) {
    for (const bool closedFirst : {false, true}) {
      ASSERT_EQ(FileClose(App().workingFile), kOk);
      WriteAllBytes(App().workingFileName, field);
      if (!closedFirst) {
        ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
      }
      SetQuickFormsEnabled(quick);
      // A new editor is needed in each pass, because editor_ has been open since SetUp. In the
      // closed passes Open has to open the working file itself.
      TeamsEditor editor;
      ASSERT_EQ(editor.Open(), kOk);
      ASSERT_TRUE(editor.PairsInEachGroup(nullptr));
      EXPECT_EQ(editor.Ok(nullptr, {kBestScores, "1", ""}, Header()), OkEndsDialog());
      // The setting outlasts the editor, so it is switched back on before the next pass or test.
      SetQuickFormsEnabled(true);
      written.push_back(WorkingFileBytes());
    }
  }
  for (const Bytes& bytes : written) EXPECT_EQ(bytes, written.front());
  // Four files that are equal because nothing was written would pass the loop above, so the result
  // must also differ from the start.
  EXPECT_NE(written.front(), field);
}

}  // namespace
}  // namespace vernmark::testing
