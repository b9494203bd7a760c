// The board's answer as the server keeps it between changes: the JSON, its
// gzip form (compressed once per change) and its entity tag, and the place
// of each entry in the JSON, so that a part of the board
// (/api/leaderboard?from=K&count=M) is cut from it without a new build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "live/live_board.h"

namespace vernmark {

struct BoardAnswer {
  std::string json;
  std::string gzip;  // json in gzip form
  std::string tag;   // the entity tag: W/"..." (the same for both forms)
  std::vector<std::size_t> entryStarts;  // as BoardJson gives them
  std::size_t total() const { return entryStarts.empty() ? 0 : entryStarts.size() - 1; }
};

BoardAnswer MakeBoardAnswer(const LiveBoard& board);

// The entries from `from` (0 is the first), at most `count` of them, with
// the board's own fields and "total", the number of entries of the whole
// board: {"tournament", "method", "updated", "total", "entries": [...]}.
std::string BoardPartJson(const BoardAnswer& answer, std::size_t from, std::size_t count);
// The entity tag of that part.
std::string BoardPartTag(const BoardAnswer& answer, std::size_t from, std::size_t count);

// The bytes in gzip form (zlib's deflate, RFC 1952).
std::string Gzip(std::string_view bytes);

}  // namespace vernmark
