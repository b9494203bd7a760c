// The board of a round of an event shows the event's totals beside the
// round's own scores: each entry gets the score of every round so far (this
// one last, as the event's scores show them) and the event's total
// (scoring/event_standings.h). The rounds before this one are the saved
// tournaments of the event with a lower round number; they are read once
// and kept while the saved tournaments' files stay as they are, so that a
// board built at every score does not read them again.
#pragma once

#include <vector>

#include "live/live_board.h"

namespace vernmark {

// Marks a source of a round of an event and gives it the rounds before it.
// A tournament that is no round of an event, or one whose rounds cannot be
// read or clash, has no event totals (a file that cannot be read has shown
// the file layer's message, once while the files stay as they are).
void TakeEarlierRounds(BoardSource& source);

// Forgets the rounds kept, so that the next source reads them again.
void ForgetEarlierRounds();

// The rounds and total of each entry of the source's round, by the
// player's id; false when the source is no round of an event.
bool AddEventTotals(const BoardSource& source, std::vector<BoardEntry>& entries);

}  // namespace vernmark
