#include "tournament/text_field_checks.h"

#include "base/messages.h"
#include "tournament/tournament_record.h"

namespace vernmark {

bool TextTooLong(const std::string& text) {
  return text.size() > kMaxTextLength;
}

std::optional<FieldComplaint> FindTextFieldComplaint(std::span<const TextFieldRule> rules) {
  for (const TextFieldRule& rule : rules) {
    if (TextTooLong(rule.text)) {
      return FieldComplaint{FormatMessageText(rule.tooLongFormat, static_cast<int>(kMaxTextLength)),
                            rule.controlId};
    }
    if (rule.emptyMessage != nullptr && rule.text.empty()) {
      return FieldComplaint{rule.emptyMessage, rule.controlId};
    }
  }
  return std::nullopt;
}

void ShowFieldComplaint(WindowHandle owner, std::uint16_t captionCode,
                        const FieldComplaint& complaint) {
  ShowMessage(owner, captionCode, kBoxIconStop | kBoxOk, "%s", complaint.text.c_str());
}

}  // namespace vernmark
