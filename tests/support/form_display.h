// A stand-in for the main window as the tournament's operations see it:
// the form and the texts shown, kept in fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tournament/tournament_display.h"

namespace vernmark::testing {

// The main window's form and texts, kept in fields.
class FormDisplay : public TournamentDisplay {
 public:
  FormDisplay() { InstallDisplay(this); }
  ~FormDisplay() override { InstallDisplay(nullptr); }

  void SetTitle(const std::string& text) override { title = text; }
  void SetCountsLine(const std::string& line) override { countsLine = line; }
  void SetForm(const std::string& tournamentName, std::uint16_t scoringMethod) override {
    name = tournamentName;
    method = scoringMethod >= 1 && scoringMethod <= 4 ? scoringMethod : 0;
  }
  std::string NameFieldText() const override { return name; }
  std::uint16_t CheckedScoringMethod() const override { return method; }
  void FocusNameField() override { ++focusRequests; }
  void SetEventFields(const std::string& eventName, const std::string& round) override {
    if (event) event = eventName;
    if (this->round) this->round = round;
  }
  std::optional<std::string> EventFieldText() const override { return event; }
  std::optional<std::string> RoundFieldText() const override { return round; }

  std::string name;
  std::uint16_t method = 0;
  std::string title;
  std::string countsLine;
  int focusRequests = 0;
  // The Event and Round fields, for the tests that give the form them.
  std::optional<std::string> event;
  std::optional<std::string> round;
};

}  // namespace vernmark::testing
