// The modal editors of one flight, group or player, on the record in the
// edit buffer: each shows the record, hands what was typed to the core on
// OK and ends when the core accepts it, or stays open on the field it
// refused. Each returns kEditorOk after OK and kEditorCancelled after Cancel.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vernmark {

struct TextRecordEditor;

// The flight or group editor (kFlightEditor, kGroupEditor).
int RunTextRecordEditor(const TextRecordEditor& editor, QWidget* owner);
// ordinal: the player's place among the players, 0 for a new player.
int RunPlayerEditor(QWidget* owner, std::uint16_t ordinal);

}  // namespace vernmark
