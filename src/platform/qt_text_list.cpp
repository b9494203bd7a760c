/*
 * Keeps a list's entries as bytes beside a parallel vector of converted texts, and shows them in a
 * single-selection view. Edits to the rows go through Insert, Remove or Clear, which change both
 * containers between the model's begin and end calls, so row n means the same entry in each and
 * attached views stay in step. AppendAll and ReplaceAll only work out which of these to call and
 * with which rows.
 */
#include "platform/qt_text_list.h"

#include <algorithm>

#include "platform/changed_lines.h"
#include "platform/qt_windows1252.h"

namespace vernmark {

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return TextAt(index.row());
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

const QString& TextListModel::TextAt(int row) const {
  QString& text = texts_[static_cast<std::size_t>(row)];
  // The reference points into texts_, so it holds only until rows are next added or removed.
  if (text.isNull()) text = FromWindows1252(EntryAt(row));
  return text;
}

void TextListModel::Clear() {
  if (entries_.empty()) return;
  beginResetModel();
  entries_.Clear();
  texts_.clear();
  endResetModel();
}

void TextListModel::Insert(int row, const JoinedEntries& entries, int first, int last) {
  if (first >= last) return;
  // Qt takes the last row inclusively: three entries put in at row 3 are announced as rows 3 to 5.
  beginInsertRows(QModelIndex(), row, row + (last - first) - 1);
  entries_.Insert(static_cast<std::size_t>(row), entries, static_cast<std::size_t>(first),
                  static_cast<std::size_t>(last));
  texts_.insert(texts_.begin() + row, static_cast<std::size_t>(last - first), QString());
  endInsertRows();
}

void TextListModel::Remove(int row, int count) {
  if (count <= 0) return;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  entries_.Erase(static_cast<std::size_t>(row), static_cast<std::size_t>(row + count));
  texts_.erase(texts_.begin() + row, texts_.begin() + row + count);
  endRemoveRows();
}

int TextListModel::SortedRow(std::string_view entry) const {
  const QString text = FromWindows1252(entry);
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    // Only a strictly smaller text goes left, so an equal one lands after its equals. The search
    // relies on the rows being in order already; SetSorting does not reorder them.
    if (QString::compare(text, TextAt(middle)) < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

void TextListModel::AppendAll(const JoinedEntries& entries) {
  const int added = static_cast<int>(entries.size());
  if (!sorting_) {
    Insert(count(), entries, 0, added);
    return;
  }
  // One at a time, since each row found depends on the entries put in before it.
  for (int entry = 0; entry < added; ++entry)
    Insert(SortedRow(entries[static_cast<std::size_t>(entry)]), entries, entry, entry + 1);
}

void TextListModel::ReplaceAll(const JoinedEntries& entries) {
  if (sorting_) {
    Clear();
    AppendAll(entries);
    return;
  }
  const ChangedLines lines =
      FindChangedLines(count(), static_cast<int>(entries.size()), [&](int oldRow, int newRow) {
        return EntryAt(oldRow) == entries[static_cast<std::size_t>(newRow)];
      });
  // The entry that moved may have been renamed on its way.
  if (lines.movedDown) {
    // The removal comes first and shortens the list by one, so newEnd - 1 is the entry's final
    // row: with head 0 and newEnd 4, row 0 goes out and new entry 3 goes in at row 3.
    Remove(lines.head, 1);
    Insert(lines.newEnd - 1, entries, lines.newEnd - 1, lines.newEnd);
  } else if (lines.movedUp) {
    Remove(lines.oldEnd - 1, 1);
    Insert(lines.head, entries, lines.head, lines.head + 1);
  } else {
    // Either range may be empty; that call then returns without signalling views.
    Remove(lines.head, lines.oldEnd - lines.head);
    Insert(lines.head, entries, lines.head, lines.newEnd);
  }
}

TextList::TextList(QWidget* parent) : QListView(parent), entries_(new TextListModel(this)) {
  setModel(entries_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString TextList::text(int row) const {
  return row >= 0 && row < count() ? entries_->TextAt(row) : QString();
}

int TextList::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void TextList::setCurrentRow(int row, QItemSelectionModel::SelectionFlags how) {
  selectionModel()->setCurrentIndex(entries_->index(row, 0), how);
}

void TextList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListView::currentChanged(current, previous);
  // The conditional yields a copy, so a slot may change the list without losing the text it was
  // handed.
  emit currentTextChanged(current.isValid() ? entries_->TextAt(current.row()) : QString());
}

}  // namespace vernmark
