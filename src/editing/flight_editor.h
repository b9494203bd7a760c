// The flight editor (EDITFLIGHTDIALOG): shows the flight in the edit buffer
// and, on OK, checks what was typed and stores it there. Cancel ends the
// dialog with -1 and needs nothing from here.
#pragma once

#include <optional>
#include <string>

#include "editing/unstorable_text.h"
#include "platform/host.h"
#include "platform/ok_outcome.h"
#include "tournament/text_field_checks.h"

namespace vernmark {

constexpr int kFlightNameEdit = 11;
constexpr int kFlightOtherInfoEdit = 12;
constexpr int kFlightEditorFirstFocus = kFlightNameEdit;
constexpr unsigned kFlightEditorHelpContext = 1013;

struct FlightForm {
  std::string name;       // edit 11
  std::string otherInfo;  // edit 12
};

// The text fields, as OK names them when one holds a character that a
// record text cannot.
constexpr NamedTextField kFlightTextFields[] = {
    {kFlightNameEdit, "Flight Name"},
    {kFlightOtherInfoEdit, "Other Information"},
};

// What the edits show when the editor opens.
FlightForm LoadFlightForm();

// The first complaint OK makes about the form, in the editor's order, or
// nullopt when it passes.
std::optional<FieldComplaint> FlightFormComplaint(const FlightForm& form);

// OK: marks the edit buffer as a flight of this tournament, then checks the
// fields for characters a record text cannot hold (unstorable, as the
// window found them), then the form. A complaint is shown and the editor
// stays open on its field; otherwise both texts are stored and the editor
// ends with 0.
OkOutcome FlightEditorOk(WindowHandle editor, const FlightForm& form,
                         const UnstorableCharacters& unstorable = {});

}  // namespace vernmark
