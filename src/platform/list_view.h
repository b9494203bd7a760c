// The list controls of the chooser and the player editor as the core sees
// them: entries appended in order, one selected entry or none. The window
// program wraps its combo boxes, drop-down lists and list boxes in this.
#pragma once

#include <string>

namespace vernmark {

// The selected index of a list with no selected entry.
constexpr int kNoSelection = -1;

class ListView {
 public:
  virtual ~ListView() = default;
  // Removes every entry; nothing is selected afterwards.
  virtual void Clear() = 0;
  // Adds an entry (Windows-1252 text) after the last one, without sorting.
  // False when the control refuses it.
  virtual bool Append(const std::string& entry) = 0;
  // The index of the selected entry, kNoSelection when there is none.
  virtual int SelectedIndex() const = 0;
  // Selects the entry at index; kNoSelection, or an index past the last
  // entry, leaves nothing selected.
  virtual void Select(int index) = 0;
};

}  // namespace vernmark
