// Editing one record of the working file through its modal editor: the
// record is read into the edit buffer (or the buffer cleared for a new one),
// the editor runs on the buffer, and only when it ends with OK is the buffer
// written back (a new record at the end of the file, with a fresh id).
#pragma once

#include <cstdint>

#include "platform/host.h"
#include "base/file_handle.h"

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

// Run the editor for the n-th record of the kind, or for a new record when
// the ordinal is 0, and write the result to the working file. kOk when a
// record was written; kFailed when the user cancelled or a step failed (the
// failing step has shown its message).
Status EditPlayer(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);
Status EditFlight(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);
Status EditGroup(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);

// The same for the scores of an existing player; no id is given here.
Status EditPlayerScores(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);

}  // namespace vernmark
