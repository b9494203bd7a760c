// The field as the start sheet and the scorecards show it: the groups in
// start order (by tee time, then starting hole, then name), each with its
// players in name order, and the players who are in no group.
#pragma once

#include <string>
#include <vector>

#include "base/file_handle.h"
#include "tournament/tournament_record.h"

namespace vernmark {

struct StartPlayer {
  TournamentRecord record;  // the player's record, plain
  std::string name;         // "Last, First"
};

struct StartGroup {
  std::string name;
  std::string startingHole;
  std::string teeTime;
  std::string entryCode;
  std::vector<StartPlayer> players;
};

struct StartField {
  std::vector<StartGroup> groups;
  std::vector<StartPlayer> withoutGroup;  // also a player whose group is gone
};

// One pass over the working store. kFailed after the file layer's message.
Status ReadStartField(StartField& field);

}  // namespace vernmark
