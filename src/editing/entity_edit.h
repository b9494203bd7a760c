// Editing one record of the working file through its modal editor: the
// record is read into the edit buffer (or the buffer cleared for a new one),
// the editor runs on the buffer, and only when it ends with OK is the buffer
// written back (a new record at the end of the file, with a fresh id).
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "platform/editor_dialogs.h"
#include "platform/host.h"

namespace vernmark {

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
