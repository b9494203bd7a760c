// Every edit goes to the working file at once, so the question whether to
// save follows what the user changed in the editors.
#include "editing/draw.h"
#include "editing/draw_write.h"
#include "editing/editing_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_fixture.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::testing {
namespace {

class UnsavedChangesTest : public TournamentTest {
 protected:
  // The player editor, as the user would use it: sets the handicap, OK.
  static ScriptedEditors::Step SetHandicap(std::uint16_t handicap) {
    return [handicap](std::uint16_t, TournamentRecord& record) {
      PlayerRecord(record).setHandicap(handicap);
      return kEditorOk;
    };
  }
};

TEST_F(UnsavedChangesTest, AnEditMakesTheTournamentUnsavedAndUndoingItSavedAgain) {
  WriteWorkingRecord(PlayerOf(1, "Smith", 18), 2);
  Type("Spring Open", kHandicap);
  std::uint16_t isNew = 0;
  ASSERT_EQ(SaveTournament(isNew), kOk);
  EXPECT_EQ(ChangesNotSaved(), 0);

  ScriptedEditors editors;
  editors.Then(EditorDialog::kEditPlayerDialog, SetHandicap(12))
      .Then(EditorDialog::kEditPlayerDialog, SetHandicap(18))
      .Then(EditorDialog::kEditPlayerDialog, Cancelled);
  ASSERT_EQ(EditPlayer(&mainWindow_, editors, 1), kOk);
  EXPECT_EQ(ChangesNotSaved(), 1);
  ASSERT_EQ(EditPlayer(&mainWindow_, editors, 1), kOk);
  EXPECT_EQ(ChangesNotSaved(), 0);
  EXPECT_EQ(EditPlayer(&mainWindow_, editors, 1), kFailed);  // cancelled: nothing written
  EXPECT_EQ(ChangesNotSaved(), 0);
  EXPECT_TRUE(editors.done());
}

TEST_F(UnsavedChangesTest, AKeptDrawMakesTheTournamentUnsaved) {
  WriteWorkingRecord(PlayerOf(1, "Smith", 18), 2);
  WriteWorkingRecord(PlayerOf(2, "Jones", 9), 3);
  Type("Spring Open", kHandicap);
  std::uint16_t isNew = 0;
  ASSERT_EQ(SaveTournament(isNew), kOk);
  ASSERT_EQ(ChangesNotSaved(), 0);

  DrawField field;
  ASSERT_EQ(ReadDrawField(ConstHeaderRecord(CurrentTournament().header), field), kOk);
  SeededRandomSource random(3);
  const std::vector<DrawnGroup> groups = DrawGroups(field, {}, random);
  ASSERT_EQ(WriteDraw(field, PlanDraw(field, groups, {})), kOk);
  EXPECT_EQ(ChangesNotSaved(), 1);
}

}  // namespace
}  // namespace vernmark::testing
