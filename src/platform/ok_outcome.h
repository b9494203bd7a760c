// What pressing OK in an editing dialog leads to: the dialog ends, or it
// stays open (after the core has shown its message) with the focus on the
// field that was complained about.
#pragma once

namespace vernmark {

// The focus control of an OK that leaves the focus where it is.
constexpr int kKeepFocus = 0;

struct OkOutcome {
  bool endDialog = false;         // true: end the dialog with 0
  int focusControl = kKeepFocus;  // while it stays open: the control to focus
  bool operator==(const OkOutcome&) const = default;
};

inline OkOutcome OkEndsDialog() {
  return {true, kKeepFocus};
}
inline OkOutcome OkKeepsOpen(int focusControl) {
  return {false, focusControl};
}

}  // namespace vernmark
