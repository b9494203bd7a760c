// The main window's Print commands once their checks have passed:
// the report's options dialog and then, unless it was cancelled, the
// report's preview, both owned by the main window.
#pragma once

#include <QWidget>
#include <string>

namespace vernmark {

void RunTournamentScoresReport(QWidget* mainWindow);
void RunPlayerListReport(QWidget* mainWindow);
void RunIndividualPlayersReport(QWidget* mainWindow);
void RunSkinsReport(QWidget* mainWindow);
void RunHandicapReturnReport(QWidget* mainWindow);
void RunTeamScoresReport(QWidget* mainWindow);
// The event's scores or its eclectic, as the options dialog chooses; the
// order of merit.
void RunEventScoresReport(QWidget* mainWindow, const std::string& eventName);
void RunMeritReport(QWidget* mainWindow);

}  // namespace vernmark
