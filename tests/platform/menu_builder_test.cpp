#include "platform/qt_menu_builder.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <vector>

#include "platform/qt_program_resources.h"

namespace vernmark {
namespace {

// One drop-down menu as it shows: item texts, "-" for a separator.
struct ExpectedMenu {
  const char* title;
  std::vector<std::pair<int, const char*>> items;  // id 0: separator
};

const std::vector<ExpectedMenu> kMainMenu = {
    {"&File",
     {{102, "&Create New Tournament"},
      {103, "&Load Existing Tournament..."},
      {105, "&Save Tournament"},
      {115, "&Delete Tournament..."},
      {124, "C&opy Tournament..."},
      {136, "&New Round..."},
      {127, "&Import Players..."},
      {128, "Li&ve Results..."},
      {0, "-"},
      {116, "&Backup Data..."},
      {117, "&Restore Data..."},
      {0, "-"},
      {106, "E&xit"}}},
    {"&Edit",
     {{121, "&Course and Par..."},
      {108, "&Flights..."},
      {125, "&Groups..."},
      {107, "&Players..."},
      {129, "&Draw..."},
      {132, "&Teams..."},
      {109, "&Scores..."},
      {123, "Selected &Holes..."},
      {0, "-"},
      {114, "P&assword..."}}},
    {"&Print",
     {{118, "Player &List..."},
      {119, "Tournament &Scores..."},
      {120, "Individual &Player..."},
      {130, "Start S&heet..."},
      {131, "Score&cards..."},
      {133, "&Team Scores..."},
      {134, "S&kins..."},
      {135, "Handicap &Return..."},
      {137, "&Event Scores..."},
      {138, "Order of &Merit..."}}},
    {"&Help",
     {{112, "&Contents\tF1"},
      {113, "&Search For Help On ..."},
      {126, "&Help On Using Help"},
      {0, "-"},
      {110, "&About Vernmark ..."}}},
};

TEST(MainMenu, HasEveryItemWithItsIdTextAndPlaceAndReportsTheChosenId) {
  QString error;
  const auto menu = LoadMenuTemplate(QStringLiteral("MAINMENU"), &error);
  ASSERT_TRUE(menu) << error.toStdString();
  std::vector<int> chosen;
  QWidget window;
  QMenuBar* bar = BuildMenuBar(*menu, &window, [&](int id) { chosen.push_back(id); });
  const QList<QAction*> titles = bar->actions();
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(kMainMenu.size()));
  for (std::size_t m = 0; m < kMainMenu.size(); ++m) {
    const ExpectedMenu& expected = kMainMenu[m];
    SCOPED_TRACE(expected.title);
    EXPECT_EQ(titles[m]->text(), QString::fromUtf8(expected.title));
    const QList<QAction*> items = titles[m]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size()));
    for (std::size_t i = 0; i < expected.items.size(); ++i) {
      const auto& [id, text] = expected.items[i];
      if (id == 0) {
        EXPECT_TRUE(items[i]->isSeparator()) << "item " << i;
        continue;
      }
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(text));
      EXPECT_EQ(MenuItemId(items[i]), id);
      EXPECT_EQ(MenuActionById(bar, id), items[i]);
      EXPECT_TRUE(items[i]->shortcut().isEmpty()) << "F1 belongs to the key filter";
      items[i]->trigger();
      ASSERT_FALSE(chosen.empty());
      EXPECT_EQ(chosen.back(), id);
    }
  }
  EXPECT_EQ(MenuActionById(bar, 104), nullptr);
}

TEST(MainMenu, IsTheMenuThatTheMainWindowTemplateNames) {
  const auto form = LoadDialogTemplate(QStringLiteral("MAINDIALOG"));
  ASSERT_TRUE(form);
  EXPECT_EQ(form->menuName, QStringLiteral("MAINMENU"));
  EXPECT_EQ(form->className, QStringLiteral("MainDialog"));
  EXPECT_TRUE(LoadMenuTemplate(form->menuName));
}

}  // namespace
}  // namespace vernmark
