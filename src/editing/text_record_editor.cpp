#include "editing/text_record_editor.h"

#include "base/messages.h"

namespace vernmark {
namespace {

constexpr TextRecordField kFlightFields[] = {
    {{kFlightNameEdit, "Flight Name"},
     FlightRecord::kNameOffset,
     "Flight Name must be %i characters or less.",
     "Flight Name must be entered."},
    {{kFlightOtherInfoEdit, "Other Information"},
     FlightRecord::kOtherInfoOffset,
     "Other Information must be %i characters or less.",
     nullptr},
};

constexpr TextRecordField kGroupFields[] = {
    {{kGroupNameEdit, "Group Name"},
     GroupRecord::kNameOffset,
     "Group Name must be %i characters or less.",
     "Group Name must be entered."},
    {{kGroupStartingHoleEdit, "Starting Hole"},
     GroupRecord::kStartingHoleOffset,
     "Starting Hole must be %i characters or less!",
     nullptr},
    {{kGroupTeeTimeEdit, "Tee Time"},
     GroupRecord::kTeeTimeOffset,
     "Tee Time must be %i characters or less.",
     nullptr},
    {{kGroupOtherInfoEdit, "Other Information"},
     GroupRecord::kOtherInfoOffset,
     "Other Information must be %i characters or less.",
     nullptr},
};

static_assert(std::size(kFlightFields) <= kMostTextRecordFields);
static_assert(std::size(kGroupFields) <= kMostTextRecordFields);

}  // namespace

constexpr TextRecordEditor kFlightEditor{kFlightKind, EditorDialog::kEditFlightDialog,
                                         kCaptionEditFlights, 1013, kFlightFields};
constexpr TextRecordEditor kGroupEditor{kGroupKind, EditorDialog::kEditGroupDialog,
                                        kCaptionEditGroups, 1015, kGroupFields};

std::vector<NamedTextField> EditsOf(const TextRecordEditor& editor) {
  std::vector<NamedTextField> edits;
  for (const TextRecordField& field : editor.fields) edits.push_back(field.edit);
  return edits;
}

TextRecordForm LoadTextRecordForm(const TextRecordEditor& editor, const TournamentRecord& record) {
  TextRecordForm form;
  for (std::size_t i = 0; i < editor.fields.size(); ++i) {
    form[i] = ReadTextField(record.data() + editor.fields[i].offset, kTextFieldSize);
  }
  return form;
}

std::optional<FieldComplaint> TextRecordFormComplaint(const TextRecordEditor& editor,
                                                      const TextRecordForm& form) {
  std::vector<TextFieldRule> rules;
  for (std::size_t i = 0; i < editor.fields.size(); ++i) {
    const TextRecordField& field = editor.fields[i];
    rules.push_back({form[i], field.tooLongFormat, field.missingMessage, field.edit.controlId});
  }
  return FindTextFieldComplaint(rules);
}

OkOutcome TextRecordEditorOk(const TextRecordEditor& editor, WindowHandle owner,
                             const TextRecordForm& form, TournamentRecord& record,
                             const UnstorableCharacters& unstorable) {
  record.setKind(editor.kind);
  SetTournamentSignature(record);

  if (const auto complaint = UnstorableTextComplaint(EditsOf(editor), unstorable)) {
    ShowUnstorableTextComplaint(owner, editor.captionCode, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  if (const auto complaint = TextRecordFormComplaint(editor, form)) {
    ShowFieldComplaint(owner, editor.captionCode, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  for (std::size_t i = 0; i < editor.fields.size(); ++i) {
    WriteTextField(record.data() + editor.fields[i].offset, kTextFieldSize, form[i]);
  }
  return OkEndsDialog();
}

}  // namespace vernmark
