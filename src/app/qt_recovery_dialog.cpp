/*
 * Puts the recovery question into the RECOVERYDIALOG template: one callback answers the buttons,
 * the other fills in the two text lines, and the id given to done is what OfferRecovery compares
 * with kIdYes.
 */
#include "app/qt_recovery_dialog.h"

#include <QApplication>

#include "platform/dialog_button_ids.h"
#include "platform/host.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"

namespace vernmark {
namespace {

constexpr int kTournamentLine = 1201;
constexpr int kLastChangedLine = 1202;

}  // namespace

int RunRecoveryDialog(QWidget* owner, const RecoveryQuestion& question) {
  return RunTemplateDialog(
      "RECOVERYDIALOG", owner,
      [](TemplateDialog& dialog, int id) {
        // Help falls through to the next test, so the question stays open behind its topic.
        if (id == kIdYes || id == kIdNo) dialog.done(id);
        if (id == kHelpButton) {
          CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, kRecoveryHelpContext);
        }
      },
      [&question](TemplateDialog& dialog) {
        SetControlText(&dialog, kTournamentLine, question.tournamentLine);
        SetControlText(&dialog, kLastChangedLine, question.lastChangedLine);
        QApplication::beep();
      },
      kIdNo);
}

}  // namespace vernmark
