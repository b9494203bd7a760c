// The flight and group editors (EDITFLIGHTDIALOG, EDITGROUPDIALOG): one
// editor over the record kind, whose fields are all texts. It shows the
// record's texts and, on OK, checks what was typed and stores it in the
// record. Cancel ends the dialog with -1 and needs nothing from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editing/unstorable_text.h"
#include "platform/editor_dialogs.h"
#include "platform/host.h"
#include "platform/ok_outcome.h"
#include "tournament/text_field_checks.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kFlightNameEdit = 11;
constexpr int kFlightOtherInfoEdit = 12;

constexpr int kGroupNameEdit = 1134;
constexpr int kGroupStartingHoleEdit = 13;
constexpr int kGroupTeeTimeEdit = 14;
constexpr int kGroupOtherInfoEdit = 1130;

// One text field of the record: its edit, its name in a refusal, where it
// lies in the record, and what OK says when it is too long or (for a field
// that must be entered) empty.
struct TextRecordField {
  NamedTextField edit;         // {11, "Flight Name"}
  std::size_t offset;          // a 51-byte text field of the record
  const char* tooLongFormat;   // "... must be %i characters or less.", filled with 50
  const char* missingMessage;  // nullptr: the field may stay empty
};

// An editor of one kind of record: the kind, its dialog, its caption and
// help topic, and its fields in the editor's order (the first has the
// focus when it opens).
struct TextRecordEditor {
  RecordKind kind;
  EditorDialog dialog;
  std::uint16_t captionCode;
  unsigned helpContext;
  std::span<const TextRecordField> fields;
};

extern const TextRecordEditor kFlightEditor;
extern const TextRecordEditor kGroupEditor;

// What the edits hold, in the order of the editor's fields; the fields
// past an editor's last are empty.
constexpr std::size_t kMostTextRecordFields = 4;
using TextRecordForm = std::array<std::string, kMostTextRecordFields>;
// Every editor's first field is the record's name.
constexpr std::size_t kNameField = 0;

// The editor's edits with the names its refusals give them.
std::vector<NamedTextField> EditsOf(const TextRecordEditor& editor);

// What the edits show when the editor opens on the record.
TextRecordForm LoadTextRecordForm(const TextRecordEditor& editor, const TournamentRecord& record);

// The first complaint OK makes about the form, in the editor's order, or
// nullopt when it passes.
std::optional<FieldComplaint> TextRecordFormComplaint(const TextRecordEditor& editor,
                                                      const TextRecordForm& form);

// OK: marks the record as one of the editor's kind of this tournament,
// then checks the fields for characters a record text cannot hold
// (unstorable, as the window found them), then the form. A complaint is
// shown and the editor stays open on its field; otherwise every text is
// stored in the record and the editor ends with 0.
OkOutcome TextRecordEditorOk(const TextRecordEditor& editor, WindowHandle owner,
                             const TextRecordForm& form, TournamentRecord& record,
                             const UnstorableCharacters& unstorable = {});

}  // namespace vernmark
