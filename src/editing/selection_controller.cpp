#include "editing/selection_controller.h"

#include "base/messages.h"
#include "editing/entity_lists.h"
#include "tournament/entity_records.h"
#include "tournament/working_store.h"

namespace vernmark {

int RestoredSelection(int previousIndex, std::int32_t itemCount) {
  if (previousIndex == kNoSelection || itemCount == 0) return kNoSelection;
  if (previousIndex >= itemCount) return static_cast<int>(itemCount - 1);
  return previousIndex;
}

SelectionController::SelectionController(SelectionMode mode, WindowHandle dialog,
                                         SelectionView& view, EditorRunner& editors,
                                         const TournamentRecord& header)
    : mode_(mode), dialog_(dialog), view_(view), editors_(editors), header_(header) {}

void SelectionController::Open() {
  const WaitCursor waitCursor;
  if (row().setsTexts) ShowTexts();
  const bool filled = FillList() == kOk;
  // The first entry is chosen, so that Enter opens it and the arrow keys
  // move on from it.
  view_.Select(filled && itemCount_ > 0 ? 0 : kNoSelection);
}

void SelectionController::ShowTexts() {
  view_.SetCaption(row().caption);
  view_.SetControlText(kSelectionLabel, row().label);
  view_.SetControlText(kSelectionEditButton, row().editButton);
  view_.SetControlText(kSelectionNewButton, row().newButton);
  view_.SetControlText(kSelectionDeleteButton, row().deleteButton);
}

Status SelectionController::FillList() {
  switch (row().kind) {
    case kPlayerKind:
      return FillPlayerList(view_, itemCount_);
    case kFlightKind:
      return FillFlightList(view_, itemCount_);
    default:
      return FillGroupList(view_, itemCount_);
  }
}

void SelectionController::RefillKeepingSelection() {
  const int previous = view_.SelectedIndex();
  if (FillList() != kOk) return;
  view_.Select(RestoredSelection(previous, itemCount_));
}

void SelectionController::Edit() {
  const int index = view_.SelectedIndex();
  if (index == kNoSelection) {
    ShowMessage(dialog_, row().captionCode, kBoxIconStop | kBoxOk, "%s",
                EditNoSelectionText(mode_, itemCount_));
    return;
  }
  const auto ordinal = static_cast<std::uint16_t>(index + 1);
  if (mode_ == kSelectPlayerScores) {
    (void)EditPlayerScores(dialog_, editors_, ordinal, header_);
    return;
  }
  EditAndRefresh(ordinal);
}

void SelectionController::New() {
  if (mode_ == kSelectPlayerScores) return;
  EditAndRefresh(0);
}

Status SelectionController::RunEdit(std::uint16_t ordinal) {
  switch (row().kind) {
    case kPlayerKind:
      return EditPlayer(dialog_, editors_, ordinal);
    case kFlightKind:
      return EditFlight(dialog_, editors_, ordinal);
    default:
      return EditGroup(dialog_, editors_, ordinal);
  }
}

Status SelectionController::SortKind() {
  switch (row().kind) {
    case kPlayerKind:
      return SortPlayers();
    case kFlightKind:
      return SortFlights();
    default:
      return SortGroups();
  }
}

void SelectionController::EditAndRefresh(std::uint16_t ordinal) {
  // The editor's lists and look-ups, the write, the sort and the list
  // filled again share one read of the working file.
  const WorkingStoreSession session;
  if (RunEdit(ordinal) != kOk) return;
  // The record is in the file now, whatever becomes of the sort and the
  // refill: the main window has to count again.
  changed_ = 1;
  const WaitCursor waitCursor;
  if (SortKind() != kOk) return;
  RefillKeepingSelection();
}

int SelectionController::AskDeleteQuestion(const TournamentRecord& record) {
  const unsigned style = kBoxIconQuestion | kBoxYesNo;
  if (row().kind == kPlayerKind) {
    const ConstPlayerRecord player(record);
    return ShowMessage(dialog_, row().captionCode, style, row().deleteQuestion,
                       player.firstName().c_str(), player.lastName().c_str());
  }
  const ConstFlightRecord entity(record);  // a group's name lies at the same place
  return ShowMessage(dialog_, row().captionCode, style, row().deleteQuestion,
                     entity.name().c_str());
}

void SelectionController::Delete() {
  if (mode_ == kSelectPlayerScores) return;
  const int index = view_.SelectedIndex();
  if (index == kNoSelection) {
    ShowMessage(dialog_, row().captionCode, kBoxIconStop | kBoxOk, "%s",
                row().deleteNoSelectionText);
    return;
  }
  const WorkingStoreSession session;
  RecordNumber recordNumber = 0;
  TournamentRecord record;
  if (FindNthRecord(row().kind, static_cast<std::uint16_t>(index + 1), recordNumber, record) !=
      kOk) {
    return;
  }
  if (AskDeleteQuestion(record) != kIdYes) return;

  const WaitCursor waitCursor;
  bool removed = false;
  const Status deleted = DeleteEntityRecord(recordNumber, &removed);
  if (removed) changed_ = 1;  // the record is gone, even if reopening failed
  if (deleted != kOk) return;
  // Removing a record keeps the others in name order: no sort is needed.
  RefillKeepingSelection();
}

void SelectionController::Help() const {
  CurrentHost().Help(dialog_, HelpCommand::kContext, row().helpContext);
}

}  // namespace vernmark
