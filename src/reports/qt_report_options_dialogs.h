// The reports' options dialogs on Qt: REPORT1DEFDIALOG (tournament
// scores), REPORT2DEFDIALOG (player list), REPORT3DEFDIALOG (the choice
// of players for the cards), SKINSDIALOG, HANDICAPRETURNDIALOG and
// TEAMSCORESDEFDIALOG (team scores). Each returns 0 when the preview is to
// follow and -1 when it was cancelled.
#pragma once

#include <QWidget>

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

}  // namespace vernmark
