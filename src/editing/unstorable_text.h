// Characters that an editor's text field may hold but a record text cannot
// (those Windows-1252 lacks, such as the "ř" of "Dvořák"). The field keeps
// what was typed, a note under it names them while it holds any, and OK
// refuses the form, naming the field and the characters, so that nothing
// typed is dropped or stored as something else.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "tournament/text_field_checks.h"

namespace vernmark {

// The characters of the text that Windows-1252 cannot hold, each once, in
// the order they first appear.
std::u32string UnstorableCharactersOf(std::u32string_view text);

// The unstorable characters of an editor's text fields, by edit id; an edit
// whose text can be stored is absent.
using UnstorableCharacters = std::map<int, std::u32string>;

// One of an editor's text fields, as its complaint names it.
struct NamedTextField {
  int controlId;
  const char* label;  // "Player Last Name"
};

// A character as a message names it (UTF-8): in quotes, or by its number
// when it would not show (a control character).
std::string ShownCharacter(char32_t c);

// The characters as a message lists them (UTF-8): "\"Ł\"", "\"Ł\" and
// \"ř\"", "\"a\", \"b\" and \"c\""; past five, the first five and "others".
std::string ShownCharacters(std::u32string_view characters);

// The complaint about the first of the fields, in the order given, that
// holds characters a record text cannot, with its text in UTF-8: "Player
// Last Name holds \"ř\", which the tournament file cannot store."; nullopt
// when none does.
std::optional<FieldComplaint> UnstorableTextComplaint(std::span<const NamedTextField> fields,
                                                      const UnstorableCharacters& unstorable);

// Shows such a complaint as a stop box with OK.
void ShowUnstorableTextComplaint(WindowHandle owner, std::uint16_t captionCode,
                                 const FieldComplaint& complaint);

// The note under a field while it holds such characters (UTF-8): "\"ř\"
// cannot be stored (not in the Windows character set)."
std::string UnstorableNoteText(std::u32string_view characters);

}  // namespace vernmark
