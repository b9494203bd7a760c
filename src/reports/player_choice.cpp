/*
 * Shows the players in a list and stores the user's picks in their records. Print has no other
 * link between entry and player than the order, so the list must still match the working file when
 * it runs.
 */
#include "reports/player_choice.h"

#include <cstdint>

#include "base/messages.h"
#include "editing/entity_lists.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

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
  int index = 0;
  bool chosen = false;
  const Status stored = WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& each) {
      if (each.kind() != kPlayerKind) return ScanStep::kNext;
      TournamentRecord record = each;
      const bool selected = list_.IsSelected(index);
      // Unselected players are written too, which wipes marks left from an earlier choice.
      PlayerRecord(record).setReportSelected(selected ? 1 : 0);
      chosen = chosen || selected;
      // Counts players only: were other kinds counted, the marks would shift to the wrong players.
      ++index;
      return WriteRecord(store, r, record) == kOk ? ScanStep::kNext : ScanStep::kFail;
    });
  });
  if (stored != kOk) return false;
  if (chosen) return true;
  ShowMessage(dialog_, kCaptionPrintIndividualPlayer, kBoxIconStop, "%s",
              "You must select at least one player.");
  return false;
}

void PlayerChoiceDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kPlayerChoiceHelpContext);
}

}  // namespace vernmark
