// The main window's Print commands once their checks have passed:
// the report's options dialog and then, unless it was cancelled, the
// report's preview, both owned by the main window.
#pragma once

#include <QWidget>
#include <string>

#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Each for the tournament of that header, with those counts of records.
void RunTournamentScoresReport(QWidget* mainWindow, const TournamentRecord& header,
                               const RecordCounts& counts);
void RunPlayerListReport(QWidget* mainWindow, const TournamentRecord& header,
                         const RecordCounts& counts);
void RunIndividualPlayersReport(QWidget* mainWindow, const TournamentRecord& header);
void RunSkinsReport(QWidget* mainWindow, const TournamentRecord& header);
void RunHandicapReturnReport(QWidget* mainWindow, const TournamentRecord& header);
void RunTeamScoresReport(QWidget* mainWindow, const TournamentRecord& header,
                         const RecordCounts& counts);
// The event the open tournament is a round of: its scores or its
// eclectic, as the options dialog chooses. The order of merit, with the
// open tournament as it is now among the saved ones.
void RunEventScoresReport(QWidget* mainWindow, const TournamentState& open);
void RunMeritReport(QWidget* mainWindow, const TournamentState& open);

}  // namespace vernmark
