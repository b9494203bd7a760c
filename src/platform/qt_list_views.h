// The program's list controls as the core's ListView: entries in the order
// appended, one selected entry or none. A fill of many entries goes into
// the control in one insertion.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/list_view.h"

namespace vernmark {

// The list of the chooser's simple combo box (1131). Its selected entry is
// the list's selected line; the current line alone, which the keyboard
// focus may set without selecting it, does not count. Its entries are lines
// of text alone, all of one height: the list lays them out as such, without
// measuring each entry again at every layout.
//
// ReplaceAll (a list filled again) changes only the lines that differ: the lines the old and new
// entries share at the start and at the end stay, an entry that moved is taken out and put in once,
// and only the rest is replaced, so a list of thousands filled again after one change does not make
// every line anew. It shows the same entries as a list cleared and filled, with nothing selected.
// The view keeps the entries it put into the list, as the core gave them, so that the lines that
// stay are found on those texts and only the lines put in anew are converted; once anything else
// changes the list's lines, it compares with the lines themselves.
class ListWidgetView : public ListView {
 public:
  explicit ListWidgetView(QListWidget& list);
  ~ListWidgetView() override;
  ListWidgetView(const ListWidgetView&) = delete;
  ListWidgetView& operator=(const ListWidgetView&) = delete;

  void Clear() override;
  bool Append(const std::string& entry) override;
  bool AppendAll(const std::vector<std::string>& entries) override;
  bool ReplaceAll(const std::vector<std::string>& entries) override;
  int SelectedIndex() const override;
  void Select(int index) override;

 private:
  class OwnChange;

  void ClearSelection();
  // ReplaceAll comparing with the entries kept, or with the lines' texts.
  void ReplaceKnown(const std::vector<std::string>& entries);
  void ReplaceByTexts(const std::vector<std::string>& entries);

  QListWidget& list_;
  std::vector<std::string> shown_;  // the list's lines as the core gave them, while known
  bool shownKnown_ = true;
  bool changing_ = false;  // the view itself is changing the lines
  std::vector<QMetaObject::Connection> watches_;
};

// A drop-down list of choices (the player editor's flights and groups, the
// printers, the backup drives); its current entry is the selected one, and
// appending entries leaves it as it was.
class DropDownListView : public ListView {
 public:
  explicit DropDownListView(QComboBox& combo) : combo_(combo) {}

  void Clear() override;
  bool Append(const std::string& entry) override;
  bool AppendAll(const std::vector<std::string>& entries) override;
  int SelectedIndex() const override;
  void Select(int index) override;

 private:
  QComboBox& combo_;
};

}  // namespace vernmark
