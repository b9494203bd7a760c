#include "editing/group_editor.h"

#include "base/messages.h"
#include "editing/text_field_checks.h"
#include "tournament/entity_records.h"

namespace vernmark {

GroupForm LoadGroupForm() {
  const ConstGroupRecord group(EditBuffer());
  return {group.name(), group.startingHole(), group.teeTime(), group.otherInfo()};
}

OkOutcome GroupEditorOk(WindowHandle editor, const GroupForm& form) {
  TournamentRecord& buffer = EditBuffer();
  buffer.setKind(kGroupKind);
  SetTournamentSignature(buffer);

  const TextFieldRule rules[] = {
      {form.name, "Group Name must be %i characters or less.", "Group Name must be entered.",
       kGroupNameEdit},
      {form.startingHole, "Starting Hole must be %i characters or less!", nullptr,
       kGroupStartingHoleEdit},
      {form.teeTime, "Tee Time must be %i characters or less.", nullptr, kGroupTeeTimeEdit},
      {form.otherInfo, "Other Information must be %i characters or less.", nullptr,
       kGroupOtherInfoEdit},
  };
  if (const auto focus = FirstTextFieldComplaint(editor, kCaptionEditGroups, rules)) {
    return OkKeepsOpen(*focus);
  }

  const GroupRecord group(buffer);
  group.setName(form.name);
  group.setStartingHole(form.startingHole);
  group.setTeeTime(form.teeTime);
  group.setOtherInfo(form.otherInfo);
  return OkEndsDialog();
}

}  // namespace vernmark
