#include "reports/season_report_options.h"

#include <utility>

#include "base/app_context.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "scoring/scoring_method.h"
#include "tournament/play_date.h"

namespace vernmark {
namespace {

bool Refuse(WindowHandle dialog, const char* caption, const std::string& text) {
  CurrentHost().MessageBox(dialog, text, caption, kBoxIconStop | kBoxOk);
  return false;
}

}  // namespace

EventScoresOptionsDialog::EventScoresOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                                                   const TournamentState& open)
    : dialog_(dialog),
      buttons_(buttons),
      open_(open),
      eventName_(ConstHeaderRecord(open.header).eventName()) {}

void EventScoresOptionsDialog::Open() {
  const EventReportOptions& options = RememberedEventReportOptions();
  buttons_.SetText(kEventByScoreButton, MethodOf(ConstHeaderRecord(open_.header)).primarySortText);
  buttons_.CheckRadio(kEventScoresButton, kEclecticButton,
                      options.eclectic ? kEclecticButton : kEventScoresButton);
  const int order = options.standings.byName                             ? kEventByNameButton
                    : options.standings.basis == EventScoreBasis::kGross ? kEventByGrossButton
                                                                         : kEventByScoreButton;
  buttons_.CheckRadio(kEventByScoreButton, kEventByNameButton, order);
  buttons_.SetChecked(kEventCountbackCheckBox, options.standings.countback);
  buttons_.CheckRadio(kEclecticGrossButton, kEclecticNetButton,
                      options.net ? kEclecticNetButton : kEclecticGrossButton);
  ChoiceChanged();
}

std::string EventScoresOptionsDialog::EventLineText() const {
  return "Event: " + eventName_;
}

void EventScoresOptionsDialog::ChoiceChanged() {
  const bool eclectic = buttons_.IsChecked(kEclecticButton);
  for (const int id :
       {kEventByScoreButton, kEventByGrossButton, kEventByNameButton, kEventCountbackCheckBox})
    buttons_.Enable(id, !eclectic);
  for (const int id : {kEclecticGrossButton, kEclecticNetButton}) buttons_.Enable(id, eclectic);
}

bool EventScoresOptionsDialog::Ok() {
  EventReportOptions options;
  options.eclectic = buttons_.IsChecked(kEclecticButton);
  options.net = buttons_.IsChecked(kEclecticNetButton);
  options.standings.byName = buttons_.IsChecked(kEventByNameButton);
  options.standings.basis =
      buttons_.IsChecked(kEventByGrossButton) ? EventScoreBasis::kGross : EventScoreBasis::kMethod;
  options.standings.countback = buttons_.IsChecked(kEventCountbackCheckBox);
  EventRounds event;
  {
    const WaitCursor wait;
    if (ReadEventForReport(eventName_, &open_, options.eclectic, event) != kOk) return false;
  }
  RememberedEventReportOptions() = options;
  return true;
}

void EventScoresOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kEventScoresHelpContext);
}

MeritOptionsDialog::MeritOptionsDialog(WindowHandle dialog) : dialog_(dialog) {}

std::string MeritOptionsDialog::FromText() const {
  return PlayDateEntryText(RememberedMeritOptions().from);
}

std::string MeritOptionsDialog::ToText() const {
  return PlayDateEntryText(RememberedMeritOptions().to);
}

std::string MeritOptionsDialog::PointsText() const {
  return MeritPointsListText(RememberedMeritOptions().points);
}

std::string MeritOptionsDialog::BestText() const {
  const std::optional<std::size_t>& best = RememberedMeritOptions().best;
  return best ? std::to_string(*best) : std::string();
}

bool MeritOptionsDialog::Ok(const std::string& from, const std::string& to,
                            const std::string& points, const std::string& best, int& focus) {
  MeritOptions options;
  const std::optional<std::uint32_t> first = ParsePlayDate(from);
  if (!first || *first == 0) {
    focus = kMeritFromEdit;
    return Refuse(dialog_, kMeritOptionsCaption, "From must be a date in the form YYYY-MM-DD.");
  }
  const std::optional<std::uint32_t> last = ParsePlayDate(to);
  if (!last || *last == 0) {
    focus = kMeritToEdit;
    return Refuse(dialog_, kMeritOptionsCaption, "To must be a date in the form YYYY-MM-DD.");
  }
  if (*first > *last) {
    focus = kMeritToEdit;
    return Refuse(dialog_, kMeritOptionsCaption, "To must not be before From.");
  }
  const std::optional<std::vector<std::int32_t>> list = ParseMeritPoints(points);
  if (!list) {
    focus = kMeritPointsEdit;
    return Refuse(dialog_, kMeritOptionsCaption,
                  "Points must be whole numbers from 0 to 9999 parted by commas, as "
                  "25,18,15,12,10.");
  }
  const std::optional<std::optional<std::size_t>> counted = ParseBestResults(best);
  if (!counted) {
    focus = kMeritBestEdit;
    return Refuse(dialog_, kMeritOptionsCaption,
                  "Best Results must be empty or a whole number from 1 to 999.");
  }
  options.from = *first;
  options.to = *last;
  options.points = *list;
  options.best = *counted;
  RememberedMeritOptions() = options;
  return true;
}

void MeritOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kMeritHelpContext);
}

}  // namespace vernmark
