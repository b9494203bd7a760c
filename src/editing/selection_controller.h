// The chooser (SELECTIONDIALOG in modes 1, 3 and 4, SELECTPLAYERSCORESDIALOG
// in mode 2): lists the players, flights or groups of the working file and
// opens the matching editor for the chosen entry or a new one, or deletes
// the chosen entry. Every change goes to the working file at once; after it
// the kind is sorted and the list refilled with the selection kept at the
// same line. The dialog's result tells whether any record was written or
// deleted, so that the main window recounts the records.
#pragma once

#include <cstdint>
#include <string>

#include "editing/entity_edit.h"
#include "editing/selection_mode.h"
#include "platform/host.h"
#include "platform/list_view.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The chooser's window as the core sees it: the list 1131 and the texts
// that the mode puts on the window.
class SelectionView : public ListView {
 public:
  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetControlText(int controlId, const std::string& text) = 0;
};

class SelectionController {
 public:
  // dialog: the chooser's window, owner of its boxes and editors; header:
  // the tournament's (score entry plays by its team format). The view, the
  // editors and the header must outlive the controller.
  SelectionController(SelectionMode mode, WindowHandle dialog, SelectionView& view,
                      EditorRunner& editors, const TournamentRecord& header);

  // Once the dialog is on screen: puts the mode's texts on it (mode 2 keeps
  // its template's) and fills the list, under the wait cursor. The first
  // entry is selected at first; nothing when the list is empty.
  void Open();

  // Button 1135, a double click on an entry of list 1131, or Enter in it.
  void Edit();
  // Button 1132 (modes 1, 3 and 4): the editor opens empty.
  void New();
  // Button 1133 (modes 1, 3 and 4): asks, then removes the chosen record.
  void Delete();
  // Help (19): the mode's help topic.
  void Help() const;

  // Close (2) and the Escape key end the dialog with this: 1 once a record
  // was written or deleted through this dialog, else 0 (always 0 in mode 2).
  int Result() const { return changed_; }

  std::int32_t itemCount() const { return itemCount_; }

 private:
  const SelectionModeRow& row() const { return SelectionModeTable(mode_); }
  void ShowTexts();
  Status FillList();
  void RefillKeepingSelection();
  void EditAndRefresh(std::uint16_t ordinal);
  Status RunEdit(std::uint16_t ordinal);
  Status SortKind();
  int AskDeleteQuestion(const TournamentRecord& record);

  SelectionMode mode_;
  WindowHandle dialog_;
  SelectionView& view_;
  EditorRunner& editors_;
  const TournamentRecord& header_;
  std::uint16_t changed_ = 0;
  std::int32_t itemCount_ = 0;
};

// The selection after a refill: the same index as before, moved up to the
// last entry when the list became shorter; none when there was none before
// or the list is empty.
int RestoredSelection(int previousIndex, std::int32_t itemCount);

}  // namespace vernmark
