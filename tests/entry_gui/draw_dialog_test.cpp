// Edit > Draw... on screen: DRAWDIALOG from its template over the core's
// draw. The result list follows the choices (the group size, the start,
// the first tee time typed), Help opens its topic, and OK keeps the draw
// shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "editing/draw_dialog.h"
#include "editing/qt_draw_dialog.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

class DrawDialogGuiTest : public EntryDialogTest {};

TEST_F(DrawDialogGuiTest, TheResultFollowsTheChoicesAndOkKeepsIt) {
  for (std::uint16_t id = 1; id <= 12; ++id)
    AppendPlayer(id, "P", "Player " + std::to_string(100 + id));
  QWidget owner;
  std::vector<std::string> shown;
  InNextDialog([&shown](QDialog& dialog) {
    auto* result = ControlAs<QListWidget>(&dialog, kDrawResultList);
    auto* sizes = ControlAs<QComboBox>(&dialog, kDrawGroupSizeList);
    auto* summary = ControlAs<QLabel>(&dialog, kDrawSummary);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Draw"));
    EXPECT_EQ(result->count(), 3);  // twelve in fours
    EXPECT_EQ(summary->text(), QStringLiteral("12 players in 3 groups."));
    sizes->setCurrentIndex(0);  // twos
    EXPECT_EQ(result->count(), 6);
    ControlAs<QRadioButton>(&dialog, kDrawTwoTeesButton)->click();
    EXPECT_TRUE(
        result->item(1)->text().startsWith(QStringLiteral("08:00  Hole 10  Group 08:00 Tee 10:")));
    auto* first = ControlAs<QLineEdit>(&dialog, kDrawFirstTimeEdit);
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("09:30"));
    EXPECT_TRUE(result->item(0)->text().startsWith(QStringLiteral("09:30  Hole 1  ")));
    ClickControl(&dialog, kHelpButton);
    for (int row = 0; row < result->count(); ++row)
      shown.push_back(result->item(row)->text().toStdString());
    ClickControl(&dialog, kOkButton);
  });
  EXPECT_EQ(RunDrawDialog(&owner, CurrentTournament().header), 1);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests()[0].context, kDrawHelpContext);
  // The groups written are those shown: six, in name order.
  ASSERT_EQ(shown.size(), 6u);
  std::vector<std::string> groups;
  for (const std::string& entry : Layout()) {
    if (entry[0] == kGroupKind) groups.push_back(entry.substr(2));
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"09:30 Tee 1", "09:30 Tee 10", "09:40 Tee 1",
                                              "09:40 Tee 10", "09:50 Tee 1", "09:50 Tee 10"}));
}

TEST_F(DrawDialogGuiTest, CancelKeepsNothing) {
  for (std::uint16_t id = 1; id <= 5; ++id) AppendPlayer(id, "P", "Player " + std::to_string(id));
  const Bytes before = WorkingFileBytes();
  QWidget owner;
  InNextDialog([](QDialog& dialog) { ClickControl(&dialog, kCancelButton); });
  EXPECT_EQ(RunDrawDialog(&owner, CurrentTournament().header), 0);
  EXPECT_EQ(WorkingFileBytes(), before);
}

}  // namespace
}  // namespace vernmark::testing
