// The three reports' options dialogs on Qt: REPORT1DEFDIALOG (tournament
// scores), REPORT2DEFDIALOG (player list), REPORT3DEFDIALOG (the choice
// of players for the cards), SKINSDIALOG and HANDICAPRETURNDIALOG. Each
// returns 0 when the preview is to follow and -1 when it was cancelled.
#pragma once

#include <QWidget>

namespace vernmark {

int RunScoreOptionsDialog(QWidget* owner);
int RunPlayerListOptionsDialog(QWidget* owner);
int RunPlayerChoiceDialog(QWidget* owner);
// SKINSDIALOG and HANDICAPRETURNDIALOG.
int RunSkinsOptionsDialog(QWidget* owner);
int RunReturnOptionsDialog(QWidget* owner);

}  // namespace vernmark
