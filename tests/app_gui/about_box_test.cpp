// The About box names the system it runs on and shows the program's icon,
// which is drawn at every size a desktop asks for.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/qt_app_dialogs.h"
#include "platform/qt_program_resources.h"
#include "support/modal_helper.h"

namespace vernmark::testing {
namespace {

TEST(AboutBox, NamesTheSystemItRunsOnAndShowsTheIcon) {
  OnNextModal([](QWidget* dialog) {
    auto* title = ControlAs<QLabel>(dialog, 1103);
    ASSERT_NE(title, nullptr);
#ifdef __linux__
    EXPECT_EQ(title->text(), QStringLiteral("Vernmark for Linux"));
#endif
    bool icon = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      EXPECT_FALSE(label->text().contains(QStringLiteral("Windows")))
          << label->text().toStdString();
      if (!label->pixmap().isNull()) icon = true;
    }
    EXPECT_TRUE(icon);
    ClickControl(dialog, 1);
  });
  RunAboutDialog(nullptr);
}

TEST(AboutBox, TheProgramIconIsDrawnAtEverySize) {
  const QList<QSize> sizes = LoadIcon(QStringLiteral("MainIcon")).availableSizes();
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
  EXPECT_EQ(LoadIconPixmap(QStringLiteral("MAINICON")).size(), QSize(32, 32));
}

}  // namespace
}  // namespace vernmark::testing
