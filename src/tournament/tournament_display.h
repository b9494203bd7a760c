// The main window as the tournament's operations see it: its title, its
// counts line, and the form of the tournament name field, the Date field
// and the scoring method buttons. The window program installs its main window;
// until then a display that shows nothing is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vernmark {

// Texts are Windows-1252 bytes, as in the records.
class TournamentDisplay {
 public:
  virtual ~TournamentDisplay() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCountsLine(const std::string& line) = 0;
  // Puts the name into the name field and checks the button of the scoring
  // method; a method outside 1 to 4 leaves all four buttons unchecked.
  virtual void SetForm(const std::string& tournamentName, std::uint16_t scoringMethod) = 0;
  // Everything the name field holds, however long.
  virtual std::string NameFieldText() const = 0;
  // The method of the first checked button, 0 when none is checked.
  virtual std::uint16_t CheckedScoringMethod() const = 0;
  virtual void FocusNameField() = 0;
  // The Date field (YYYY-MM-DD, empty for none) of a display that has one.
  virtual void SetDateField(const std::string&) {}
  // Everything the Date field holds; nothing for a display without one.
  virtual std::optional<std::string> DateFieldText() const { return std::nullopt; }
  // The Event and Round fields (the event's name; the round number, empty
  // for none) of a display that has them, and everything they hold.
  virtual void SetEventFields(const std::string&, const std::string&) {}
  virtual std::optional<std::string> EventFieldText() const { return std::nullopt; }
  virtual std::optional<std::string> RoundFieldText() const { return std::nullopt; }
};

TournamentDisplay& CurrentDisplay();
// Installs a display (not owned); nullptr restores the one that shows
// nothing.
void InstallDisplay(TournamentDisplay* display);

// Reads the form into the header in memory: kind '1', the signature, the
// name field (at most 50 characters), the date (kept as it was while the
// Date field holds no date), the event's name and round (each kept as it
// was while its field holds what EventFieldsComplaint refuses) and the
// checked method; the method stays as it was when no button is checked.
void ReadFormIntoHeader();
// The message that refuses a Date field holding no date, or empty when it
// holds one (or nothing).
std::string DateFieldComplaint();
// The message that refuses the Event and Round fields
// (tournament/event_fields.h), or empty.
std::string EventFieldsComplaint();
// The name field has changed: its text becomes the header's name and the
// title follows it.
void NameFieldChanged();
// The title of the current tournament and this instance's number among the
// instances.
void ShowWindowTitle();
// The record counts as last counted.
void ShowCountsLine();
// The header's name, date and method into the form.
void ShowHeaderInForm();
// The header's date into the form alone.
void ShowDateInForm();
// The header's event name and round into the form alone.
void ShowEventInForm();

}  // namespace vernmark
