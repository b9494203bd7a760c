// What vernmark-report builds with: the command line's options over the
// stored ones (misc record 2 or 4, as the options dialog shows them), and
// the refusals the main window and the options dialogs make, as errors.
#pragma once

#include "records/misc_file.h"
#include "report_command/command_host.h"
#include "report_command/report_request.h"
#include "reports/team_report_build.h"

namespace vernmark {

// The main window's refusals before a report: "Scoring Method must be
// selected." (scores and teams), a team format under a method that plays
// no teams (scores and teams), what the course lacks for the method
// (skins: the stroke indexes of net skins; return: what it needs),
// "Players must be defined." and, for teams, the team play's own
// (team_report_build.h).
void CheckReportCanRun(const ReportRequest& request);

// The team report's options: --sort (by score without it) and the stored
// countback switch (misc record 2) unless --countback or --no-countback
// says otherwise; no blocks.
TeamReportOptions TeamOptionsFor(const ReportRequest& request, CommandHost& host);

// The scores report's orders: the stored ones as the options dialog opens
// with them (net and net when none are stored), --sort as a click on a
// primary button (name, gross and net bring their own secondary order),
// then --then. Refuses --then beside a name, gross or net order (usage),
// and a group or flight order without groups or flights (data).
ScoreReportOptions ScoreOptionsFor(const ReportRequest& request, CommandHost& host);

// The player list's options: the stored ones with --sort and the detail
// switches over them. Refuses a group or flight order without groups or
// flights.
PlayerListOptions PlayerListOptionsFor(const ReportRequest& request, CommandHost& host);

// Marks the players whose cards are wanted (reportSelected 1, every other
// player 0) in the working file: the players named by --player, or every
// player. A name matches a player's "Last, First" or "First Last" with A
// to Z in any case; a name that matches no player fails with a data error.
void ChoosePlayers(const ReportRequest& request, CommandHost& host);

}  // namespace vernmark
