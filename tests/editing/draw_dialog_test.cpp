// The draw kept in the working file, from the dialog's controls: what OK
// writes (the group records as the group editor writes them, the players'
// groups, the deletions, the name order), and the refusals that change
// nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editing/draw_dialog.h"
#include "editing/draw_write.h"
#include "editing/editing_fixture.h"
#include "editing/text_record_editor.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// The dialog's controls: radio groups as the template makes them.
class FakeDrawView : public DrawDialogView {
 public:
  bool IsChecked(int id) const override { return checked.count(id) != 0 && checked.at(id); }
  void SetChecked(int id, bool on) override {
    for (const std::set<int>& group : kRadioGroups) {
      if (on && group.count(id) != 0) {
        for (int other : group) checked[other] = false;
      }
    }
    checked[id] = on;
  }
  void Enable(int id, bool enabled) override { this->enabled[id] = enabled; }
  std::string Text(int id) const override { return texts.count(id) ? texts.at(id) : ""; }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  void Focus(int id) override { focused = id; }
  ListView& GroupSizeList() override { return sizes; }
  ListView& ResultList() override { return result; }

  // A click: a radio button is checked, a check box toggles.
  void Click(DrawDialog& dialog, int id) {
    const bool radio = std::any_of(kRadioGroups.begin(), kRadioGroups.end(),
                                   [id](const std::set<int>& g) { return g.count(id) != 0; });
    SetChecked(id, radio ? true : !IsChecked(id));
    dialog.ChoiceChanged(id);
  }

  static inline const std::vector<std::set<int>> kRadioGroups{
      {kDrawEveryPlayerButton, kDrawWithoutGroupButton},
      {kDrawRandomButton, kDrawByHandicapButton, kDrawBalancedButton, kDrawByFlightButton,
       kDrawKeepGroupsButton},
      {kDrawOneTeeButton, kDrawTwoTeesButton, kDrawShotgunButton}};
  std::map<int, bool> checked;
  std::map<int, bool> enabled;
  std::map<int, std::string> texts;
  int focused = 0;
  FakeList sizes;
  FakeList result;
};

class DrawDialogTest : public EditingTest {
 protected:
  void AddPlayers(std::uint16_t count, std::uint16_t groupId = 0) {
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::string number = std::to_string(100 + nextPlayer_);
      AppendPlayer(nextPlayer_, "P", "Player " + number, 0, groupId);
      ++nextPlayer_;
    }
  }
  RecordNumber AddGroup(std::uint16_t id, const std::string& name, const std::string& teeTime,
                        const std::string& otherInfo = "", const std::string& code = "") {
    TournamentRecord record = GroupOf(id, name, "", teeTime, otherInfo);
    GroupRecord(record).setEntryCode(code);
    return Append(record);
  }
  std::vector<TournamentRecord> Records(char kind) {
    std::vector<TournamentRecord> records;
    const RecordCount count = WorkingRecordCount();
    for (RecordNumber r = kFirstEntityRecord; r <= count; ++r) {
      if (ReadWorking(r).kind() == kind) records.push_back(ReadWorking(r));
    }
    return records;
  }

  FakeDrawView view_;
  SeededRandomSource random_{17};
  std::uint16_t nextPlayer_ = 1;
};

TEST_F(DrawDialogTest, OkWritesTheGroupsAsTheGroupEditorWouldAndEachPlayersGroup) {
  // An old group with two players, an entry code and other information,
  // and six players in all.
  AddGroup(5, "Old", "7:30", "Carts", "ABCD2345");
  AddPlayers(2, 5);
  AddPlayers(4);
  DrawDialog dialog(&view_, view_, random_, CurrentTournament().header);
  ASSERT_TRUE(dialog.Open());
  EXPECT_EQ(view_.Text(kDrawFirstTimeEdit), "07:30");  // the earliest time the groups have
  view_.SetText(kDrawFirstTimeEdit, "08:00");
  view_.sizes.Select(1);  // threes
  view_.Click(dialog, kDrawGroupSizeList);
  ASSERT_EQ(view_.result.entries.size(), 2u);
  EXPECT_EQ(view_.Text(kDrawSummary), "6 players in 2 groups.");
  EXPECT_EQ(view_.result.entries[0].rfind("08:00  Hole 1  Group Old:  ", 0), 0u);
  EXPECT_EQ(view_.result.entries[1].rfind("08:10  Hole 1  Group 08:10:  ", 0), 0u);
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(dialog.Result(), 1);

  // The groups in name order: the new "08:10" (id 1, the smallest free)
  // before "Old", which keeps its id, name, code and other information.
  const std::vector<TournamentRecord> groups = Records(kGroupKind);
  ASSERT_EQ(groups.size(), 2u);
  TournamentRecord editor;  // the group editor's OK on a new group, given its id
  RecordNumber unused = 0;
  ASSERT_EQ(FindNthRecord(kGroupKind, 0, unused, editor), kOk);
  ASSERT_TRUE(
      TextRecordEditorOk(kGroupEditor, nullptr, {"08:10", "1", "08:10", ""}, editor).endDialog);
  GroupRecord(editor).setId(1);
  EXPECT_EQ(groups[0], editor);
  const ConstGroupRecord old(groups[1]);
  EXPECT_EQ(old.id(), 5);
  EXPECT_EQ(old.name(), "Old");
  EXPECT_EQ(old.startingHole(), "1");
  EXPECT_EQ(old.teeTime(), "08:00");
  EXPECT_EQ(old.otherInfo(), "Carts");
  EXPECT_EQ(old.entryCode(), "ABCD2345");

  // Every player in the group the result showed, three to each.
  std::map<std::uint16_t, int> members;
  for (const TournamentRecord& player : Records(kPlayerKind)) {
    ++members[ConstPlayerRecord(player).groupId()];
    EXPECT_NE(view_.result.entries[ConstPlayerRecord(player).groupId() == 5 ? 0 : 1].find(
                  PlayerDisplayName(ConstPlayerRecord(player))),
              std::string::npos);
  }
  EXPECT_EQ(members, (std::map<std::uint16_t, int>{{1, 3}, {5, 3}}));
}

TEST_F(DrawDialogTest, ADrawOfFewerGroupsDeletesTheGroupsLeftWithoutPlayers) {
  AddGroup(1, "A", "8:00");
  AddGroup(2, "B", "8:10");
  AddGroup(3, "C", "8:20");
  AddPlayers(4, 1);
  AddPlayers(4, 3);
  DrawDialog dialog(&view_, view_, random_, CurrentTournament().header);
  ASSERT_TRUE(dialog.Open());
  view_.Click(dialog, kDrawShotgunButton);
  ASSERT_TRUE(dialog.Ok());
  // Eight players in fours take the first two groups in start order; "C",
  // left without players, is gone.
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"4:A", "4:B", "3:Player 101, P", "3:Player 102, P",
                                      "3:Player 103, P", "3:Player 104, P", "3:Player 105, P",
                                      "3:Player 106, P", "3:Player 107, P", "3:Player 108, P"}));
  for (const TournamentRecord& group : Records(kGroupKind)) {
    EXPECT_EQ(ConstGroupRecord(group).teeTime(), "08:00");
  }
  EXPECT_EQ(ConstGroupRecord(Records(kGroupKind)[1]).startingHole(), "2");
}

TEST_F(DrawDialogTest, EveryRefusalIsAMessageOfTheDrawAndChangesNothing) {
  AddPlayers(74);
  const Bytes before = WorkingFileBytes();
  DrawDialog dialog(&view_, view_, random_, CurrentTournament().header);
  ASSERT_TRUE(dialog.Open());

  struct Case {
    const char* time;
    const char* interval;
    int start;
    const char* text;
    int focus;
  };
  const Case cases[] = {
      {"8.00", "10", kDrawOneTeeButton,
       "First Tee Time must be a time of the form hh:mm (24 hours), as 08:00.", kDrawFirstTimeEdit},
      {"08:00", "0", kDrawOneTeeButton, "Interval must be a number of minutes from 1 to 60.",
       kDrawIntervalEdit},
      {"08:00", "ten", kDrawTwoTeesButton, "Interval must be a number of minutes from 1 to 60.",
       kDrawIntervalEdit},
      // 74 players in fours are 19 groups: from 21:00 the last at 24:00.
      {"21:00", "10", kDrawOneTeeButton,
       "The last group would tee off at 24:00, after 23:59. Choose an earlier first tee time or "
       "a shorter interval.",
       kDrawFirstTimeEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    view_.SetText(kDrawFirstTimeEdit, c.time);
    view_.SetText(kDrawIntervalEdit, c.interval);
    view_.Click(dialog, c.start);
    host_.Expect(kDrawCaption, c.text);
    EXPECT_FALSE(dialog.Ok());
    EXPECT_EQ(view_.focused, c.focus);
    host_.Expect(kDrawCaption, c.text);
    dialog.DrawAgain();
  }
  // 74 players in twos are 37 groups: one too many for a shotgun.
  view_.SetText(kDrawFirstTimeEdit, "08:00");
  view_.sizes.Select(0);
  view_.Click(dialog, kDrawGroupSizeList);
  view_.Click(dialog, kDrawShotgunButton);
  host_.Expect(kDrawCaption, "A shotgun start has room for 36 groups; this draw makes 37.");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(dialog.Result(), 0);
  EXPECT_EQ(WorkingFileBytes(), before);
}

TEST_F(DrawDialogTest, AFieldWithoutPlayersIsNotDrawn) {
  AddGroup(1, "A", "8:00");
  DrawDialog dialog(&view_, view_, random_, CurrentTournament().header);
  host_.Expect(kDrawCaption, "Players must be defined.");
  EXPECT_FALSE(dialog.Open());
}

TEST_F(DrawDialogTest, TheChoicesThatDoNotApplyAreDisabled) {
  AddPlayers(8);
  DrawDialog dialog(&view_, view_, random_, CurrentTournament().header);
  ASSERT_TRUE(dialog.Open());
  EXPECT_FALSE(view_.enabled[kDrawHighestFirstCheckBox]);
  EXPECT_TRUE(view_.enabled[kDrawKeepPairingsCheckBox]);
  view_.Click(dialog, kDrawByHandicapButton);
  EXPECT_TRUE(view_.enabled[kDrawHighestFirstCheckBox]);
  view_.Click(dialog, kDrawKeepGroupsButton);
  EXPECT_FALSE(view_.enabled[kDrawKeepPairingsCheckBox]);
  view_.Click(dialog, kDrawShotgunButton);
  EXPECT_FALSE(view_.enabled[kDrawIntervalEdit]);
  // Keep groups with no groups: nobody is drawn, and the list says so.
  EXPECT_EQ(view_.Text(kDrawSummary), "0 players in 0 groups. 8 players stay without a group.");
}

// A draw that fails at any call of the file layer (or has a write cut
// short), in both forms of the store: the failure is told, every record is
// in the working file once and every player still there, and the next draw
// is whole.
TEST_F(DrawDialogTest, AFailureAtAnyStepIsToldAndTheNextDrawIsWhole) {
  AddGroup(1, "A", "8:00");
  AddGroup(2, "B", "8:10");
  AddGroup(3, "C", "8:20");
  AddPlayers(5, 1);
  AddPlayers(6);
  const Bytes start = WorkingFileBytes();
  auto draw = [this] {
    DrawField field;
    if (ReadDrawField(ConstHeaderRecord(CurrentTournament().header), field) != kOk) return kFailed;
    SeededRandomSource random(4);
    DrawChoice choice;
    choice.groupSize = 2;  // six groups: three taken over, three new
    return WriteDraw(field, PlanDraw(field, DrawGroups(field, choice, random), {}));
  };
  auto restart = [&] {
    (void)FileClose(App().workingFile);
    WriteAllBytes(App().workingFileName, start);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  };
  // Each kind and id once, and the players of the field.
  auto check = [this] {
    std::set<std::pair<char, std::uint16_t>> seen;
    int players = 0;
    RecordCount count = 0;
    ASSERT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    for (RecordNumber r = 2; r <= count; ++r) {
      const TournamentRecord record = ReadWorking(r);
      EXPECT_TRUE(seen.insert({record.kind(), ConstFlightRecord(record).id()}).second)
          << "record " << r << " twice";
      players += record.kind() == kPlayerKind ? 1 : 0;
    }
    EXPECT_EQ(players, 11);
  };
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick" : "record by record");
    SetQuickFormsEnabled(quick);
    restart();
    sys::Faults::Reset();
    ASSERT_EQ(draw(), kOk);
    const int calls = sys::Faults::CallCount();
    for (int n = 1; n <= calls; ++n) {
      for (const bool cutShort : {false, true}) {
        restart();
        host_.clear();
        host_.AnswerUnscripted(kIdOk);
        if (cutShort) {
          sys::Faults::ShortWriteAtCall(n);
        } else {
          sys::Faults::FailAtCall(n);
        }
        const Status status = draw();
        const std::string failed = sys::Faults::FailedCall();
        sys::Faults::Reset();
        SCOPED_TRACE("call " + std::to_string(n) + " (" + failed +
                     (cutShort ? ", cut short)" : ")"));
        // A failure is told; a draw that did not finish says so.
        if (!failed.empty() || status != kOk) {
          EXPECT_FALSE(host_.boxes().empty()) << "a failure that nothing told";
        }
        (void)FileClose(App().workingFile);
        ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
        check();
        host_.AnswerUnscripted(0);
        host_.clear();
        EXPECT_EQ(draw(), kOk);
        check();
        EXPECT_EQ(Records(kGroupKind).size(), 6u);
        if (failed != "WriteFile") break;
      }
    }
  }
  SetQuickFormsEnabled(true);
}

}  // namespace
}  // namespace vernmark::testing
