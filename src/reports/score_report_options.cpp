#include "reports/score_report_options.h"

#include "base/messages.h"
#include "reports/score_report_build.h"
#include "scoring/scoring_method.h"
#include "tournament/entity_records.h"

namespace vernmark {
namespace {

bool SortsOnItsOwn(std::uint16_t primary) {
  return primary >= kSortByPlayerName && primary <= kSortByNetScore;
}

// A player name, gross or net primary order goes with the same secondary.
void ForceSecondary(ScoreReportOptions& options) {
  if (SortsOnItsOwn(options.primarySort)) {
    options.secondarySort = static_cast<std::uint16_t>(options.primarySort - 3);
  }
}

void Refuse(WindowHandle dialog, const char* text) {
  ShowMessage(dialog, kCaptionPrintTournamentScores, kBoxIconStop, "%s", text);
}

}  // namespace

ScoreOptionsDialog::ScoreOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                                       const TournamentRecord& header, const RecordCounts& counts)
    : dialog_(dialog), buttons_(buttons), header_(header), counts_(counts) {}

bool ScoreOptionsDialog::Open() {
  const ScoringMethodRow& method = MethodOf(ConstHeaderRecord(header_));
  buttons_.SetText(kPrimarySortButton6, method.primarySortText);
  buttons_.SetText(kSecondarySortButton3, method.secondarySortText);
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) {
    options_ = {0, 0};
    return false;
  }
  options_ = ScoreReportOptionsFrom(record);
  ForceSecondary(options_);
  buttons_.CheckRadio(kPrimarySortButton1, kPrimarySortButton6,
                      kPrimarySortButton1 - 1 + options_.primarySort);
  buttons_.CheckRadio(kSecondarySortButton1, kSecondarySortButton3,
                      kSecondarySortButton1 - 1 + options_.secondarySort);
  buttons_.SetChecked(kCountbackCheckBox, options_.countback);
  return true;
}

void ScoreOptionsDialog::SetSecondaryEnabled() {
  const bool enabled =
      options_.primarySort >= kSortByGender && options_.primarySort <= kSortByFlight;
  for (int id = kSecondarySortButton1; id <= kSecondarySortButton3; ++id) {
    buttons_.Enable(id, enabled);
  }
}

void ScoreOptionsDialog::ReadButtons() {
  options_.primarySort = static_cast<std::uint16_t>(
      CheckedOrdinal(buttons_, kPrimarySortButton1, kPrimarySortButton6));
  options_.secondarySort = static_cast<std::uint16_t>(
      CheckedOrdinal(buttons_, kSecondarySortButton1, kSecondarySortButton3));
  options_.countback = buttons_.IsChecked(kCountbackCheckBox);
}

void ScoreOptionsDialog::PrimaryClicked(int id) {
  const int primary = id - kPrimarySortButton1 + 1;
  if (SortsOnItsOwn(static_cast<std::uint16_t>(primary))) {
    buttons_.CheckRadio(kSecondarySortButton1, kSecondarySortButton3,
                        kSecondarySortButton1 - 1 + (primary - 3));
  }
  ReadButtons();
  SetSecondaryEnabled();
}

bool ScoreOptionsDialog::Ok() {
  WaitCursor wait;
  ReadButtons();
  ForceSecondary(options_);
  if (options_.primarySort == kSortByGroup && counts_.groups == 0) {
    Refuse(dialog_, "No groups have been defined.  Select a different Primary Sort Order.");
    return false;
  }
  if (options_.primarySort == kSortByFlight && counts_.flights == 0) {
    Refuse(dialog_, "No flights have been defined.  Select a different Primary Sort Order.");
    return false;
  }
  MiscRecord record = ScoreReportOptionsRecord(options_);
  return WriteMiscRecord(record, kScoreReportOptionsRecord) == kOk;
}

void ScoreOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kScoreOptionsHelpContext);
}

}  // namespace vernmark
