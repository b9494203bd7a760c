#include "printing/qt_report_commands.h"

#include "printing/qt_report_printing.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/qt_report_dialog.h"
#include "reports/qt_report_options_dialogs.h"
#include "reports/return_report.h"
#include "reports/score_report.h"
#include "reports/skins_report.h"
#include "reports/team_report.h"

namespace vernmark {
namespace {

constexpr int kCancelled = -1;

// The main window is repainted before the preview opens over it.
template <typename Report>
void RunPreviewAfter(int optionsResult, QWidget* mainWindow) {
  if (optionsResult == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  Report report;
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

}  // namespace

void RunTournamentScoresReport(QWidget* mainWindow) {
  RunPreviewAfter<ScoreReport>(RunScoreOptionsDialog(mainWindow), mainWindow);
}

void RunPlayerListReport(QWidget* mainWindow) {
  RunPreviewAfter<PlayerListReport>(RunPlayerListOptionsDialog(mainWindow), mainWindow);
}

void RunIndividualPlayersReport(QWidget* mainWindow) {
  RunPreviewAfter<PlayerCardsReport>(RunPlayerChoiceDialog(mainWindow), mainWindow);
}

void RunSkinsReport(QWidget* mainWindow) {
  RunPreviewAfter<SkinsReport>(RunSkinsOptionsDialog(mainWindow), mainWindow);
}

void RunHandicapReturnReport(QWidget* mainWindow) {
  RunPreviewAfter<ReturnReport>(RunReturnOptionsDialog(mainWindow), mainWindow);
}

void RunTeamScoresReport(QWidget* mainWindow) {
  TeamReportOptions options;
  if (RunTeamScoreOptionsDialog(mainWindow, options) == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  TeamReport report;
  report.SetOptions(options);
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

void RunEventScoresReport(QWidget* mainWindow, const std::string& eventName) {
  if (RunEventScoresOptionsDialog(mainWindow, eventName) == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  if (RememberedEventReportOptions().eclectic) {
    EclecticReport report;
    report.SetEvent(eventName, true);
    RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
  } else {
    EventScoresReport report;
    report.SetEvent(eventName, true);
    RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
  }
}

void RunMeritReport(QWidget* mainWindow) {
  if (RunMeritOptionsDialog(mainWindow) == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  MeritReport report;
  report.UseOpenTournament(true);
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

}  // namespace vernmark
