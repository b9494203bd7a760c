// The list controls of the program as the core sees them (the chooser,
// the player editor's flights and groups, the printer list, the backup
// drives, the choice of players): entries appended in order, one selected
// entry or none. The window program wraps its combo boxes, drop-down lists
// and list boxes in this.
#pragma once

#include <string>
#include <vector>

#include "platform/joined_entries.h"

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
  // Adds the entries after the last one, in order, as Append adds each;
  // false when the control refuses one (those before it stay). The window
  // program's lists take them in one insertion, so that a list is measured
  // and fitted once per fill and not once per entry.
  virtual bool AppendAll(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      if (!Append(entry)) return false;
    }
    return true;
  }
  // Clear and AppendAll as one: the list holds exactly these entries and
  // nothing is selected. A list may keep the lines that stay the same.
  virtual bool ReplaceAll(const std::vector<std::string>& entries) {
    Clear();
    return AppendAll(entries);
  }
  // ReplaceAll with the entries joined in one text, as a list of a whole
  // field is made.
  virtual bool ReplaceAllJoined(const JoinedEntries& entries) { return ReplaceAll(entries.Split()); }
  // The index of the selected entry, kNoSelection when there is none.
  virtual int SelectedIndex() const = 0;
  // Selects the entry at index; kNoSelection, or an index past the last
  // entry, leaves nothing selected.
  virtual void Select(int index) = 0;
};

}  // namespace vernmark
