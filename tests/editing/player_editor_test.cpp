/*
 * Runs the player editor's open and OK steps without a dialog. OpenEditor reads a record into
 * player_ and lets OpenPlayerEditor turn it into a form and two filled lists; a test then changes
 * the form or the selections, and PressOk hands everything to PlayerEditorOk. The lists and
 * player_ carry state between the two steps, so OK has to follow an open. OK changes player_ in
 * memory and not the working file, which is why a reopened record shows its old values again.
 * Refusals are checked by the message announced to host_, the control that gets the focus and the
 * unchanged buffer.
 */
#include "editing/player_editor.h"

#include <optional>
#include <string>

#include "editing/editing_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// The editor as the chooser opens it: the record read for the ordinal,
// the lists filled, the form shown.
class PlayerEditorTest : public EditingTest {
 protected:
  // Ordinal 0 opens a new player, 1 the first stored one. Both lists are replaced first, so that
  // no entry or selection of an earlier opening remains. A failed lookup is recorded but does not
  // stop the test, since a function that returns a value cannot use the ASSERT macros.
  PlayerForm OpenEditor(std::uint16_t ordinal) {
    flights_ = FakeList{};
    groups_ = FakeList{};
    RecordNumber where = 0;
    EXPECT_EQ(FindNthRecord(kPlayerKind, ordinal, where, player_), kOk);
    return OpenPlayerEditor(ordinal, player_, CurrentTournament().remembered, flights_, groups_);
  }
  // Passes the same lists and buffer that OpenEditor filled. The remembered choice is the
  // tournament's own, so an accepted new player can change what the next opening selects.
  OkOutcome PressOk(std::uint16_t ordinal, const PlayerForm& form) {
    return PlayerEditorOk(nullptr, ordinal, form, flights_, groups_, player_,
                          CurrentTournament().remembered);
  }
  ConstPlayerRecord Buffer() const { return ConstPlayerRecord(player_); }

  FakeList flights_;
  FakeList groups_;
  TournamentRecord player_;  // the record the editor works on
};

TEST_F(PlayerEditorTest, NamesAreCheckedForLengthThenForPresenceInThatOrder) {
  const std::string fifty(50, 'n');
  const std::string fiftyOne(51, 'n');
  const std::string firstTooLong = "Player First Name must be 50 characters or less.";
  const std::string lastTooLong = "Player Last Name must be 50 characters or less.";
  const std::string noName = "Player First and/or Last Name must be entered.";
  struct Case {
    std::string first, last;
    std::string complaint;  // empty: accepted
    int focus;
  };
  // 50 characters are the longest accepted name and 51 the shortest refused one. With both names
  // too long the first name is reported, which fixes the order of the checks. An empty first name
  // beside a long last name draws the length message, because presence is looked at last and one
  // name is enough.
  const Case cases[] = {
      {fifty, fifty, "", kKeepFocus},
      {"", "Cole", "", kKeepFocus},
      {"Ann", "", "", kKeepFocus},
      {fiftyOne, "Cole", firstTooLong, kPlayerFirstNameEdit},
      {"Ann", fiftyOne, lastTooLong, kPlayerLastNameEdit},
      {fiftyOne, fiftyOne, firstTooLong, kPlayerFirstNameEdit},
      {"", fiftyOne, lastTooLong, kPlayerLastNameEdit},
      {"", "", noName, kPlayerFirstNameEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.size());
    SCOPED_TRACE(c.last.size());
    PlayerForm form = OpenEditor(0);
    form.firstName = c.first;
    form.lastName = c.last;
    // The message has to be announced before PressOk, as the box appears during that call.
    if (!c.complaint.empty()) host_.Expect("Edit Players", c.complaint);
    const OkOutcome outcome = PressOk(0, form);
    EXPECT_EQ(outcome.endDialog, c.complaint.empty());
    EXPECT_EQ(outcome.focusControl, c.focus);
    if (c.complaint.empty()) {
      EXPECT_EQ(Buffer().firstName(), c.first);
      EXPECT_EQ(Buffer().lastName(), c.last);
      // A new player has no stored record to take these from, so the buffer must have its kind and
      // signature by the time OK returns.
      EXPECT_EQ(Buffer().kind(), kPlayerKind);
      EXPECT_TRUE(HasTournamentSignature(player_));
    } else {
      EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconStop | kBoxOk});
    }
  }
}

TEST_F(PlayerEditorTest, AHandicapThatIsNoWholeNumberUpTo65535IsRefusedAndNothingIsStored) {
  const std::string refused = "Player Handicap must be a whole number from 0 to 65535.";
  struct Case {
    const char* typed;
    bool accepted;
    std::uint16_t stored;  // the old 9 after a refusal
    const char* shownAgain;
  };
  // Blanks around the number are dropped, and an empty field stores 0 and is shown empty again.
  // 65535 is the largest value the 16-bit field holds; 70000 cut to 16 bits would become 4464, so
  // it has to be refused before it is stored.
  const Case cases[] = {
      {"18", true, 18, "18"},          {"", true, 0, ""},       {" 7 ", true, 7, "7"},
      {"65535", true, 65535, "65535"}, {"12.4", false, 9, "9"}, {"abc", false, 9, "9"},
      {"70000", false, 9, "9"},        {"-3", false, 9, "9"},
  };
  // The old handicap is 9 and not 0, so that a kept value can be told from a cleared one. The
  // first name is left empty to show whether the other fields were stored.
  Append(PlayerOf({.last = "Cole", .gender = 0, .handicap = 9, .id = 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PlayerForm form = OpenEditor(1);
    form.firstName = "Ann";
    form.handicap = c.typed;
    if (!c.accepted) host_.Expect("Edit Players", refused);
    const OkOutcome outcome = PressOk(1, form);
    EXPECT_EQ(outcome, c.accepted ? OkEndsDialog() : OkKeepsOpen(kPlayerHandicapEdit));
    EXPECT_EQ(Buffer().handicap(), c.stored);
    // "Ann" is valid by itself, yet it must not reach the buffer when the handicap is refused: the
    // whole form is checked before anything is stored.
    EXPECT_EQ(Buffer().firstName(), c.accepted ? "Ann" : "");
    // Opens the editor on the buffer, not on the file, to see how the stored value is written out:
    // " 7 " comes back as "7".
    EXPECT_EQ(
        OpenPlayerEditor(1, player_, CurrentTournament().remembered, flights_, groups_).handicap,
        c.shownAgain);
    EXPECT_TRUE(host_.scriptDone());
  }

  // The names are checked first.
  PlayerForm form = OpenEditor(1);
  form.lastName = "";
  form.handicap = "12.4";
  host_.Expect("Edit Players", "Player First and/or Last Name must be entered.");
  EXPECT_EQ(PressOk(1, form), OkKeepsOpen(kPlayerFirstNameEdit));
}

TEST_F(PlayerEditorTest, ATeamIsAWholeNumberUpTo999OrEmptyForNone) {
  const std::string refused = "Player Team must be a whole number from 0 to 999.";
  struct Case {
    const char* typed;
    bool accepted;
    std::uint16_t stored;  // the old 12 after a refusal
    const char* shownAgain;
  };
  // Typing "0" and typing nothing both store 0, and both are shown as an empty field, because 0
  // means no team. 999 and 1000 lie on either side of the limit.
  const Case cases[] = {
      {"7", true, 7, "7"},       {"", true, 0, ""},         {"0", true, 0, ""},
      {"999", true, 999, "999"}, {"1000", false, 12, "12"}, {"B", false, 12, "12"},
  };
  TournamentRecord record;
  record.setKind(kPlayerKind);
  // PlayerRecord works on the record it is given, so the setters called on these temporaries
  // change the record that Append writes.
  PlayerRecord(record).setId(1);
  PlayerRecord(record).setLastName("Cole");
  PlayerRecord(record).setTeam(12);
  Append(record);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PlayerForm form = OpenEditor(1);
    EXPECT_EQ(form.team, "12");
    form.team = c.typed;
    if (!c.accepted) host_.Expect("Edit Players", refused);
    EXPECT_EQ(PressOk(1, form), c.accepted ? OkEndsDialog() : OkKeepsOpen(kPlayerTeamEdit));
    EXPECT_EQ(Buffer().team(), c.stored);
    EXPECT_EQ(OpenPlayerEditor(1, player_, CurrentTournament().remembered, flights_, groups_).team,
              c.shownAgain);
    // Puts 12 back into the buffer and into record 2, the player's place behind record 1, so that
    // the next case starts from the old value again.
    PlayerRecord(player_).setTeam(12);
    ASSERT_EQ(WriteEntityRecord(2, player_), kOk);
  }
}

TEST_F(PlayerEditorTest, AHandicapIndexIsShownAsTypedAndStoredInTenthsOrRefusedKeepingTheOld) {
  const std::string refused =
      "Player Handicap Index must be a number such as 12.4 or +1.2, from +10.0 to 54.0, or "
      "empty.";
  struct Case {
    const char* typed;
    bool accepted;
    std::optional<std::int16_t> stored;  // the old 9.0 after a refusal
    const char* shownAgain;
  };
  // The index is stored in tenths, and a plus sign makes it negative: "12.4" and "12,4" become
  // 124, "+1.2" becomes -12 and "+10" becomes -100. A typed minus sign and a second decimal are
  // refused. An empty field stores no index at all, which the optional keeps apart from an index
  // of 0.
  const Case cases[] = {
      {"12.4", true, 124, "12.4"},  {" 12,4 ", true, 124, "12.4"}, {"+1.2", true, -12, "+1.2"},
      {"54.0", true, 540, "54.0"},  {"+10", true, -100, "+10.0"},  {"7", true, 70, "7.0"},
      {"", true, std::nullopt, ""}, {"54.1", false, 90, "9.0"},    {"+10.1", false, 90, "9.0"},
      {"-1.2", false, 90, "9.0"},   {"12.45", false, 90, "9.0"},   {"abc", false, 90, "9.0"},
  };
  TournamentRecord record = PlayerOf({.last = "Cole", .gender = 0, .id = 1});
  PlayerRecord(record).setHandicapIndex(90);
  Append(record);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PlayerForm form = OpenEditor(1);
    EXPECT_EQ(form.handicapIndex, "9.0");
    form.firstName = "Ann";
    form.handicapIndex = c.typed;
    if (!c.accepted) host_.Expect("Edit Players", refused);
    const OkOutcome outcome = PressOk(1, form);
    EXPECT_EQ(outcome, c.accepted ? OkEndsDialog() : OkKeepsOpen(kPlayerHandicapIndexEdit));
    EXPECT_EQ(Buffer().hasHandicapIndex(), c.stored.has_value());
    if (c.stored) {
      EXPECT_EQ(Buffer().handicapIndexTenths(), *c.stored);
    }
    EXPECT_EQ(Buffer().firstName(), c.accepted ? "Ann" : "");
    EXPECT_EQ(OpenPlayerEditor(1, player_, CurrentTournament().remembered, flights_, groups_)
                  .handicapIndex,
              c.shownAgain);
    EXPECT_TRUE(host_.scriptDone());
  }

  // The handicap is checked before the index; a new player has no index.
  PlayerForm form = OpenEditor(0);
  EXPECT_EQ(form.handicapIndex, "");
  form.lastName = "Dunn";
  form.handicap = "12.4";
  form.handicapIndex = "abc";
  host_.Expect("Edit Players", "Player Handicap must be a whole number from 0 to 65535.");
  EXPECT_EQ(PressOk(0, form), OkKeepsOpen(kPlayerHandicapEdit));
  // Goes on with the same form and buffer after the refusal, as a user would in a dialog that
  // stayed open.
  form.handicap = "";
  form.handicapIndex = "";
  ASSERT_TRUE(PressOk(0, form).endDialog);
  EXPECT_FALSE(Buffer().hasHandicapIndex());
}

TEST_F(PlayerEditorTest, GenderShowsAsItsRadioButtonAndNeitherButtonKeepsIt) {
  EXPECT_EQ(OpenEditor(0).genderButton, kPlayerMaleButton);  // a new player starts male
  struct Case {
    std::uint16_t stored;
    int shown;
    int checked;
    std::uint16_t storedAfter;
  };
  // 7 is neither gender, so no button is shown, and pressing OK without checking one leaves the 7
  // in place.
  const Case cases[] = {{kFemale, kPlayerFemaleButton, kPlayerMaleButton, kMale},
                        {kMale, kPlayerMaleButton, kPlayerFemaleButton, kFemale},
                        {7, kNoGenderButton, kNoGenderButton, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // No player is on file here. The gender goes straight into the buffer, and ordinal 1 makes the
    // editor treat it as an existing player.
    PlayerRecord(player_).setGender(c.stored);
    PlayerForm form =
        OpenPlayerEditor(1, player_, CurrentTournament().remembered, flights_, groups_);
    EXPECT_EQ(form.genderButton, c.shown);
    form.lastName = "Cole";
    form.genderButton = c.checked;
    ASSERT_TRUE(PressOk(1, form).endDialog);
    EXPECT_EQ(Buffer().gender(), c.storedAfter);
  }
}

TEST_F(PlayerEditorTest, TheChoiceOfANewPlayerIsOfferedToTheNextNewPlayerOnly) {
  // Ids that differ from the order of the names and records.
  Append(FlightOf(7, "A"));
  Append(GroupOf(4, "X"));
  Append(FlightOf(3, "B"));
  Append(GroupOf(2, "Y"));
  AppendPlayer(1, "Ann", "Cole", 7, 0);

  PlayerForm form = OpenEditor(0);
  EXPECT_EQ(flights_.entries, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(groups_.entries, (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(flights_.selected, kNoSelection);
  EXPECT_EQ(groups_.selected, kNoSelection);
  form.lastName = "Dunn";
  // Position 1 is flight "B" with id 3 and group "Y" with id 2. Ids and positions differ, so
  // storing the position by mistake would show.
  flights_.Select(1);
  groups_.Select(1);
  ASSERT_TRUE(PressOk(0, form).endDialog);
  EXPECT_EQ(Buffer().flightId(), 3);
  EXPECT_EQ(Buffer().groupId(), 2);
  EXPECT_EQ(CurrentTournament().remembered.flightId, 3);
  EXPECT_EQ(CurrentTournament().remembered.groupId, 2);

  OpenEditor(0);
  EXPECT_EQ(flights_.SelectedEntry(), "B");
  EXPECT_EQ(groups_.SelectedEntry(), "Y");

  // An existing player shows its own choice, and changing it is not
  // remembered.
  form = OpenEditor(1);
  // The player's flight 7 selects "A". Its group is 0, so none is selected, although group 2 is
  // remembered for new players.
  EXPECT_EQ(flights_.SelectedEntry(), "A");
  EXPECT_EQ(groups_.selected, kNoSelection);
  groups_.Select(0);
  ASSERT_TRUE(PressOk(1, form).endDialog);
  EXPECT_EQ(Buffer().groupId(), 4);
  EXPECT_EQ(CurrentTournament().remembered.groupId, 2);

  // A new player stored without a choice keeps what was remembered.
  form = OpenEditor(0);
  form.lastName = "Eads";
  // Opening has already selected the remembered "B" and "Y", so having no choice takes an explicit
  // step.
  flights_.Select(kNoSelection);
  groups_.Select(kNoSelection);
  ASSERT_TRUE(PressOk(0, form).endDialog);
  EXPECT_EQ(Buffer().flightId(), 0);
  EXPECT_EQ(CurrentTournament().remembered.flightId, 3);
  EXPECT_EQ(CurrentTournament().remembered.groupId, 2);
}

TEST_F(PlayerEditorTest, APlayerWhoseFlightWasDeletedOpensWithNoneAndStores0) {
  Append(FlightOf(1, "A"));
  Append(GroupOf(1, "X"));
  AppendPlayer(1, "Ann", "Cole", 2, 1);  // flight 2 no longer exists
  const PlayerForm form = OpenEditor(1);
  EXPECT_EQ(flights_.entries, (std::vector<std::string>{"A"}));
  EXPECT_EQ(flights_.selected, kNoSelection);
  EXPECT_EQ(groups_.SelectedEntry(), "X");
  // The form is unchanged. Flight 2 turns into 0 because OK stores what the list has selected, and
  // the missing flight left nothing selected.
  ASSERT_TRUE(PressOk(1, form).endDialog);
  EXPECT_EQ(Buffer().flightId(), 0);
  EXPECT_EQ(Buffer().groupId(), 1);
}

TEST_F(PlayerEditorTest, FieldsTheEditorDoesNotShowPassThrough) {
  Append(
      PlayerOf({.last = "Cole", .gender = 0, .scores = {4, 5, 6}, .reportSelected = 1, .id = 9}));
  PlayerForm form = OpenEditor(1);
  form.firstName = "Ann";
  ASSERT_TRUE(PressOk(1, form).endDialog);
  EXPECT_EQ(Buffer().id(), 9);
  EXPECT_EQ(Buffer().scores(), (HoleArray{4, 5, 6}));
  EXPECT_EQ(Buffer().reportSelected(), 1);
}

TEST_F(PlayerEditorTest, TheMemberNumberAndTheStatusAreShownAndStoredAndALongNumberIsRefused) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  const PlayerRecord stored(record);
  stored.setId(3);
  stored.setLastName("Cole");
  stored.setMemberNumber("M-0042");
  stored.setStatus(kDisqualified);
  Append(record);
  PlayerForm form = OpenEditor(1);
  EXPECT_EQ(form.memberNumber, "M-0042");
  EXPECT_EQ(form.status, kDisqualified);

  // 21 characters are one too many. The status is changed in the same form to show that a refused
  // number keeps the status from being stored as well.
  form.memberNumber = std::string(21, '7');
  form.status = kWithdrew;
  host_.Expect("Edit Players", "Member No. must be 20 characters or less.");
  EXPECT_EQ(PressOk(1, form), OkKeepsOpen(kPlayerMemberNumberEdit));
  EXPECT_EQ(Buffer().status(), kDisqualified);

  form.memberNumber = std::string(20, '7');
  ASSERT_TRUE(PressOk(1, form).endDialog);
  EXPECT_EQ(Buffer().memberNumber(), std::string(20, '7'));
  EXPECT_EQ(Buffer().status(), kWithdrew);
  // Playing and no number clear both.
  form.memberNumber.clear();
  form.status = kPlaying;
  ASSERT_TRUE(PressOk(1, form).endDialog);
  EXPECT_EQ(Buffer().memberNumber(), "");
  EXPECT_TRUE(Buffer().playing());
}

}  // namespace
}  // namespace vernmark::testing
