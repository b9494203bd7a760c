// The choice of players for the individual players report
// (REPORT3DEFDIALOG): every player in the working file's order, any number
// of them selected. Print marks each player record's reportSelected with 1
// or 0, so the choice reaches the report through the working file.
#pragma once

#include "platform/host.h"
#include "platform/list_view.h"

namespace vernmark {

constexpr int kPlayerChoiceList = 1131;
constexpr int kPlayerChoicePrintButton = 1075;
constexpr int kSelectAllButton = 1161;
constexpr int kUnselectAllButton = 1162;
constexpr unsigned kPlayerChoiceHelpContext = 1045;

// A list in which every click toggles an entry.
class ChoiceListView : public ListView {
 public:
  virtual bool IsSelected(int index) const = 0;
  // Selects (or deselects) every entry at once.
  virtual void SelectAll(bool selected) = 0;
};

class PlayerChoiceDialog {
 public:
  PlayerChoiceDialog(WindowHandle dialog, ChoiceListView& list);

  // Once the dialog is on screen: the players' display names, none
  // selected.
  void Fill();
  void SelectAll() { list_.SelectAll(true); }
  void UnselectAll() { list_.SelectAll(false); }
  // True when at least one player was chosen and every player record was
  // marked: the dialog ends with 0. False after "You must select at least
  // one player." or a failed read or write (the dialog stays open).
  bool Print();
  void Help();

 private:
  WindowHandle dialog_;
  ChoiceListView& list_;
};

}  // namespace vernmark
