#include "platform/editor_dialogs.h"

namespace vernmark {

const char* EditorTemplateName(EditorDialog editor) {
  switch (editor) {
    case EditorDialog::kEditPlayerDialog:
      return "EDITPLAYERDIALOG";
    case EditorDialog::kEditFlightDialog:
      return "EDITFLIGHTDIALOG";
    case EditorDialog::kEditGroupDialog:
      return "EDITGROUPDIALOG";
    case EditorDialog::kEditPlayerScoresDialog:
      return "EDITPLAYERSCORESDIALOG";
  }
  return "";
}

}  // namespace vernmark
