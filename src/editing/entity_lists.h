// The lists of players, flights and groups that the chooser and the player
// editor show: one entry per record of the kind, in record order, which is
// name order since every edit sorts its kind. List index i is ordinal i + 1.
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "platform/list_view.h"

namespace vernmark {

// Each refills the list from the working file: a player's display name
// ("Last, First"), a flight's or group's name. On success itemCount is the
// number of entries. When the file layer fails or the list refuses an entry
// the fill stops with kFailed and itemCount keeps its value; the list then
// holds the entries so far (or, when the file could not even be counted,
// what it held before).
Status FillPlayerList(ListView& list, std::int32_t& itemCount);
Status FillFlightList(ListView& list, std::int32_t& itemCount);
Status FillGroupList(ListView& list, std::int32_t& itemCount);

}  // namespace vernmark
