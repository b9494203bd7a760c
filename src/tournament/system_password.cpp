#include "tournament/system_password.h"

#include <optional>

#include "base/messages.h"
#include "records/misc_file.h"
#include "tournament/password_hash.h"

namespace vernmark {

PasswordGate OpenPasswordGate() {
  MiscRecord record;
  if (ReadMiscRecord(record, kPasswordRecord) != kOk) {
    // With no misc file at all no password was ever set (one that cannot be
    // made, in a data directory that takes no file, changes nothing). A
    // file that is there but cannot be read still lets no entry pass.
    if (MiscFileIsMissing()) return PasswordGate{PasswordGate::State::kOpen, {}};
    return PasswordGate{PasswordGate::State::kUnreadable, {}};
  }
  const std::string stored = record.text();
  if (stored.empty()) return PasswordGate{PasswordGate::State::kOpen, {}};
  return PasswordGate{PasswordGate::State::kLocked, stored};
}

GateAnswer CheckGateEntry(WindowHandle gate, const PasswordGate& found, std::string_view entry) {
  switch (found.state) {
    case PasswordGate::State::kOpen:
      return GateAnswer::kPass;
    case PasswordGate::State::kUnreadable:
      // With nothing to compare against, no entry can be the password.
      break;
    case PasswordGate::State::kLocked: {
      const std::optional<bool> matches = PasswordMatches(found.stored, entry);
      if (!matches) {
        ShowMemoryError("Cannot allocate memory.");
        return GateAnswer::kTryAgain;
      }
      if (*matches) return GateAnswer::kPass;
      break;
    }
  }
  ShowMessage(gate, kCaptionVernmark, kBoxIconStop,
              "Incorrect password. Please re-enter password.");
  return GateAnswer::kTryAgain;
}

Status SaveSystemPassword(std::string_view entry) {
  WaitCursor wait;
  std::string stored;
  if (!entry.empty()) {
    const std::optional<std::string> safe = SafePasswordForm(entry);
    if (!safe) {
      ShowMemoryError("Cannot allocate memory.");
      return kFailed;
    }
    stored = *safe;
  }
  MiscRecord record = PasswordRecord(stored);
  return WriteMiscRecord(record, kPasswordRecord);
}

}  // namespace vernmark
