// Edit > Teams on screen: the header's format and fields shown, the fields
// a format does not use disabled and its note following the choice, a
// command's teams listed at once, and OK storing them.
#include "editing/qt_teams_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "editing/teams_editor.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// Runs the Teams dialog on a small tournament of one group and two players and follows one edit
// through to the file. Format and allowance are set in the header before the dialog opens, since
// it reads them then. The handler changes the format, forms the teams and presses OK. Afterwards
// the header is read for the format and allowance, and the player records for their team numbers.
class TeamsDialogTest : public EntryDialogTest {};

TEST_F(TeamsDialogTest, ShowsTheFormatFormsTeamsAndStoresThemOnOk) {
  Append(GroupOf(1, "Early"));
  // The last argument puts both players into group 1, which the button below turns into a team.
  AppendPlayer(1, "Al", "Ames", 0, 1);
  AppendPlayer(2, "Bo", "Brown", 0, 1);
  HeaderRecord(CurrentTournament().header).setTeamFormat(kFoursomes);
  HeaderRecord(CurrentTournament().header).setTeamAllowance(45);
  InNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Teams");
    auto* formats = ControlAs<QComboBox>(&dialog, kTeamFormatList);
    auto* counting = ControlAs<QLineEdit>(&dialog, kTeamCountingEdit);
    auto* allowance = ControlAs<QLineEdit>(&dialog, kTeamAllowanceEdit);
    auto* note = ControlAs<QLabel>(&dialog, kTeamAllowanceNote);
    auto* teams = ControlAs<QListWidget>(&dialog, kTeamList);
    ASSERT_TRUE(formats && counting && allowance && note && teams);
    EXPECT_EQ(formats->currentText(), "Foursomes");
    EXPECT_EQ(allowance->text(), "45");
    EXPECT_FALSE(counting->isEnabled());
    EXPECT_EQ(note->text(), "Empty: the recommended 50 %");
    // The format's value doubles as its row in the list.
    formats->setCurrentIndex(kGreensomes);
    EXPECT_FALSE(allowance->isEnabled());
    EXPECT_EQ(note->text(), "60 % and 40 % of the Course Handicaps, the lowest first");
    // Choosing a format forms no teams; the list stays empty until the command is clicked.
    EXPECT_EQ(teams->count(), 0);
    ClickControl(&dialog, kEachGroupIsATeamButton);
    ASSERT_EQ(teams->count(), 1);
    EXPECT_EQ(teams->item(0)->text(), "1: Ames / Brown");
    EXPECT_EQ(ControlAs<QLabel>(&dialog, kTeamSummary)->text(), "1 team of 2 players");
    ClickControl(&dialog, kOkButton);
  });
  EXPECT_EQ(RunTeamsDialog(nullptr, CurrentTournament().header), 0);
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).teamFormat(), kGreensomes);
  // The 45 set for foursomes is not kept: greensomes has its allowance field disabled and is
  // stored with 0.
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).teamAllowance(), 0);
  // The header and the group take records 1 and 2, so the players are records 3 and 4.
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(3)).team(), 1);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(4)).team(), 1);
}

}  // namespace
}  // namespace vernmark::testing
