// The groups in the order they start (editing/start_order.h), as the Live
// Results window and the printed code sheet list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "editing/start_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {

struct StartingGroup {
  std::uint16_t id = 0;
  std::string name;  // Windows-1252, as every record text
  std::string code;  // the entry code; empty until live results gave one
  std::string teeTime;
  std::string startingHole;
  std::vector<std::string> players;  // "Last, First", in the working file's order
};

// The groups of these records (a working file's, record 1 first) with
// their players, in start order.
std::vector<StartingGroup> GroupsInStartOrder(const std::vector<TournamentRecord>& records);
// The same from the working file, read as a snapshot (nothing shown);
// kFailed after the record layer's message.
Status ReadGroupsInStartOrder(std::vector<StartingGroup>& groups);

}  // namespace vernmark
