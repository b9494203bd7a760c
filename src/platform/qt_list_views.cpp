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
void ListWidgetView::ClearSelection() {
  list_.clearSelection();
  list_.setCurrentIndex(QModelIndex());
}

void ListWidgetView::Clear() {
  list_.clear();
  ClearSelection();
}

bool ListWidgetView::Append(const std::string& entry) {
  list_.addItem(FromWindows1252(entry));
  return true;
}

bool ListWidgetView::AppendAll(const std::vector<std::string>& entries) {
  if (!entries.empty()) list_.addItems(TextsOf(entries));
  return true;
}

bool ListWidgetView::ReplaceAll(const std::vector<std::string>& entries) {
  ClearSelection();
  const QStringList texts = TextsOf(entries);
  const int oldCount = list_.count();
  const int newCount = static_cast<int>(texts.size());
  auto same = [&](int oldRow, int newRow) { return list_.item(oldRow)->text() == texts[newRow]; };
  int head = 0;
  while (head < oldCount && head < newCount && same(head, head)) ++head;
  int tail = 0;
  while (tail < oldCount - head && tail < newCount - head &&
         same(oldCount - 1 - tail, newCount - 1 - tail)) {
    ++tail;
  }
  // The lines between differ: old rows [head, oldEnd), new [head, newEnd).
  const int oldEnd = oldCount - tail;
  const int newEnd = newCount - tail;
  QAbstractItemModel* model = list_.model();
  if (oldEnd - head == newEnd - head && oldEnd - head >= 2) {
    bool movedDown = true;  // the first of them now stands last
    bool movedUp = true;    // the last of them now stands first
    for (int k = head; k + 1 < oldEnd && (movedDown || movedUp); ++k) {
      movedDown = movedDown && same(k + 1, k);
      movedUp = movedUp && same(k, k + 1);
    }
    // The entry that moved may have been renamed on its way.
    if (movedDown) {
      delete list_.takeItem(head);
      list_.insertItem(newEnd - 1, texts[newEnd - 1]);
      return true;
    }
    if (movedUp) {
      delete list_.takeItem(oldEnd - 1);
      list_.insertItem(head, texts[head]);
      return true;
    }
  }
  if (oldEnd > head) model->removeRows(head, oldEnd - head);
  if (newEnd > head) list_.insertItems(head, texts.mid(head, newEnd - head));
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
