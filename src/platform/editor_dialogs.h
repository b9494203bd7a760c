// The modal editors of records (player, flight, group and a player's scores)
// as the program names them: their templates, their results and the runner
// that opens them. The editors' own logic lives above, with editing and
// scoring; both reach their dialogs through these names.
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

// Runs an editor's dialog modally; the window program supplies it.
class EditorRunner {
 public:
  virtual ~EditorRunner() = default;
  // Runs the editor owned by owner on the edit buffer and returns its result
  // (kEditorOk or kEditorCancelled). The player editor takes the player's
  // ordinal as its creation parameter, 0 for a new player.
  virtual int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal) = 0;
};

}  // namespace vernmark
