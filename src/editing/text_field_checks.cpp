#include "editing/text_field_checks.h"

#include "base/messages.h"
#include "tournament/tournament_record.h"

namespace vernmark {

bool TextTooLong(const std::string& text) {
  return text.size() > kMaxTextLength;
}

std::optional<int> FirstTextFieldComplaint(WindowHandle owner, std::uint16_t captionCode,
                                           std::span<const TextFieldRule> rules) {
  for (const TextFieldRule& rule : rules) {
    if (TextTooLong(rule.text)) {
      ShowMessage(owner, captionCode, kBoxIconStop | kBoxOk, rule.tooLongFormat,
                  static_cast<int>(kMaxTextLength));
      return rule.controlId;
    }
    if (rule.emptyMessage != nullptr && rule.text.empty()) {
      ShowMessage(owner, captionCode, kBoxIconStop | kBoxOk, "%s", rule.emptyMessage);
      return rule.controlId;
    }
  }
  return std::nullopt;
}

}  // namespace vernmark
