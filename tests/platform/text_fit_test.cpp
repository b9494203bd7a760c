// Texts set while the program runs: a static or a list box that they do
// not fit grows, and its dialog with it, with every other control keeping
// its place relative to it; lists answer Home and End.
#include "platform/qt_text_fit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_template_parser.h"
#include "platform/qt_list_views.h"
#include "platform/qt_simple_combo_box.h"

namespace vernmark {
namespace {

// A column of statics over an edit field, with buttons beside it.
const char* const kColumnDialog =
    "DIALOG COLUMN 25 25 219 125\n"
    "CAPTION \"Column\"\n"
    "STYLE popup caption sysmenu modalframe\n"
    "CONTROL static -1 \"Copy all information from\" 26 7 112 13 center\n"
    "CONTROL static 10 \"\" 26 21 112 13 center\n"
    "CONTROL static 11 \"\" 26 35 112 26 left\n"
    "CONTROL edit 1140 \"\" 26 62 112 13 border\n"
    "CONTROL defbutton 1 \"&OK\" 167 13 46 14 group\n"
    "CONTROL button 2 \"&Cancel\" 167 41 46 14\n"
    "CONTROL listbox 1004 \"\" 6 80 100 30 border vscroll\n"
    "CONTROL combobox 1131 \"\" 110 80 98 40 simple vscroll\n";

std::unique_ptr<TemplateDialog> BuildColumnDialog() {
  QString error;
  auto parsed = ParseDialogTemplate(QString::fromUtf8(kColumnDialog), &error);
  EXPECT_TRUE(parsed) << error.toStdString();
  return BuildDialog(*parsed, nullptr);
}

std::map<int, QRect> Places(const QWidget* dialog) {
  std::map<int, QRect> places;
  for (QWidget* control : ControlsOf(dialog)) {
    if (ControlId(control) != kNoControlId) places[ControlId(control)] = control->geometry();
  }
  return places;
}

// No two controls overlap and all lie inside the dialog.
void ExpectApartAndInside(const QWidget* dialog) {
  const QList<QWidget*> controls = ControlsOf(dialog);
  for (qsizetype i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(dialog->rect().contains(controls[i]->geometry())) << ControlId(controls[i]);
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << ControlId(controls[i]) << " and " << ControlId(controls[j]);
    }
  }
}

// Every line of the label shows: none is wider than the label, and the
// lines it wraps into are no taller than it.
void ExpectWhole(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  for (const QString& word : label->text().split(u' '))
    EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width());
  EXPECT_LE(label->heightForWidth(label->width()), label->height());
}

TEST(TextFit, StretchingABandMovesWhatFollowsAndSpreadsWhatIsInside) {
  struct Case {
    int x, expected;
  };
  const Case cases[] = {{0, 0}, {10, 10}, {15, 20}, {20, 30}, {25, 35}};
  for (const Case& c : cases) EXPECT_EQ(StretchedCoordinate(c.x, 10, 20, 10), c.expected) << c.x;
}

TEST(TextFit, TextsThatFitKeepTheTemplatesPlaces) {
  auto dialog = BuildColumnDialog();
  const auto before = Places(dialog.get());
  const QSize size = dialog->size();
  SetControlText(dialog.get(), 10, "Spring Open");
  SetControlText(dialog.get(), 11, "A few words");
  ControlAs<QListWidget>(dialog.get(), 1004)->addItem(QStringLiteral("Club Cup"));
  dialog->show();
  EXPECT_EQ(Places(dialog.get()), before);
  EXPECT_EQ(dialog->size(), size);
}

TEST(TextFit, AOneLineStaticGrowsAcrossAndItsBandWithIt) {
  auto dialog = BuildColumnDialog();
  const auto before = Places(dialog.get());
  const QSize size = dialog->size();
  const std::string name = "MWMWMWMWM WMWMWMWMW MWMWMWMWM WMWMWMWMW MWMWMWMWMW";
  SetControlText(dialog.get(), 10, name);

  auto* label = ControlAs<QLabel>(dialog.get(), 10);
  const int grown = label->width() - before.at(10).width();
  ASSERT_GT(grown, 0);
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(name)),
            label->contentsRect().width());  // on one line
  EXPECT_EQ(label->height(), before.at(10).height());
  const auto after = Places(dialog.get());
  EXPECT_EQ(after.at(1140), before.at(1140).adjusted(0, 0, grown, 0));  // the same column
  EXPECT_EQ(after.at(11), before.at(11).adjusted(0, 0, grown, 0));
  EXPECT_EQ(after.at(1), before.at(1).translated(grown, 0));  // beside it
  EXPECT_EQ(after.at(2), before.at(2).translated(grown, 0));
  EXPECT_EQ(dialog->size(), size + QSize(grown, 0));
  ExpectApartAndInside(dialog.get());

  // A shorter text later leaves the grown dialog as it is.
  SetControlText(dialog.get(), 10, "Spring Open");
  EXPECT_EQ(Places(dialog.get()), after);
}

TEST(TextFit, AWrappingStaticGrowsDownAndWhatIsBelowMovesDown) {
  auto dialog = BuildColumnDialog();
  const auto before = Places(dialog.get());
  std::string text;
  for (int i = 0; i < 12; ++i) text += "several words that wrap ";
  SetControlText(dialog.get(), 11, text);

  auto* label = ControlAs<QLabel>(dialog.get(), 11);
  ExpectWhole(label);
  const int grown = label->height() - before.at(11).height();
  ASSERT_GT(grown, 0);
  const auto after = Places(dialog.get());
  EXPECT_EQ(after.at(11).width(), before.at(11).width());  // a wrapping text grows down only
  EXPECT_EQ(after.at(1140), before.at(1140).translated(0, grown));
  EXPECT_EQ(after.at(10), before.at(10));
  ExpectApartAndInside(dialog.get());
}

TEST(TextFit, AtTheScreensEdgeAStaticWrapsAndGrowsDown) {
  auto dialog = BuildColumnDialog();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QString text;
  while (QFontMetrics(dialog->font()).horizontalAdvance(text) < 2 * screen.width())
    text += QStringLiteral("WMWMWMW ");
  SetControlText(dialog.get(), 10, text.toStdString());
  dialog->show();

  EXPECT_LE(dialog->frameGeometry().width(), screen.width());
  EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
      << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
      << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height();
  ExpectWhole(ControlAs<QLabel>(dialog.get(), 10));
  ExpectApartAndInside(dialog.get());
}

TEST(TextFit, AListGrowsToItsWidestEntryAndPastTheScreenScrolls) {
  auto dialog = BuildColumnDialog();
  auto* list = ControlAs<QListWidget>(dialog.get(), 1004);
  auto* combo = ControlAs<SimpleComboBox>(dialog.get(), 1131);
  const QString prefix = QStringLiteral("The Annual Northern County Open Championship ");
  list->addItem(prefix + QStringLiteral("2023"));
  list->addItem(QStringLiteral("Club Cup"));
  list->item(1)->setText(prefix + QStringLiteral("2024"));  // a changed entry counts too
  const std::string first = (prefix + QStringLiteral("2023")).toStdString();
  TextListView comboView(*combo->list());
  comboView.ReplaceAll({first, "Club Cup"});
  comboView.ReplaceAll({first, (prefix + QStringLiteral("2024")).toStdString()});
  dialog->show();
  for (QListView* entries : {static_cast<QListView*>(list), static_cast<QListView*>(combo->list())}) {
    for (int row = 0; row < entries->model()->rowCount(); ++row) {
      const QModelIndex entry = entries->model()->index(row, 0);
      const QRect shown = entries->visualRect(entry);
      EXPECT_GE(shown.left(), 0);
      EXPECT_LE(shown.right(), entries->viewport()->width() - 1);
      EXPECT_GE(shown.width(), entries->sizeHintForIndex(entry).width());
    }
  }
  ExpectApartAndInside(dialog.get());
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QString wide;
  while (QFontMetrics(list->font()).horizontalAdvance(wide) < screen.width()) wide += u'W';
  list->addItem(wide);
  EXPECT_LE(dialog->frameGeometry().width(), screen.width());
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Every entry of the list shows whole, without a scroll.
void ExpectEntriesWhole(const QListWidget* list) {
  for (int row = 0; row < list->count(); ++row) {
    const QRect shown = list->visualItemRect(list->item(row));
    EXPECT_GE(shown.left(), 0) << row;
    EXPECT_LE(shown.right(), list->viewport()->width() - 1) << row;
    EXPECT_GE(shown.width(), list->sizeHintForIndex(list->model()->index(row, 0)).width()) << row;
  }
}

// A list refilled as the chooser refills it after each change: cleared and
// every entry added again. Entries it held before keep it as it is; a new
// or changed wider entry, or a larger font, makes it grow.
TEST(TextFit, ARefilledListStillFitsItsWidestEntry) {
  auto dialog = BuildColumnDialog();
  dialog->show();
  auto* list = ControlAs<QListWidget>(dialog.get(), 1004);
  QStringList entries = {QStringLiteral("Ames, Bo"), QStringLiteral("Lee, Ng"),
                         QStringLiteral("Quinn, Al")};
  const auto refill = [&] {
    list->clear();
    for (const QString& entry : entries) list->addItem(entry);
  };
  refill();
  const int width = list->width();
  refill();
  EXPECT_EQ(list->width(), width);

  entries.insert(1, QStringLiteral("Abernathy-Worthington-Fairweather, Bo"));
  refill();
  ExpectEntriesWhole(list);
  const int grown = list->width();
  EXPECT_GT(grown, width);
  refill();
  EXPECT_EQ(list->width(), grown);

  list->item(3)->setText(QStringLiteral("Quinn-Abernathy-Worthington-Fairweather, Al"));
  ExpectEntriesWhole(list);
  EXPECT_GT(list->width(), grown);

  QFont larger = list->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.25);
  list->setFont(larger);
  const int before = list->width();
  refill();
  ExpectEntriesWhole(list);
  EXPECT_GT(list->width(), before);
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  ExpectApartAndInside(dialog.get());
}

TEST(TextFit, HomeAndEndSelectTheFirstAndLastEntry) {
  auto dialog = BuildColumnDialog();
  dialog->show();
  auto* listBox = ControlAs<QListWidget>(dialog.get(), 1004);
  auto* combo = ControlAs<SimpleComboBox>(dialog.get(), 1131);
  for (const char* entry : {"one", "two", "three", "four"}) listBox->addItem(entry);
  TextListView comboView(*combo->list());
  comboView.AppendAll({"one", "two", "three", "four"});
  const auto selectedRows = [](const QListView* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
      rows.push_back(index.row());
    return rows;
  };
  for (QListView* list : {static_cast<QListView*>(listBox), static_cast<QListView*>(combo->list())}) {
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(selectedRows(list), std::vector<int>{3});
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(selectedRows(list), std::vector<int>{0});
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRows(list), std::vector<int>{1});
  }
  EXPECT_EQ(combo->edit()->text(), QStringLiteral("two"));
}

}  // namespace
}  // namespace vernmark
