// The editors that the chooser opens, as the window program runs them: the
// player, flight and group editors and score entry, each a modal dialog
// owned by the chooser. Score entry belongs to scoring: its dialog is handed
// in by the caller, so that editing opens no scoring dialog itself.
#pragma once

#include <QWidget>
#include <cstdint>

#include "editing/entity_edit.h"
#include "tournament/current_tournament.h"

namespace vernmark {

// Runs the score entry of the chosen player's record under the header,
// owned by owner; returns the editor's result (kEditorOk or
// kEditorCancelled).
using ScoreEntryDialog = int (*)(QWidget* owner, ConstHeaderRecord header,
                                 TournamentRecord& player);

class QtEditorRunner : public EditorRunner {
 public:
  // The editors work for the tournament (its header, the choices offered to
  // a new player). Without a score entry dialog, asking for score entry is
  // a cancel.
  explicit QtEditorRunner(TournamentState& tournament, ScoreEntryDialog scoreEntry = nullptr)
      : tournament_(tournament), scoreEntry_(scoreEntry) {}
  int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                TournamentRecord& record) override;

 private:
  TournamentState& tournament_;
  ScoreEntryDialog scoreEntry_;
};

}  // namespace vernmark
