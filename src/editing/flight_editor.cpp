#include "editing/flight_editor.h"

#include "base/messages.h"
#include "tournament/entity_records.h"

namespace vernmark {

FlightForm LoadFlightForm() {
  const ConstFlightRecord flight(EditBuffer());
  return {flight.name(), flight.otherInfo()};
}

std::optional<FieldComplaint> FlightFormComplaint(const FlightForm& form) {
  const TextFieldRule rules[] = {
      {form.name, "Flight Name must be %i characters or less.", "Flight Name must be entered.",
       kFlightNameEdit},
      {form.otherInfo, "Other Information must be %i characters or less.", nullptr,
       kFlightOtherInfoEdit},
  };
  return FindTextFieldComplaint(rules);
}

OkOutcome FlightEditorOk(WindowHandle editor, const FlightForm& form,
                         const UnstorableCharacters& unstorable) {
  TournamentRecord& buffer = EditBuffer();
  buffer.setKind(kFlightKind);
  SetTournamentSignature(buffer);

  if (const auto complaint = UnstorableTextComplaint(kFlightTextFields, unstorable)) {
    ShowUnstorableTextComplaint(editor, kCaptionEditFlights, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  if (const auto complaint = FlightFormComplaint(form)) {
    ShowFieldComplaint(editor, kCaptionEditFlights, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  const FlightRecord flight(buffer);
  flight.setName(form.name);
  flight.setOtherInfo(form.otherInfo);
  return OkEndsDialog();
}

}  // namespace vernmark
