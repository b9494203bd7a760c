#include "editing/qt_editor_runner.h"

#include "editing/qt_entity_editors.h"
#include "editing/text_record_editor.h"
#include "platform/qt_host.h"

namespace vernmark {

int QtEditorRunner::RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                              TournamentRecord& record) {
  QWidget* ownerWidget = WidgetOf(owner);
  switch (editor) {
    case EditorDialog::kEditPlayerDialog:
      return RunPlayerEditor(ownerWidget, ordinal, record, tournament_);
    case EditorDialog::kEditFlightDialog:
      return RunTextRecordEditor(kFlightEditor, ownerWidget, record);
    case EditorDialog::kEditGroupDialog:
      return RunTextRecordEditor(kGroupEditor, ownerWidget, record);
    case EditorDialog::kEditPlayerScoresDialog:
      return scoreEntry_ ? scoreEntry_(ownerWidget, ConstHeaderRecord(tournament_.header), record)
                         : kEditorCancelled;
  }
  return kEditorCancelled;
}

}  // namespace vernmark
