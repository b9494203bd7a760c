#include "editing/flight_editor.h"

#include "base/messages.h"
#include "editing/text_field_checks.h"
#include "tournament/entity_records.h"

namespace vernmark {

FlightForm LoadFlightForm() {
  const ConstFlightRecord flight(EditBuffer());
  return {flight.name(), flight.otherInfo()};
}

OkOutcome FlightEditorOk(WindowHandle editor, const FlightForm& form) {
  TournamentRecord& buffer = EditBuffer();
  buffer.setKind(kFlightKind);
  SetTournamentSignature(buffer);

  const TextFieldRule rules[] = {
      {form.name, "Flight Name must be %i characters or less.", "Flight Name must be entered.",
       kFlightNameEdit},
      {form.otherInfo, "Other Information must be %i characters or less.", nullptr,
       kFlightOtherInfoEdit},
  };
  if (const auto focus = FirstTextFieldComplaint(editor, kCaptionEditFlights, rules)) {
    return OkKeepsOpen(*focus);
  }

  const FlightRecord flight(buffer);
  flight.setName(form.name);
  flight.setOtherInfo(form.otherInfo);
  return OkEndsDialog();
}

}  // namespace vernmark
