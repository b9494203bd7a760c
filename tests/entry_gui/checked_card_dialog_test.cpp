// The "Checked" box of score entry: it shows the card's state and OK keeps
// it in the player's record, Cancel leaves it.
#include <QCheckBox>

#include "editing/entity_edit.h"
#include "entry_gui_fixture.h"
#include "scoring/qt_score_entry_dialog.h"
#include "scoring/score_entry_editor.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// Runs the score entry dialog three times on the same record, edited_, so that each run opens on
// what the one before left there. The user's part is queued with InNextDialog before each run, and
// the record is checked after the dialog has closed.
class CheckedCardDialog : public EntryDialogTest {};

TEST_F(CheckedCardDialog, OkKeepsTheBoxAndCancelLeavesIt) {
  HeaderRecord(CurrentTournament().header).setScoringMethod(kHandicap);
  PlayerRecord(edited_).setLastName("Cole");
  struct Step {
    bool tick;
    int button;
    bool shownBefore;
    bool storedAfter;
  };
  const Step steps[] = {{true, 2, false, false}, {true, 1, false, true}, {false, 1, true, false}};
  for (const Step& step : steps) {
    // Starts as the opposite of the expected state, so the check after the run fails if the
    // handler stopped before it read the box.
    bool shown = !step.shownBefore;
    InNextDialog([&](QDialog& dialog) {
      auto* box = ControlAs<QCheckBox>(&dialog, kCardCheckedBox);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QStringLiteral("Chec&ked"));
      shown = box->isChecked();
      box->setChecked(step.tick);
      ControlAs<QAbstractButton>(&dialog, step.button)->click();
    });
    RunScoreEntryDialog(nullptr, ConstHeaderRecord(CurrentTournament().header), edited_);
    EXPECT_EQ(shown, step.shownBefore);
    EXPECT_EQ(ConstPlayerRecord(edited_).checked(), step.storedAfter);
  }
}

}  // namespace
}  // namespace vernmark::testing
