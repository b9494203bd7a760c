// The recovery question at start-up: it shows the tournament and when it
// was last changed, Return recovers, Escape does nothing, No declines, and
// Help opens a topic of its own.
#include "app/qt_recovery_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt_help_index.h"
#include "support/core_fixture.h"
#include "support/modal_helper.h"

namespace vernmark::testing {
namespace {

class RecoveryDialogTest : public CoreTest {};

TEST_F(RecoveryDialogTest, ReturnRecoversNoDeclinesAndHelpHasItsTopic) {
  const RecoveryQuestion question{
      "\"M\xFCller Cup\", saved as VRNT0003.DAT, with changes that were not saved",
      "Last changed on 2026-12-24 at 14:05"};
  OnNextModal([](QWidget* dialog) {
    EXPECT_EQ(ControlAs<QLabel>(dialog, 1201)->text(),
              QString::fromUtf8("\"Müller Cup\", saved as VRNT0003.DAT, with changes that were "
                                "not saved"));
    EXPECT_EQ(ControlAs<QLabel>(dialog, 1202)->text(), "Last changed on 2026-12-24 at 14:05");
    ClickControl(dialog, 19);
    QTest::keyClick(dialog, Qt::Key_Escape);  // ignored: the dialog stays
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  EXPECT_EQ(RunRecoveryDialog(nullptr, question), kIdYes);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests().front().context, kRecoveryHelpContext);
  const HelpIndex index = HelpIndex::Load();  // the topic lives in the index
  const HelpTopic* topic = index.TopicForContext(kRecoveryHelpContext);
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->title, "Recover a Tournament");

  PressOnNextModal(kIdNo);
  EXPECT_EQ(RunRecoveryDialog(nullptr, question), kIdNo);
}

}  // namespace
}  // namespace vernmark::testing
