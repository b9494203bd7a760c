#include "editing/unstorable_text.h"

#include "base/messages.h"
#include "platform/utf8.h"
#include "platform/windows1252.h"

namespace vernmark {
namespace {

constexpr std::size_t kMostCharactersNamed = 5;

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::u32string UnstorableCharactersOf(std::u32string_view text) {
  std::u32string unstorable;
  for (char32_t c : text) {
    if (CodePointToWindows1252(c)) continue;
    if (unstorable.find(c) == std::u32string::npos) unstorable.push_back(c);
  }
  return unstorable;
}

std::string ShownCharacter(char32_t c) {
  if (IsControlCharacter(c)) return FormatMessageText("U+%04X", static_cast<unsigned>(c));
  std::string shown = "\"";
  AppendUtf8(shown, c);
  return shown + "\"";
}

std::string ShownCharacters(std::u32string_view characters) {
  const bool more = characters.size() > kMostCharactersNamed;
  const std::u32string_view named = characters.substr(0, kMostCharactersNamed);
  const std::size_t items = named.size() + (more ? 1 : 0);
  std::string text;
  for (std::size_t i = 0; i < items; ++i) {
    if (i > 0) text += i + 1 == items ? " and " : ", ";
    text += i < named.size() ? ShownCharacter(named[i]) : "others";
  }
  return text;
}

std::optional<FieldComplaint> UnstorableTextComplaint(std::span<const NamedTextField> fields,
                                                      const UnstorableCharacters& unstorable) {
  for (const NamedTextField& field : fields) {
    const auto found = unstorable.find(field.controlId);
    if (found == unstorable.end() || found->second.empty()) continue;
    return FieldComplaint{std::string(field.label) + " holds " + ShownCharacters(found->second) +
                              ", which the tournament file cannot store.",
                          field.controlId};
  }
  return std::nullopt;
}

void ShowUnstorableTextComplaint(WindowHandle owner, std::uint16_t captionCode,
                                 const FieldComplaint& complaint) {
  ShowMessage(owner, captionCode, kBoxIconStop | kBoxOk | kBoxTextUtf8, "%s",
              complaint.text.c_str());
}

std::string UnstorableNoteText(std::u32string_view characters) {
  return ShownCharacters(characters) + " cannot be stored (not in the Windows character set).";
}

}  // namespace vernmark
