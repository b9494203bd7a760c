#include "reports/player_choice.h"

#include <cstdint>

#include "base/app_context.h"
#include "base/messages.h"
#include "editing/entity_lists.h"
#include "records/record_file.h"
#include "tournament/tournament_record.h"

namespace vernmark {

PlayerChoiceDialog::PlayerChoiceDialog(WindowHandle dialog, ChoiceListView& list)
    : dialog_(dialog), list_(list) {}

void PlayerChoiceDialog::Fill() {
  WaitCursor wait;
  std::int32_t count = 0;
  (void)FillPlayerList(list_, count);
}

bool PlayerChoiceDialog::Print() {
  WaitCursor wait;
  RecordCount recordCount = 0;
  if (FileRecs(App().workingFile, kTournamentRecordSize, recordCount) != kOk) return false;
  int index = 0;
  bool chosen = false;
  TournamentRecord record;
  for (RecordNumber r = 2; r <= recordCount; ++r) {
    if (FileRead(App().workingFile, record.data(), kTournamentRecordSize, r) != kOk) return false;
    if (record.kind() != kPlayerKind) continue;
    const bool selected = list_.IsSelected(index);
    PlayerRecord(record).setReportSelected(selected ? 1 : 0);
    chosen = chosen || selected;
    if (FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r) != kOk) return false;
    ++index;
  }
  if (chosen) return true;
  ShowMessage(dialog_, kCaptionPrintIndividualPlayer, kBoxIconStop, "%s",
              "You must select at least one player.");
  return false;
}

void PlayerChoiceDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kPlayerChoiceHelpContext);
}

}  // namespace vernmark
