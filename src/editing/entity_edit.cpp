#include "editing/entity_edit.h"

#include "scoring/team_format.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// A new record has id 0 until it is first written; it takes the smallest
// id that is free within its kind. (The id lies at the same place in
// flights, players and groups.)
Status GiveNewRecordAnId(char kind, TournamentRecord& record) {
  if (ConstFlightRecord(record).id() != 0) return kOk;
  std::uint16_t id = 0;
  if (NextFreeId(kind, id) != kOk) return kFailed;
  FlightRecord(record).setId(id);
  return kOk;
}

Status EditRecord(char kind, EditorDialog editor, WindowHandle owner, EditorRunner& editors,
                  std::uint16_t ordinal, bool givesId) {
  TournamentRecord record;
  RecordNumber recordNumber = 0;
  if (FindNthRecord(kind, ordinal, recordNumber, record) != kOk) return kFailed;
  if (editors.RunEditor(editor, owner, ordinal, record) != kEditorOk) return kFailed;
  if (NewRecordSlot(recordNumber) != kOk) return kFailed;
  if (givesId && GiveNewRecordAnId(kind, record) != kOk) return kFailed;
  return WriteEntityRecord(recordNumber, record);
}

// Under a one-ball format a team's strokes are kept on the card of its
// player with the lowest id: the scores of another player of the team
// open that card instead (score entry says whose it is).
Status OpenTeamsCard(ConstHeaderRecord header, RecordNumber& recordNumber,
                     TournamentRecord& chosenRecord) {
  const TeamFormatRow* format = TeamFormatOf(header);
  const ConstPlayerRecord chosen(chosenRecord);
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
  if (WithWorkingStore([&](RecordStore& store) { return ReadRecord(store, card, chosenRecord); }) !=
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

Status EditPlayerScores(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal,
                        const TournamentRecord& header) {
  TournamentRecord record;
  RecordNumber recordNumber = 0;
  if (FindNthRecord(kPlayerKind, ordinal, recordNumber, record) != kOk) return kFailed;
  if (OpenTeamsCard(ConstHeaderRecord(header), recordNumber, record) != kOk) return kFailed;
  if (editors.RunEditor(EditorDialog::kEditPlayerScoresDialog, owner, ordinal, record) !=
      kEditorOk)
    return kFailed;
  if (NewRecordSlot(recordNumber) != kOk) return kFailed;
  return WriteEntityRecord(recordNumber, record);
}

}  // namespace vernmark
