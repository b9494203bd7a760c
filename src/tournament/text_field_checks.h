// The checks an editor makes on its text fields when OK is pressed: each
// field holds at most 50 characters, and a required field must not be empty.
// The first complaint names its message and the field to focus; the editor
// shows it as a stop box, the player import as the reason a row is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/host.h"

namespace vernmark {

struct TextFieldRule {
  const std::string& text;    // what was typed (Windows-1252)
  const char* tooLongFormat;  // "... must be %i characters or less.", filled with 50
  const char* emptyMessage;   // nullptr: the field may stay empty
  int controlId;              // the edit to focus after a complaint
};

// A refused entry: the message the editor shows and the edit it focuses.
struct FieldComplaint {
  std::string text;  // "... must be 50 characters or less." or the empty message
  int controlId;
};

// Checks the fields in order, each for its length and then for being empty,
// and gives the first complaint without showing it; nullopt when none.
std::optional<FieldComplaint> FindTextFieldComplaint(std::span<const TextFieldRule> rules);

// Shows a complaint as a stop box with OK.
void ShowFieldComplaint(WindowHandle owner, std::uint16_t captionCode,
                        const FieldComplaint& complaint);

// True when a typed text does not fit a record's text field.
bool TextTooLong(const std::string& text);

}  // namespace vernmark
