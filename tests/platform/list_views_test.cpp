// The program's list controls as the core sees them: a whole fill goes in
// at once and fits the list as entry by entry does; a drop-down list keeps
// its choice while entries are added.
#include "platform/qt_list_views.h"

#include <gtest/gtest.h>

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_template_parser.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

// The chooser's simple combo box beside a drop-down list.
const char* const kListsDialog =
    "DIALOG LISTS 25 25 160 90\n"
    "CAPTION \"Lists\"\n"
    "STYLE popup caption sysmenu modalframe\n"
    "CONTROL combobox 1131 \"\" 6 6 70 60 simple vscroll\n"
    "CONTROL combobox 1082 \"\" 84 6 70 49 dropdownlist vscroll\n"
    "CONTROL listbox 1004 \"\" 6 70 70 16 vscroll\n"
    "CONTROL defbutton 1 \"&OK\" 84 70 46 14\n";

std::unique_ptr<TemplateDialog> BuildListsDialog() {
  QString error;
  auto parsed = ParseDialogTemplate(QString::fromUtf8(kListsDialog), &error);
  EXPECT_TRUE(parsed) << error.toStdString();
  auto dialog = BuildDialog(*parsed, nullptr);
  dialog->show();
  return dialog;
}

TextList& ChooserList(TemplateDialog& dialog) {
  return *ControlAs<SimpleComboBox>(&dialog, 1131)->list();
}

QListWidget& ListBox(TemplateDialog& dialog) {
  return *ControlAs<QListWidget>(&dialog, 1004);
}

QStringList TextsOf(const QAbstractItemView& list) {
  QStringList texts;
  for (int row = 0; row < list.model()->rowCount(); ++row)
    texts << list.model()->index(row, 0).data().toString();
  return texts;
}

// Fills as the chooser does after a change: the list cleared, then every
// entry, one by one or all at once.
void Refill(ListView& view, const std::vector<std::string>& entries, bool atOnce) {
  view.Clear();
  if (atOnce) {
    EXPECT_TRUE(view.AppendAll(entries));
    return;
  }
  for (const std::string& entry : entries) EXPECT_TRUE(view.Append(entry));
}

// The same fills entry by entry and at once leave the same list in a
// dialog of the same size, each fill of many entries one insertion; the
// texts arrive as Windows-1252 ("\xE9" is e acute).
TEST(ListViews, AFillAtOnceIsOneInsertionAndFitsAsEntryByEntry) {
  const std::vector<std::vector<std::string>> fills = {
      {"Ames, Bo", "Lee, Ng", "Quinn, Al"},
      {"Ames, Bo", "Abernathy-Worthington-Fairweather, Bo", "Lee, Ng", "Quinn, Al"},
      {"Ames, Bo", "Quinn, Al"},
      // The widest in pixels is not the one of the most letters.
      {"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii, Il", "WWWWWWWWWWWWWWWWWWWWWWW, MW", "Lee, Ng"},
      {},
      {"Ames, Bo",
       "Ren\xE9"
       "e Castellanos-Villanueva-Montenegro, Mar\xED"
       "a",
       "Lee, Ng"},
  };
  auto byEntry = BuildListsDialog();
  auto atOnce = BuildListsDialog();
  TextListView byEntryView(ChooserList(*byEntry));
  TextListView atOnceView(ChooserList(*atOnce));
  QSignalSpy insertions(ChooserList(*atOnce).model(), &QAbstractItemModel::rowsInserted);
  for (std::size_t i = 0; i < fills.size(); ++i) {
    SCOPED_TRACE(i);
    insertions.clear();
    Refill(byEntryView, fills[i], false);
    Refill(atOnceView, fills[i], true);
    EXPECT_EQ(insertions.count(), fills[i].empty() ? 0 : 1);
    EXPECT_EQ(TextsOf(ChooserList(*atOnce)), TextsOf(ChooserList(*byEntry)));
    for (int row = 0; row < ChooserList(*atOnce).count(); ++row) {
      const QModelIndex entry = ChooserList(*atOnce).model()->index(row, 0);
      const QRect place = ChooserList(*atOnce).visualRect(entry);
      EXPECT_GE(place.width(), ChooserList(*atOnce).sizeHintForIndex(entry).width()) << row;
      EXPECT_GE(place.height(), ChooserList(*atOnce).sizeHintForIndex(entry).height()) << row;
    }
    EXPECT_EQ(ChooserList(*atOnce).width(), ChooserList(*byEntry).width());
    EXPECT_EQ(atOnce->size(), byEntry->size());
    EXPECT_EQ(atOnceView.SelectedIndex(), kNoSelection);
  }
  EXPECT_EQ(ChooserList(*atOnce).text(1),
            QString::fromUtf8("Ren\u00e9e Castellanos-Villanueva-Montenegro, Mar\u00eda"));
  EXPECT_GT(ChooserList(*atOnce).width(), ChooserList(*BuildListsDialog()).width());
}

// A list replaced after one change changes only the lines that differ:
// the lines before and after the change stay the same lines (their places
// kept by the list follow them), and the list shows the new entries,
// nothing selected, as a cleared list would. The chooser's list and a list
// box alike.
TEST(ListViews, AListFilledAgainKeepsTheLinesThatStayed) {
  const std::vector<std::string> start = {"A", "B", "C", "D", "E", "F"};
  struct Case {
    const char* change;
    std::vector<std::string> entries;
    int keptFirst;  // the lines at the start that stay the same lines
    int keptLast;   // and at the end
  };
  const Case cases[] = {
      {"one added", {"A", "B", "Bb", "C", "D", "E", "F"}, 2, 4},
      {"one removed", {"A", "B", "D", "E", "F"}, 2, 3},
      {"one renamed", {"A", "B", "X", "D", "E", "F"}, 2, 3},
      {"one moved up", {"A", "E", "B", "C", "D", "F"}, 1, 1},
      {"one moved down", {"A", "C", "D", "E", "B", "F"}, 1, 1},
      {"one renamed and moved up", {"A", "Ba", "B", "C", "D", "F"}, 1, 1},
      {"one renamed and moved down", {"A", "C", "D", "Dd", "E", "F"}, 1, 2},
      {"all new", {"P", "Q"}, 0, 0},
      {"emptied", {}, 0, 0},
      {"the same", start, 6, 0},
  };
  auto dialog = BuildListsDialog();
  TextListView chooserView(ChooserList(*dialog));
  ListWidgetView listBoxView(ListBox(*dialog));
  const std::pair<ListView*, QAbstractItemView*> views[] = {
      {&chooserView, &ChooserList(*dialog)}, {&listBoxView, &ListBox(*dialog)}};
  for (const auto& [view, list] : views) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.change);
      EXPECT_TRUE(view->ReplaceAll(start));
      view->Select(3);
      std::vector<QPersistentModelIndex> before;
      for (int row = 0; row < list->model()->rowCount(); ++row)
        before.emplace_back(list->model()->index(row, 0));
      EXPECT_TRUE(view->ReplaceAll(c.entries));
      const int count = list->model()->rowCount();
      ASSERT_EQ(count, static_cast<int>(c.entries.size()));
      for (int row = 0; row < count; ++row) {
        EXPECT_EQ(list->model()->index(row, 0).data().toString().toStdString(),
                  c.entries[static_cast<std::size_t>(row)]);
      }
      for (int row = 0; row < c.keptFirst; ++row) EXPECT_EQ(before[row].row(), row) << row;
      for (int k = 1; k <= c.keptLast; ++k)
        EXPECT_EQ(before[before.size() - k].row(), count - k) << k;
      EXPECT_EQ(view->SelectedIndex(), kNoSelection);
      EXPECT_FALSE(list->selectionModel()->hasSelection());
    }
  }
}

// Lines changed by anything but the view (a text set on a line, a line
// taken out) are compared as they are when the list is filled again: it
// shows exactly the new entries.
TEST(ListViews, AListChangedBehindTheViewIsFilledAgainFromItsLines) {
  const std::vector<std::string> start = {"A", "B", "C", "D"};
  const std::vector<std::string> next = {"A", "B", "Cc", "D"};
  const std::function<void(QListWidget&)> changes[] = {
      [](QListWidget& list) { list.item(1)->setText("Z"); },
      [](QListWidget& list) { delete list.takeItem(3); },
      [](QListWidget& list) { list.insertItem(0, "Y"); },
  };
  auto dialog = BuildListsDialog();
  QListWidget& list = ListBox(*dialog);
  ListWidgetView view(list);
  for (const auto& change : changes) {
    EXPECT_TRUE(view.ReplaceAll(start));
    change(list);
    EXPECT_TRUE(view.ReplaceAll(next));
    ASSERT_EQ(list.count(), static_cast<int>(next.size()));
    for (int row = 0; row < list.count(); ++row)
      EXPECT_EQ(list.item(row)->text().toStdString(), next[static_cast<std::size_t>(row)]);
  }
}

// An entry shows each byte as the code page has it, whether the entry holds
// the bytes that differ from Latin-1 (0x80 to 0x9F) or not.
TEST(ListViews, EveryByteOfAnEntryShowsAsTheCodePageHasIt) {
  std::string bytes;
  for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
  const QString whole = FromWindows1252(bytes);
  ASSERT_EQ(whole.size(), 255);
  EXPECT_EQ(whole[0x80 - 1], QChar(0x20AC));  // the euro sign
  for (int byte = 1; byte < 256; ++byte)
    EXPECT_EQ(FromWindows1252(std::string(1, static_cast<char>(byte))), QString(whole[byte - 1]))
        << byte;
}

// Appending, one entry or many, leaves a drop-down list's choice as it
// was, none included; Select past the last entry chooses none.
TEST(ListViews, ADropDownListKeepsItsChoiceWhileEntriesAreAdded) {
  auto dialog = BuildListsDialog();
  auto& combo = *ControlAs<QComboBox>(dialog.get(), 1082);
  DropDownListView view(combo);
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce);
    Refill(view, {"Laser", "Matrix"}, atOnce);
    EXPECT_EQ(view.SelectedIndex(), kNoSelection);
    view.Select(1);
    if (atOnce) {
      EXPECT_TRUE(view.AppendAll({"PDF File", "Plotter"}));
    } else {
      EXPECT_TRUE(view.Append("PDF File"));
    }
    EXPECT_EQ(view.SelectedIndex(), 1);
    EXPECT_EQ(combo.count(), atOnce ? 4 : 3);
    view.Select(combo.count());
    EXPECT_EQ(view.SelectedIndex(), kNoSelection);
  }
}

// A list of the core's own that refuses an entry: a fill stops there, the
// entries before it stay, and the fill tells.
TEST(ListViews, AFillEntryByEntryStopsAtTheEntryTheListRefuses) {
  class Refusing : public ListView {
   public:
    void Clear() override { entries.clear(); }
    bool Append(const std::string& entry) override {
      if (entry == "refused") return false;
      entries.push_back(entry);
      return true;
    }
    int SelectedIndex() const override { return kNoSelection; }
    void Select(int) override {}
    std::vector<std::string> entries;
  } list;
  EXPECT_FALSE(list.AppendAll({"Ames, Bo", "refused", "Lee, Ng"}));
  EXPECT_EQ(list.entries, std::vector<std::string>{"Ames, Bo"});
  EXPECT_TRUE(list.AppendAll({"Lee, Ng"}));
  EXPECT_EQ(list.entries, (std::vector<std::string>{"Ames, Bo", "Lee, Ng"}));
}

}  // namespace
}  // namespace vernmark
