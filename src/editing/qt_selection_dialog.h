// The chooser of players, flights, groups or the player whose scores are to
// be entered, as a modal dialog over the core's SelectionController.
#pragma once

#include <QWidget>

#include "editing/entity_edit.h"
#include "editing/qt_editor_runner.h"
#include "editing/selection_mode.h"

namespace vernmark {

// Runs the chooser in the mode, owned by owner (the main window), with the
// program's own editors. Returns the changed flag: 1 once a record was
// written or deleted through it, so that the caller recounts the records;
// else 0 (always 0 in score mode). The editors work for the tournament. In
// score mode scoreEntry is the dialog that enters the chosen player's
// scores.
int RunSelectionDialog(QWidget* owner, SelectionMode mode, TournamentState& tournament,
                       ScoreEntryDialog scoreEntry = nullptr);

// The same with the editors that the runner supplies.
int RunSelectionDialog(QWidget* owner, SelectionMode mode, EditorRunner& editors,
                       const TournamentRecord& header);

}  // namespace vernmark
