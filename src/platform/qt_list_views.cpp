#include "platform/qt_list_views.h"

#include "platform/changed_lines.h"
#include "platform/qt_text_fit.h"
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

// The view's own changes of the lines, which keep what it knows of them.
class ListWidgetView::OwnChange {
 public:
  explicit OwnChange(ListWidgetView& view) : view_(view) { view_.changing_ = true; }
  ~OwnChange() { view_.changing_ = false; }
  OwnChange(const OwnChange&) = delete;
  OwnChange& operator=(const OwnChange&) = delete;

 private:
  ListWidgetView& view_;
};

ListWidgetView::ListWidgetView(QListWidget& list) : list_(list) {
  list_.setUniformItemSizes(true);
  DeclareTextEntries(list_);
  // A sorting list puts lines where it likes; any change of the lines but
  // the view's own leaves them unknown.
  shownKnown_ = !list_.isSortingEnabled() && list_.count() == 0;
  const QAbstractItemModel* model = list_.model();
  const auto forget = [this] {
    if (!changing_) shownKnown_ = false;
  };
  watches_ = {
      QObject::connect(model, &QAbstractItemModel::rowsInserted, &list_, forget),
      QObject::connect(model, &QAbstractItemModel::rowsRemoved, &list_, forget),
      QObject::connect(model, &QAbstractItemModel::rowsMoved, &list_, forget),
      QObject::connect(model, &QAbstractItemModel::dataChanged, &list_, forget),
      QObject::connect(model, &QAbstractItemModel::layoutChanged, &list_, forget),
      QObject::connect(model, &QAbstractItemModel::modelReset, &list_, forget),
  };
}

ListWidgetView::~ListWidgetView() {
  for (const QMetaObject::Connection& watch : watches_) QObject::disconnect(watch);
}

// The current line is cleared through the view, so that the keyboard focus
// does not make the first line current (and show it in the combo box's edit
// field) by itself while nothing is selected.
void ListWidgetView::ClearSelection() {
  list_.clearSelection();
  list_.setCurrentIndex(QModelIndex());
}

void ListWidgetView::Clear() {
  const OwnChange own(*this);
  list_.clear();
  shown_.clear();
  shownKnown_ = !list_.isSortingEnabled();
  ClearSelection();
}

bool ListWidgetView::Append(const std::string& entry) {
  const OwnChange own(*this);
  list_.addItem(FromWindows1252(entry));
  shown_.push_back(entry);
  return true;
}

bool ListWidgetView::AppendAll(const std::vector<std::string>& entries) {
  const OwnChange own(*this);
  if (!entries.empty()) list_.addItems(TextsOf(entries));
  shown_.insert(shown_.end(), entries.begin(), entries.end());
  return true;
}

bool ListWidgetView::ReplaceAll(const std::vector<std::string>& entries) {
  ClearSelection();
  const OwnChange own(*this);
  if (shownKnown_ && shown_.size() == static_cast<std::size_t>(list_.count())) {
    ReplaceKnown(entries);
  } else {
    ReplaceByTexts(entries);
    shown_ = entries;
    shownKnown_ = !list_.isSortingEnabled();
  }
  return true;
}

void ListWidgetView::ReplaceKnown(const std::vector<std::string>& entries) {
  const ChangedLines lines =
      FindChangedLines(static_cast<int>(shown_.size()), static_cast<int>(entries.size()),
                       [&](int oldRow, int newRow) { return shown_[oldRow] == entries[newRow]; });
  const auto at = [](const auto& all, int row) { return all.begin() + row; };
  // The entry that moved may have been renamed on its way.
  if (lines.movedDown) {
    delete list_.takeItem(lines.head);
    list_.insertItem(lines.newEnd - 1, FromWindows1252(entries[lines.newEnd - 1]));
  } else if (lines.movedUp) {
    delete list_.takeItem(lines.oldEnd - 1);
    list_.insertItem(lines.head, FromWindows1252(entries[lines.head]));
  } else {
    if (lines.oldEnd > lines.head) list_.model()->removeRows(lines.head, lines.oldEnd - lines.head);
    if (lines.newEnd > lines.head) {
      const std::vector<std::string> added(at(entries, lines.head), at(entries, lines.newEnd));
      list_.insertItems(lines.head, TextsOf(added));
    }
  }
  shown_.erase(at(shown_, lines.head), at(shown_, lines.oldEnd));
  shown_.insert(at(shown_, lines.head), at(entries, lines.head), at(entries, lines.newEnd));
}

void ListWidgetView::ReplaceByTexts(const std::vector<std::string>& entries) {
  const QStringList texts = TextsOf(entries);
  const int newCount = static_cast<int>(texts.size());
  const ChangedLines lines = FindChangedLines(list_.count(), newCount, [&](int oldRow, int newRow) {
    return list_.item(oldRow)->text() == texts[newRow];
  });
  // The entry that moved may have been renamed on its way.
  if (lines.movedDown) {
    delete list_.takeItem(lines.head);
    list_.insertItem(lines.newEnd - 1, texts[lines.newEnd - 1]);
    return;
  }
  if (lines.movedUp) {
    delete list_.takeItem(lines.oldEnd - 1);
    list_.insertItem(lines.head, texts[lines.head]);
    return;
  }
  if (lines.oldEnd > lines.head) list_.model()->removeRows(lines.head, lines.oldEnd - lines.head);
  if (lines.newEnd > lines.head) {
    const bool all = lines.head == 0 && lines.newEnd == newCount;
    list_.insertItems(lines.head, all ? texts : texts.mid(lines.head, lines.newEnd - lines.head));
  }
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

// The current line is cleared through the view, so that the keyboard focus
// does not make the first line current (and show it in the combo box's edit
// field) by itself while nothing is selected.
void TextListView::ClearSelection() {
  list_.clearSelection();
  list_.setCurrentIndex(QModelIndex());
}

void TextListView::Clear() {
  list_.entries().Clear();
  ClearSelection();
}

bool TextListView::Append(const std::string& entry) {
  JoinedEntries one;
  one.Append(entry);
  list_.entries().AppendAll(one);
  return true;
}

bool TextListView::AppendAll(const std::vector<std::string>& entries) {
  list_.entries().AppendAll(JoinedEntries(entries));
  return true;
}

bool TextListView::ReplaceAll(const std::vector<std::string>& entries) {
  return ReplaceAllJoined(JoinedEntries(entries));
}

bool TextListView::ReplaceAllJoined(const JoinedEntries& entries) {
  ClearSelection();
  list_.entries().ReplaceAll(entries);
  return true;
}

int TextListView::SelectedIndex() const {
  const int row = list_.selectedRow();
  return row < 0 ? kNoSelection : row;
}

void TextListView::Select(int index) {
  if (IsEntryIndex(index, list_.count())) {
    list_.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return;
  }
  ClearSelection();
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
