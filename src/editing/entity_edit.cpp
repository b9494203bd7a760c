#include "editing/entity_edit.h"

#include "base/app_context.h"
#include "scoring/team_format.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The id lies at the same place in flights, players and groups.
std::uint16_t BufferId() {
  return ConstFlightRecord(EditBuffer()).id();
}
void SetBufferId(std::uint16_t id) {
  FlightRecord(EditBuffer()).setId(id);
}

Status WriteBuffer(RecordNumber recordNumber) {
  return WriteEntityRecord(recordNumber, EditBuffer());
}

// A new record has id 0 until it is first written; it takes the smallest
// id that is free within its kind.
Status GiveNewRecordAnId(char kind) {
  if (BufferId() != 0) return kOk;
  std::uint16_t id = 0;
  if (NextFreeId(kind, id) != kOk) return kFailed;
  SetBufferId(id);
  return kOk;
}

Status EditRecord(char kind, EditorDialog editor, WindowHandle owner, EditorRunner& editors,
                  std::uint16_t ordinal, bool givesId) {
  RecordNumber recordNumber = 0;
  if (FindNthRecord(kind, ordinal, recordNumber) != kOk) return kFailed;
  if (editors.RunEditor(editor, owner, ordinal) != kEditorOk) return kFailed;
  if (NewRecordSlot(recordNumber) != kOk) return kFailed;
  if (givesId && GiveNewRecordAnId(kind) != kOk) return kFailed;
  return WriteBuffer(recordNumber);
}

// Under a one-ball format a team's strokes are kept on the card of its
// player with the lowest id: the scores of another player of the team
// open that card instead (score entry says whose it is).
Status OpenTeamsCard(RecordNumber& recordNumber) {
  const TeamFormatRow* format = TeamFormatOf(ConstHeaderRecord(App().header));
  const ConstPlayerRecord chosen(EditBuffer());
  if (format == nullptr || format->ball != TeamBall::kOneBall || chosen.team() == 0) return kOk;
  RecordNumber card = 0;
  std::uint16_t cardId = chosen.id();
  const Status found = WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& record) {
      const ConstPlayerRecord player(record);
      if (record.kind() == kPlayerKind && player.team() == chosen.team() && player.id() < cardId) {
        cardId = player.id();
        card = r;
      }
      return ScanStep::kNext;
    });
  });
  if (found != kOk) return kFailed;
  if (card == 0) return kOk;
  if (WithWorkingStore([&](RecordStore& store) { return ReadRecord(store, card, EditBuffer()); }) !=
      kOk)
    return kFailed;
  recordNumber = card;
  return kOk;
}

}  // namespace

Status EditPlayer(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal) {
  return EditRecord(kPlayerKind, EditorDialog::kEditPlayerDialog, owner, editors, ordinal, true);
}

Status EditFlight(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal) {
  return EditRecord(kFlightKind, EditorDialog::kEditFlightDialog, owner, editors, ordinal, true);
}

Status EditGroup(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal) {
  return EditRecord(kGroupKind, EditorDialog::kEditGroupDialog, owner, editors, ordinal, true);
}

Status EditPlayerScores(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal) {
  RecordNumber recordNumber = 0;
  if (FindNthRecord(kPlayerKind, ordinal, recordNumber) != kOk) return kFailed;
  if (OpenTeamsCard(recordNumber) != kOk) return kFailed;
  if (editors.RunEditor(EditorDialog::kEditPlayerScoresDialog, owner, ordinal) != kEditorOk)
    return kFailed;
  if (NewRecordSlot(recordNumber) != kOk) return kFailed;
  return WriteBuffer(recordNumber);
}

}  // namespace vernmark
