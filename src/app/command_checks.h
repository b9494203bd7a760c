// What the main window's commands check before they open their dialogs.
// Each shows its own message (owned by the main window) and returns false
// when the command must stop.
#pragma once

#include <string>

namespace vernmark {

// Edit Scores: a scoring method (one that plays a team format set), then
// players.
bool CheckScoresCommand();
// Selected Holes: only under Peoria Rules.
bool CheckSelectedHolesCommand();
// Print Tournament Scores: a scoring method (one that plays a team format
// set), then players.
bool CheckScoresReportCommand();
// Print Team Scores: a scoring method, a team format under a method that
// plays teams, the course it needs, players, and teams of the format.
bool CheckTeamScoresReportCommand();
// Print Player List and Print Individual Player: players.
bool CheckPlayerListCommand();
bool CheckIndividualReportCommand();
// Print Skins: players. Print Handicap Return: the course's stroke
// indexes, pars and ratings, then players.
bool CheckSkinsCommand();
bool CheckHandicapReturnCommand();
// Print Event Scores: the form's Event and Round, and a tournament that is
// a round of an event, whose name is then eventName.
bool CheckEventScoresCommand(std::string& eventName);
// After the chooser of players, flights or groups: when it changed
// something, the records are counted again and the counts line shown.
void RecountAfterSelection(int selectionResult);

}  // namespace vernmark
