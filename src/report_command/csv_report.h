// The three reports as CSV tables, read from the lines of their built work
// files (the same lines the text and the preview show):
// - scores: RANK, PLAYER, M/F, GROUP, FLIGHT, GROSS, HANDICAP, NET (POINTS
//   under Stableford, RESULT under Par/Bogey), the columns the report
//   leaves out left out (SCORE alone in place of the last three under
//   Scratch); M/F holds M or F; a separator line between two blocks is a
//   row of empty cells.
// - players: PLAYER, GROUP, STARTING HOLE, TEE TIME, GROUP OTHER INFO,
//   FLIGHT, FLIGHT OTHER INFO, the columns the report shows plus, in a
//   list by group or flight, the block's group or flight and its details
//   from its heading lines on every player's row; a row of empty cells
//   between two blocks with players. Heading, detail and blank lines are
//   no rows of their own.
// - cards: a row per card with NAME, GROUP, STARTING HOLE, TEE TIME, GROUP
//   OTHER INFO, FLIGHT, FLIGHT OTHER INFO, HOLE 1 to HOLE 9 (HOLE 10 to
//   HOLE 18 when the cards show the back nine), POINTS 1 ... (Stableford)
//   or RESULT 1 ... (Par/Bogey) for each hole, then SCORE or GROSS SCORE,
//   HANDICAP and NET SCORE (POINTS or RESULT in its place); a column that
//   no card shows is left out.
// - skins: HOLE, PAR, WINNER, SCORE, SKINS, one row per hole played, then
//   CARRIED,,,,n with the skins carried past the last hole and not won.
// - return: PLAYER, MEMBER, DATE, INDEX, COURSE HANDICAP, GROSS, ADJUSTED,
//   DIFFERENTIAL, NOTE, one row per player of the return.
// - teams: RANK, TEAM, PLAYERS, THRU, GROSS, HANDICAP, NET, POINTS, RESULT
//   and COUNTBACK, always (NET empty under Scratch, POINTS empty unless
//   Stableford, RESULT empty unless Par/Bogey); PLAYERS holds the players'
//   display names joined by "; "; a row of empty cells between two blocks.
// - event scores: RANK, PLAYER, R1 to Rn (n the event's rounds), TOTAL,
//   THRU, one row per player; eclectic: RANK, PLAYER, 1 to 18, TOTAL;
//   merit: RANK, PLAYER, EVENTS, POINTS (the count of the tournaments
//   without a date is not a row).
#pragma once

#include <string>

#include "report_command/command_host.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/return_report.h"
#include "reports/score_report.h"
#include "reports/skins_report.h"
#include "reports/team_report.h"

namespace vernmark {

// Each fails with a data error when a line cannot be read.
std::string ScoreReportCsv(const ScoreReport& report, CommandHost& host);
std::string PlayerListCsv(const PlayerListReport& report, CommandHost& host);
std::string PlayerCardsCsv(const PlayerCardsReport& report, CommandHost& host);
std::string SkinsCsv(const SkinsReport& report, CommandHost& host);
std::string HandicapReturnCsv(const ReturnReport& report, CommandHost& host);
std::string TeamReportCsv(const TeamReport& report, CommandHost& host);
std::string EventScoresCsv(const EventScoresReport& report, CommandHost& host);
std::string EclecticCsv(const EclecticReport& report, CommandHost& host);
std::string MeritCsv(const MeritReport& report, CommandHost& host);

}  // namespace vernmark
