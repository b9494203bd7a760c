// A player's card as a phone opens it from the board (GET /api/player?id=N):
// each hole of the round with its par, stroke index, strokes, the strokes
// received there, the net strokes and the method's points, and the totals,
// from the same source the board was built from (live_board.h).
#pragma once

#include <cstdint>
#include <string>

#include "live/live_board.h"

namespace vernmark {

// {"id", "player", "group", "handicap", "holes": [{"hole", "par", "si",
// "strokes", "received", "net", "points"}], "gross", "net", "points",
// "to_par"} in UTF-8: "strokes", "net" and "points" are null on a hole
// without a score, "points" (each hole's and in all) null under stroke
// play, "si" null where the course has none, "to_par" as the board ranks it
// during play (null under Stableford and Par/Bogey). False when the source
// holds no player of that id.
bool PlayerCardJson(const BoardSource& source, std::uint16_t id, std::string& json);

}  // namespace vernmark
