#include "platform/qt_list_views.h"

#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

bool IsEntryIndex(int index, int count) {
  return index >= 0 && index < count;
}

QStringList TextsOf(const std::vector<std::string>& entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) texts.append(FromWindows1252(entry));
  return texts;
}

}  // namespace

ListWidgetView::ListWidgetView(QListWidget& list) : list_(list) {
  list_.setUniformItemSizes(true);
}

// The current line is cleared through the view, so that the keyboard focus
// does not make the first line current (and show it in the combo box's edit
// field) by itself while nothing is selected.
void ListWidgetView::Clear() {
  list_.clear();
  list_.setCurrentIndex(QModelIndex());
}

bool ListWidgetView::Append(const std::string& entry) {
  list_.addItem(FromWindows1252(entry));
  return true;
}

bool ListWidgetView::AppendAll(const std::vector<std::string>& entries) {
  if (!entries.empty()) list_.addItems(TextsOf(entries));
  return true;
}

int ListWidgetView::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = list_.selectedItems();
  return selected.isEmpty() ? kNoSelection : list_.row(selected.front());
}

void ListWidgetView::Select(int index) {
  if (IsEntryIndex(index, list_.count())) {
    list_.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return;
  }
  list_.clearSelection();
  list_.setCurrentIndex(QModelIndex());
}

void DropDownListView::Clear() {
  combo_.clear();
}

// A drop-down list makes its first entry current by itself; the choice
// stays as it was until Select.
bool DropDownListView::Append(const std::string& entry) {
  const int current = combo_.currentIndex();
  combo_.addItem(FromWindows1252(entry));
  combo_.setCurrentIndex(current);
  return true;
}

bool DropDownListView::AppendAll(const std::vector<std::string>& entries) {
  if (entries.empty()) return true;
  const int current = combo_.currentIndex();
  combo_.addItems(TextsOf(entries));
  combo_.setCurrentIndex(current);
  return true;
}

int DropDownListView::SelectedIndex() const {
  const int index = combo_.currentIndex();
  return index < 0 ? kNoSelection : index;
}

void DropDownListView::Select(int index) {
  combo_.setCurrentIndex(IsEntryIndex(index, combo_.count()) ? index : -1);
}

}  // namespace vernmark
