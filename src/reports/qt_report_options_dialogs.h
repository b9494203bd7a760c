// The reports' options dialogs on Qt: REPORT1DEFDIALOG (tournament
// scores), REPORT2DEFDIALOG (player list), REPORT3DEFDIALOG (the choice
// of players for the cards), SKINSDIALOG, HANDICAPRETURNDIALOG and
// TEAMSCORESDEFDIALOG (team scores), EVENTSCORESDEFDIALOG (an event's
// scores or eclectic) and MERITDEFDIALOG (the order of merit). Each returns 0 when the preview is to
// follow and -1 when it was cancelled.
#pragma once

#include <QWidget>
#include <string>

#include "reports/team_report_build.h"

namespace vernmark {

int RunScoreOptionsDialog(QWidget* owner);
int RunPlayerListOptionsDialog(QWidget* owner);
int RunPlayerChoiceDialog(QWidget* owner);
// SKINSDIALOG and HANDICAPRETURNDIALOG.
int RunSkinsOptionsDialog(QWidget* owner);
int RunReturnOptionsDialog(QWidget* owner);
// TEAMSCORESDEFDIALOG: the options chosen go into options.
int RunTeamScoreOptionsDialog(QWidget* owner, TeamReportOptions& options);
// EVENTSCORESDEFDIALOG for the open tournament's event, and MERITDEFDIALOG.
int RunEventScoresOptionsDialog(QWidget* owner, const std::string& eventName);
int RunMeritOptionsDialog(QWidget* owner);

}  // namespace vernmark
