// The start sheet and the scorecards as CSV tables, read from the lines of
// their built work files:
// - startsheet: TEE TIME, HOLE, GROUP, PLAYER, HANDICAP, a row per player,
//   the groups in start order and the players in name order inside a group
//   (a group without players has no row);
// - scorecards: GROUP, TEE TIME, HOLE, PLAYER, HANDICAP, STROKES 1 to
//   STROKES 18, a row per player in the order of the cards, each STROKES
//   the strokes received on the hole (a plus handicap's give-back
//   negative).
#pragma once

#include <string>

#include "report_command/command_host.h"
#include "reports/scorecards_report.h"
#include "reports/start_sheet_report.h"

namespace vernmark {

// Each fails with a data error when a line cannot be read.
std::string StartSheetCsv(const StartSheetReport& report, CommandHost& host);
std::string ScorecardsCsv(const ScorecardsReport& report, CommandHost& host);

}  // namespace vernmark
