// The radio buttons and check boxes of the reports' options dialogs as the
// core sees them, addressed by their control ids.
#pragma once

#include <string>

namespace vernmark {

class OptionButtons {
 public:
  virtual ~OptionButtons() = default;
  virtual bool IsChecked(int id) const = 0;
  // Checks checkId among the buttons firstId to lastId and unchecks the
  // others; an id outside the range unchecks them all.
  virtual void CheckRadio(int firstId, int lastId, int checkId) = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  // A button's text, with its letter marked by '&' (Windows-1252).
  virtual void SetText(int id, const std::string& text) = 0;
};

// The first checked button of firstId to lastId as 1, 2, ...; 0 when none
// is checked.
int CheckedOrdinal(const OptionButtons& buttons, int firstId, int lastId);

}  // namespace vernmark
