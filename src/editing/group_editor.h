// The group editor (EDITGROUPDIALOG): shows the group in the edit buffer
// and, on OK, checks what was typed and stores it there. Starting hole and
// tee-off time are free text. Cancel ends the dialog with -1.
#pragma once

#include <optional>
#include <string>

#include "editing/unstorable_text.h"
#include "platform/host.h"
#include "platform/ok_outcome.h"
#include "tournament/text_field_checks.h"

namespace vernmark {

constexpr int kGroupNameEdit = 1134;
constexpr int kGroupStartingHoleEdit = 13;
constexpr int kGroupTeeTimeEdit = 14;
constexpr int kGroupOtherInfoEdit = 1130;
constexpr int kGroupEditorFirstFocus = kGroupNameEdit;
constexpr unsigned kGroupEditorHelpContext = 1015;

struct GroupForm {
  std::string name;          // edit 1134
  std::string startingHole;  // edit 13
  std::string teeTime;       // edit 14
  std::string otherInfo;     // edit 1130
};

// The text fields, as OK names them when one holds a character that a
// record text cannot.
constexpr NamedTextField kGroupTextFields[] = {
    {kGroupNameEdit, "Group Name"},
    {kGroupStartingHoleEdit, "Starting Hole"},
    {kGroupTeeTimeEdit, "Tee Time"},
    {kGroupOtherInfoEdit, "Other Information"},
};

// What the edits show when the editor opens.
GroupForm LoadGroupForm();

// The first complaint OK makes about the form, in the editor's order, or
// nullopt when it passes.
std::optional<FieldComplaint> GroupFormComplaint(const GroupForm& form);

// OK: marks the edit buffer as a group of this tournament, then checks the
// fields for characters a record text cannot hold (unstorable, as the
// window found them), then the form. A complaint is shown and the editor
// stays open on its field; otherwise the four texts are stored and the
// editor ends with 0.
OkOutcome GroupEditorOk(WindowHandle editor, const GroupForm& form,
                        const UnstorableCharacters& unstorable = {});

}  // namespace vernmark
