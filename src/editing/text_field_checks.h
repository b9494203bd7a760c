// The checks an editor makes on its text fields when OK is pressed: each
// field holds at most 50 characters, and a required field must not be empty.
// The first complaint is shown as a stop box and names the field to focus.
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

// Checks the fields in order, each for its length and then for being empty,
// and stops at the first complaint: shows it (owner, caption code, stop
// icon, OK) and gives the control to focus. No complaint gives nullopt.
std::optional<int> FirstTextFieldComplaint(WindowHandle owner, std::uint16_t captionCode,
                                           std::span<const TextFieldRule> rules);

// True when a typed text does not fit a record's text field.
bool TextTooLong(const std::string& text);

}  // namespace vernmark
