// The system password in misc record 1: the start-up gate (Vernmark
// Password dialog) and the Edit Password dialog's OK, as the dialogs call
// them. The password guards only start-up.
#pragma once

#include <string>
#include <string_view>

#include "base/file_handle.h"
#include "platform/host.h"

namespace vernmark {

// What the gate found in misc record 1 when it opened.
struct PasswordGate {
  enum class State {
    kOpen,        // no password: the gate is never shown
    kLocked,      // a password is stored
    kUnreadable,  // the record could not be read: no entry can pass
  };
  State state = State::kOpen;
  std::string stored;  // the password field as stored
};

// Reads misc record 1 (a failure has shown its message). With no misc file
// (not even one that could be created) the gate is open.
PasswordGate OpenPasswordGate();

enum class GateAnswer {
  kPass,      // end the gate with 0: start-up goes on
  kTryAgain,  // the message was shown: empty the field, focus it, stay open
};

// OK of the gate with the entry field's text. A wrong entry shows
// "Incorrect password. Please re-enter password." owned by the gate.
GateAnswer CheckGateEntry(WindowHandle gate, const PasswordGate& found, std::string_view entry);

// OK of the Edit Password dialog: an empty entry removes the password,
// any other is stored in its safe form. kOk ends the dialog; kFailed (after
// its message) keeps it open.
Status SaveSystemPassword(std::string_view entry);

}  // namespace vernmark
