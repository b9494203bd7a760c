#include "tournament/tournament_display.h"

#include "platform/blanks.h"

#include "base/app_context.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/event_fields.h"
#include "tournament/main_window_texts.h"
#include "tournament/play_date.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// Used until the window program installs its main window.
class NoDisplay : public TournamentDisplay {
 public:
  void SetTitle(const std::string&) override {}
  void SetCountsLine(const std::string&) override {}
  void SetForm(const std::string&, std::uint16_t) override {}
  std::string NameFieldText() const override { return {}; }
  std::uint16_t CheckedScoringMethod() const override { return kNoMethod; }
  void FocusNameField() override {}
};

NoDisplay noDisplay;
TournamentDisplay* installedDisplay = nullptr;

void StoreNameField() {
  HeaderRecord(CurrentTournament().header)
      .setTournamentName(CurrentDisplay().NameFieldText().substr(0, kMaxTextLength));
}

// The event's name (without the blanks around it, so that rounds typed
// alike belong to one event) and the round, each as far as it may be kept.
void StoreEventFields() {
  const HeaderRecord header(CurrentTournament().header);
  if (const std::optional<std::string> typed = CurrentDisplay().EventFieldText()) {
    const std::string name = std::string(TrimBlanks(*typed));
    if (name.size() <= kMaxTextLength) header.setEventName(name);
  }
  if (const std::optional<std::string> typed = CurrentDisplay().RoundFieldText()) {
    if (const std::optional<std::uint16_t> round = ParseRoundNumber(*typed))
      header.setRoundNumber(*round);
  }
}

}  // namespace

TournamentDisplay& CurrentDisplay() {
  return installedDisplay ? *installedDisplay : noDisplay;
}

void InstallDisplay(TournamentDisplay* display) {
  installedDisplay = display;
}

void ReadFormIntoHeader() {
  TournamentRecord& header = CurrentTournament().header;
  header.setKind(kHeaderKind);
  SetTournamentSignature(header);
  StoreNameField();
  if (const std::optional<std::string> typed = CurrentDisplay().DateFieldText()) {
    if (const std::optional<std::uint32_t> date = ParsePlayDate(*typed))
      HeaderRecord(header).setPlayDate(*date);
  }
  StoreEventFields();
  const std::uint16_t method = CurrentDisplay().CheckedScoringMethod();
  if (method != kNoMethod) HeaderRecord(header).setScoringMethod(method);
}

std::string DateFieldComplaint() {
  const std::optional<std::string> typed = CurrentDisplay().DateFieldText();
  if (!typed || ParsePlayDate(*typed)) return {};
  return "Date must be a date in the form YYYY-MM-DD, or empty.";
}

std::string EventFieldsComplaint() {
  const TournamentDisplay& display = CurrentDisplay();
  return EventFieldsComplaint(display.EventFieldText(), display.RoundFieldText(),
                              ConstHeaderRecord(CurrentTournament().header));
}

void NameFieldChanged() {
  StoreNameField();
  ShowWindowTitle();
}

void ShowWindowTitle() {
  CurrentDisplay().SetTitle(MainWindowTitle(
      App().instanceCount, ConstHeaderRecord(CurrentTournament().header).tournamentName()));
}

void ShowCountsLine() {
  CurrentDisplay().SetCountsLine(CountsLineText(Counts()));
}

void ShowHeaderInForm() {
  const ConstHeaderRecord header(CurrentTournament().header);
  CurrentDisplay().SetForm(header.tournamentName(), header.scoringMethod());
  ShowDateInForm();
  ShowEventInForm();
}

void ShowDateInForm() {
  CurrentDisplay().SetDateField(
      PlayDateEntryText(ConstHeaderRecord(CurrentTournament().header).playDate()));
}

void ShowEventInForm() {
  const ConstHeaderRecord header(CurrentTournament().header);
  CurrentDisplay().SetEventFields(header.eventName(), RoundNumberText(header.roundNumber()));
}

}  // namespace vernmark
