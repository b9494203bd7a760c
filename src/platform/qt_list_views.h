// The program's list controls as the core's ListView: entries in the order
// appended, one selected entry or none. A fill of many entries goes into
// the control in one insertion.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/list_view.h"
#include "platform/qt_text_list.h"

namespace vernmark {

// The list of the chooser's simple combo box (1131). Its selected entry is
// the list's selected line; the current line alone, which the keyboard
// focus may set without selecting it, does not count. The list holds the
// entries as the core gives them (TextListModel): a fill converts none of
// them, and ReplaceAll (a list filled again) changes only the lines that
// differ, so a list of thousands filled again after one change keeps every
// other line, and shows the same entries as a list cleared and filled,
// with nothing selected.
class TextListView : public ListView {
 public:
  explicit TextListView(TextList& list) : list_(list) {}

  void Clear() override;
  bool Append(const std::string& entry) override;
  bool AppendAll(const std::vector<std::string>& entries) override;
  bool ReplaceAll(const std::vector<std::string>& entries) override;
  bool ReplaceAllJoined(const JoinedEntries& entries) override;
  int SelectedIndex() const override;
  void Select(int index) override;

 private:
  void ClearSelection();

  TextList& list_;
};

// A list box of the program's (the draw's result, the teams). Its entries
// are lines of text alone, all of one height: the list lays them out as
// such, without measuring each entry again at every layout. Selection and
// ReplaceAll as in TextListView. The view keeps the entries it put into
// the list, as the core gave them, so that the lines that stay are found
// on those texts and only the lines put in anew are converted; once
// anything else changes the list's lines, it compares with the lines
// themselves.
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
