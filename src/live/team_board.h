// The live board in team play: when the tournament plays a team format
// that its teams can play (scoring/team_play.h), the board's entries are
// its teams in the order of the team scores report by score (with the
// countback switch of misc record 2), each with its team's name ("team",
// also its "player"), its players' display names ("players") and the
// team's thru, gross, handicap ("9/24") and net, points or result.
#pragma once

#include <vector>

#include "live/live_board.h"
#include "records/misc_file.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Whether these records (the working file's) under the header make a board
// of teams.
bool ShowsTeams(ConstHeaderRecord header, const std::vector<TournamentRecord>& records);

// The entries of the teams, block 1, in place of the players'.
std::vector<BoardEntry> TeamBoardEntries(ConstHeaderRecord header,
                                         const std::vector<TournamentRecord>& records,
                                         const ScoreReportOptions& orders);

}  // namespace vernmark
