// The main window as the tournament's operations see it: its title, its
// counts line, and the form of the tournament name field and the four
// scoring method buttons. The window program installs its main window;
// until then a display that shows nothing is used.
#pragma once

#include <cstdint>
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
};

TournamentDisplay& CurrentDisplay();
// Installs a display (not owned); nullptr restores the one that shows
// nothing.
void InstallDisplay(TournamentDisplay* display);

// Reads the form into the header in memory: kind '1', the signature, the
// name field (at most 50 characters) and the checked method; the method
// stays as it was when no button is checked.
void ReadFormIntoHeader();
// The name field has changed: its text becomes the header's name and the
// title follows it.
void NameFieldChanged();
// The title of the current tournament and this instance's number among the
// instances.
void ShowWindowTitle();
// The record counts as last counted.
void ShowCountsLine();
// The header's name and method into the form.
void ShowHeaderInForm();

}  // namespace vernmark
