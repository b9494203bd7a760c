// The modal editors of one flight, group or player, on the record they are
// given: each shows the record, hands what was typed to the core on
// OK and ends when the core accepts it, or stays open on the field it
// refused. Each returns kEditorOk after OK and kEditorCancelled after Cancel.
#pragma once

#include <QWidget>
#include <cstdint>

#include "tournament/current_tournament.h"

namespace vernmark {

struct TextRecordEditor;

// The flight or group editor (kFlightEditor, kGroupEditor).
int RunTextRecordEditor(const TextRecordEditor& editor, QWidget* owner, TournamentRecord& record);
// ordinal: the player's place among the players, 0 for a new player. The
// tournament gives the header the Playing Handicap line is worked out
// with, and the flight and group offered to a new player.
int RunPlayerEditor(QWidget* owner, std::uint16_t ordinal, TournamentRecord& player,
                    TournamentState& tournament);

}  // namespace vernmark
