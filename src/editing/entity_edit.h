// Editing one record of the working file through its modal editor: the
// record is read (or a new one prepared), the editor runs on it, and only
// when it ends with OK is it written back (a new record at the end of the
// file, with a fresh id).
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "platform/editor_dialogs.h"
#include "platform/host.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Runs an editor's dialog modally; the window program supplies it (and
// gives its editors the tournament's header).
class EditorRunner {
 public:
  virtual ~EditorRunner() = default;
  // Runs the editor owned by owner on the record and returns its result
  // (kEditorOk or kEditorCancelled); the editor fills the record. The
  // player editor takes the player's ordinal as its creation parameter, 0
  // for a new player.
  virtual int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                        TournamentRecord& record) = 0;
};

// Run the editor for the n-th record of the kind, or for a new record when
// the ordinal is 0, and write the result to the working file. kOk when a
// record was written; kFailed when the user cancelled or a step failed (the
// failing step has shown its message).
Status EditPlayer(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);
Status EditFlight(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);
Status EditGroup(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal);

// The same for the scores of an existing player; no id is given here.
// Under a one-ball team format of the header the scores of the team's card
// are entered.
Status EditPlayerScores(WindowHandle owner, EditorRunner& editors, std::uint16_t ordinal,
                        const TournamentRecord& header);

}  // namespace vernmark
