#include "editing/group_editor.h"

#include "base/messages.h"
#include "tournament/entity_records.h"

namespace vernmark {

GroupForm LoadGroupForm() {
  const ConstGroupRecord group(EditBuffer());
  return {group.name(), group.startingHole(), group.teeTime(), group.otherInfo()};
}

std::optional<FieldComplaint> GroupFormComplaint(const GroupForm& form) {
  const TextFieldRule rules[] = {
      {form.name, "Group Name must be %i characters or less.", "Group Name must be entered.",
       kGroupNameEdit},
      {form.startingHole, "Starting Hole must be %i characters or less!", nullptr,
       kGroupStartingHoleEdit},
      {form.teeTime, "Tee Time must be %i characters or less.", nullptr, kGroupTeeTimeEdit},
      {form.otherInfo, "Other Information must be %i characters or less.", nullptr,
       kGroupOtherInfoEdit},
  };
  return FindTextFieldComplaint(rules);
}

OkOutcome GroupEditorOk(WindowHandle editor, const GroupForm& form,
                        const UnstorableCharacters& unstorable) {
  TournamentRecord& buffer = EditBuffer();
  buffer.setKind(kGroupKind);
  SetTournamentSignature(buffer);

  if (const auto complaint = UnstorableTextComplaint(kGroupTextFields, unstorable)) {
    ShowUnstorableTextComplaint(editor, kCaptionEditGroups, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  if (const auto complaint = GroupFormComplaint(form)) {
    ShowFieldComplaint(editor, kCaptionEditGroups, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  const GroupRecord group(buffer);
  group.setName(form.name);
  group.setStartingHole(form.startingHole);
  group.setTeeTime(form.teeTime);
  group.setOtherInfo(form.otherInfo);
  return OkEndsDialog();
}

}  // namespace vernmark
