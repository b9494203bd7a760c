// The modal editors of records (player, flight, group and a player's scores)
// as the program names them: their templates and their results (the runner
// that opens them is editing's, editing/entity_edit.h). The editors' own logic lives above, with
// editing and scoring; both reach their dialogs through these names.
#pragma once

#include <cstdint>

#include "platform/host.h"

namespace vernmark {

// The modal editors, by their templates.
enum class EditorDialog {
  kEditPlayerDialog,
  kEditFlightDialog,
  kEditGroupDialog,
  kEditPlayerScoresDialog,
};

// "EDITPLAYERDIALOG", "EDITFLIGHTDIALOG", "EDITGROUPDIALOG" or
// "EDITPLAYERSCORESDIALOG".
const char* EditorTemplateName(EditorDialog editor);

// The editor result after OK; Cancel (and the Escape key) gives -1.
constexpr int kEditorOk = 0;
constexpr int kEditorCancelled = -1;

}  // namespace vernmark
