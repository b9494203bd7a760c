#include "reports/team_report_options.h"

#include "base/messages.h"
#include "tournament/entity_records.h"

namespace vernmark {

TeamScoreOptionsDialog::TeamScoreOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                                               const RecordCounts& counts)
    : dialog_(dialog), buttons_(buttons), counts_(counts) {}

void TeamScoreOptionsDialog::Open() {
  MiscRecord record;
  storedRead_ = ReadMiscRecord(record, kScoreReportOptionsRecord) == kOk;
  if (storedRead_) stored_ = ScoreReportOptionsFrom(record);
  options_ = TeamReportOptions{};
  options_.countback = storedRead_ && stored_.countback;
  buttons_.CheckRadio(kTeamByScoreButton, kTeamByNameButton, kTeamByScoreButton);
  buttons_.CheckRadio(kTeamOneBlockButton, kTeamFlightBlocksButton, kTeamOneBlockButton);
  buttons_.SetChecked(kTeamCountbackCheckBox, options_.countback);
}

bool TeamScoreOptionsDialog::Ok() {
  WaitCursor wait;
  options_.byName = buttons_.IsChecked(kTeamByNameButton);
  options_.flightBlocks = buttons_.IsChecked(kTeamFlightBlocksButton);
  options_.countback = buttons_.IsChecked(kTeamCountbackCheckBox);
  if (options_.flightBlocks && counts_.flights == 0) {
    CurrentHost().MessageBox(dialog_, "No flights have been defined.  Select No blocks.",
                             kPrintTeamScoresCaption, kBoxIconStop | kBoxOk);
    return false;
  }
  // The switch is the tournament scores report's: a change is stored with
  // its orders.
  if (storedRead_ && options_.countback != stored_.countback) {
    ScoreReportOptions changed = stored_;
    changed.countback = options_.countback;
    MiscRecord record = ScoreReportOptionsRecord(changed);
    if (WriteMiscRecord(record, kScoreReportOptionsRecord) != kOk) return false;
    stored_ = changed;
  }
  return true;
}

void TeamScoreOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kTeamOptionsHelpContext);
}

}  // namespace vernmark
