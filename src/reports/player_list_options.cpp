#include "reports/player_list_options.h"

#include "base/messages.h"
#include "records/misc_file.h"
#include "reports/player_list_build.h"
#include "tournament/entity_records.h"

namespace vernmark {

PlayerListOptionsDialog::PlayerListOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                                                 const RecordCounts& counts)
    : dialog_(dialog), buttons_(buttons), counts_(counts) {}

void PlayerListOptionsDialog::Open() {
  MiscRecord record;
  if (ReadMiscRecord(record, kPlayerListOptionsRecord) != kOk) return;
  const PlayerListOptions options = PlayerListOptionsFrom(record);
  buttons_.CheckRadio(kListAlphabeticallyButton, kListByFlightButton,
                      kListAlphabeticallyButton - 1 + options.sortOrder);
  buttons_.SetChecked(kGroupDetailCheckBox, options.includeGroupDetail);
  buttons_.SetChecked(kFlightDetailCheckBox, options.includeFlightDetail);
}

bool PlayerListOptionsDialog::Ok() {
  WaitCursor wait;
  PlayerListOptions options;
  if (buttons_.IsChecked(kListByGroupButton)) {
    options.sortOrder = kListByGroup;
  } else if (buttons_.IsChecked(kListByFlightButton)) {
    options.sortOrder = kListByFlight;
  } else {
    options.sortOrder = kListAlphabetically;
  }
  if (options.sortOrder == kListByGroup && counts_.groups == 0) {
    ShowMessage(dialog_, kCaptionPrintPlayerList, kBoxIconStop, "%s",
                "No groups have been defined. Selected a different Sort Order.");
    return false;
  }
  if (options.sortOrder == kListByFlight && counts_.flights == 0) {
    ShowMessage(dialog_, kCaptionPrintPlayerList, kBoxIconStop, "%s",
                "No flights have been defined. Selected a different Sort Order.");
    return false;
  }
  options.includeGroupDetail = buttons_.IsChecked(kGroupDetailCheckBox);
  options.includeFlightDetail = buttons_.IsChecked(kFlightDetailCheckBox);
  MiscRecord record = PlayerListOptionsRecord(options);
  return WriteMiscRecord(record, kPlayerListOptionsRecord) == kOk;
}

void PlayerListOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kPlayerListOptionsHelpContext);
}

}  // namespace vernmark
