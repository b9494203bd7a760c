// The reports' options dialogs on Qt: REPORT1DEFDIALOG (tournament
// scores), REPORT2DEFDIALOG (player list), REPORT3DEFDIALOG (the choice
// of players for the cards), SKINSDIALOG, HANDICAPRETURNDIALOG and
// TEAMSCORESDEFDIALOG (team scores), EVENTSCORESDEFDIALOG (an event's
// scores or eclectic) and MERITDEFDIALOG (the order of merit). Each returns 0 when the preview is
// to follow and -1 when it was cancelled.
#pragma once

#include <QWidget>
#include <string>

#include "reports/team_report_build.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The tournament of that header, with those counts of records.
int RunScoreOptionsDialog(QWidget* owner, const TournamentRecord& header,
                          const RecordCounts& counts);
int RunPlayerListOptionsDialog(QWidget* owner, const RecordCounts& counts);
int RunPlayerChoiceDialog(QWidget* owner);
// SKINSDIALOG, for the tournament of that header, and HANDICAPRETURNDIALOG.
int RunSkinsOptionsDialog(QWidget* owner, const TournamentRecord& header);
int RunReturnOptionsDialog(QWidget* owner);
// TEAMSCORESDEFDIALOG: the options chosen go into options.
int RunTeamScoreOptionsDialog(QWidget* owner, const RecordCounts& counts,
                              TeamReportOptions& options);
// EVENTSCORESDEFDIALOG for the event the open tournament is a round of,
// and MERITDEFDIALOG.
int RunEventScoresOptionsDialog(QWidget* owner, const TournamentState& open);
int RunMeritOptionsDialog(QWidget* owner);

}  // namespace vernmark
