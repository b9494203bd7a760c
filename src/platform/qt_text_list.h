// The list of a simple combo box (the chooser's, 1131): lines of text
// alone, all of one height, held in a model of its own. The model keeps
// each entry as the core gives it (Windows-1252 bytes) and converts it to
// the screen's text the first time a line is shown or read, so that a
// list of thousands of entries is filled and taken down without making an
// item, a text and a copy of it per entry.
#pragma once

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/joined_entries.h"

namespace vernmark {

class TextListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TextListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // The list lays out and looks up each of its lines through index():
  // found here without asking the model's size through its virtual calls.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override {
    return row >= 0 && row < count() && column == 0 && !parent.isValid() ? createIndex(row, 0)
                                                                        : QModelIndex();
  }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int count() const { return static_cast<int>(entries_.size()); }
  // The entry of a row as the core gave it, and as the screen shows it.
  std::string_view EntryAt(int row) const { return entries_[static_cast<std::size_t>(row)]; }
  const QString& TextAt(int row) const;

  // A sorting list puts each entry added where its text sorts (letter case
  // counting, after the equal ones); the others keep the order given.
  void SetSorting(bool sorting) { sorting_ = sorting; }
  bool IsSorting() const { return sorting_; }

  void Clear();
  // The entries after the last one, in one insertion (one by one where the
  // list sorts).
  void AppendAll(const JoinedEntries& entries);
  // The list holds exactly these entries. Only the lines that differ change:
  // the lines the old and new entries share at the start and at the end
  // stay, an entry that moved is taken out and put in once, and only the
  // rest is replaced.
  void ReplaceAll(const JoinedEntries& entries);

 private:
  // The entries [first, last) of entries, put in before row.
  void Insert(int row, const JoinedEntries& entries, int first, int last);
  void Remove(int row, int count);
  int SortedRow(std::string_view entry) const;

  JoinedEntries entries_;
  mutable std::vector<QString> texts_;  // the entries converted, null until first read
  bool sorting_ = false;
};

class TextList : public QListView {
  Q_OBJECT

 public:
  explicit TextList(QWidget* parent = nullptr);

  TextListModel& entries() const { return *entries_; }
  int count() const { return entries_->count(); }
  QString text(int row) const;
  void setSortingEnabled(bool sorting) { entries_->SetSorting(sorting); }
  bool isSortingEnabled() const { return entries_->IsSorting(); }

  // The selected line, -1 when none is: the current line alone, which the
  // keyboard focus may set without selecting it, does not count.
  int selectedRow() const;
  int currentRow() const { return currentIndex().row(); }
  void setCurrentRow(int row, QItemSelectionModel::SelectionFlags how =
                                  QItemSelectionModel::ClearAndSelect);

 signals:
  // The current line's text, empty when no line is current.
  void currentTextChanged(const QString& text);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  TextListModel* entries_;
};

}  // namespace vernmark
