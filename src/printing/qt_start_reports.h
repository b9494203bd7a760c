// The main window's Print Start Sheet and Print Scorecards: the check that
// the tournament has players, the scorecards' options dialog, and the
// report's preview, from which the report prints.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "tournament/tournament_record.h"

namespace vernmark {

// Each for the tournament of that header.
void RunStartSheetReport(QWidget* mainWindow, const TournamentRecord& header);
// scoringPages gives, once the options are chosen, the live results' pages
// ("http://10.0.0.2:8080/") while they run, so that each card carries its
// group's entry code and QR code; else empty.
void RunScorecardsReport(QWidget* mainWindow, const TournamentRecord& header,
                         const std::function<std::string()>& scoringPages);

}  // namespace vernmark
