#include "editing/entity_edit.h"

#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"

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
  return EditRecord(kPlayerKind, EditorDialog::kEditPlayerScoresDialog, owner, editors, ordinal,
                    false);
}

}  // namespace vernmark
