#include "editing/qt_editor_runner.h"

#include "editing/qt_entity_editors.h"
#include "editing/text_record_editor.h"
#include "platform/qt_host.h"

namespace vernmark {

int QtEditorRunner::RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal) {
  QWidget* ownerWidget = WidgetOf(owner);
  switch (editor) {
    case EditorDialog::kEditPlayerDialog:
      return RunPlayerEditor(ownerWidget, ordinal);
    case EditorDialog::kEditFlightDialog:
      return RunTextRecordEditor(kFlightEditor, ownerWidget);
    case EditorDialog::kEditGroupDialog:
      return RunTextRecordEditor(kGroupEditor, ownerWidget);
    case EditorDialog::kEditPlayerScoresDialog:
      return scoreEntry_ ? scoreEntry_(ownerWidget) : kEditorCancelled;
  }
  return kEditorCancelled;
}

}  // namespace vernmark
