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
void RunPreviewAfter(int optionsResult, QWidget* mainWindow, Report& report) {
  if (optionsResult == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

}  // namespace

void RunTournamentScoresReport(QWidget* mainWindow, const TournamentRecord& header,
                               const RecordCounts& counts) {
  ScoreReport report(header);
  RunPreviewAfter(RunScoreOptionsDialog(mainWindow, header, counts), mainWindow, report);
}

void RunPlayerListReport(QWidget* mainWindow, const TournamentRecord& header,
                         const RecordCounts& counts) {
  PlayerListReport report(header);
  RunPreviewAfter(RunPlayerListOptionsDialog(mainWindow, counts), mainWindow, report);
}

void RunIndividualPlayersReport(QWidget* mainWindow, const TournamentRecord& header) {
  PlayerCardsReport report(header);
  RunPreviewAfter(RunPlayerChoiceDialog(mainWindow), mainWindow, report);
}

void RunSkinsReport(QWidget* mainWindow, const TournamentRecord& header) {
  SkinsReport report(header);
  RunPreviewAfter(RunSkinsOptionsDialog(mainWindow, header), mainWindow, report);
}

void RunHandicapReturnReport(QWidget* mainWindow, const TournamentRecord& header) {
  ReturnReport report(header);
  RunPreviewAfter(RunReturnOptionsDialog(mainWindow), mainWindow, report);
}

void RunTeamScoresReport(QWidget* mainWindow, const TournamentRecord& header,
                         const RecordCounts& counts) {
  TeamReportOptions options;
  if (RunTeamScoreOptionsDialog(mainWindow, counts, options) == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  TeamReport report(header);
  report.SetOptions(options);
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

void RunEventScoresReport(QWidget* mainWindow, const TournamentState& open) {
  if (RunEventScoresOptionsDialog(mainWindow, open) == kCancelled) return;
  const std::string eventName = ConstHeaderRecord(open.header).eventName();
  if (mainWindow != nullptr) mainWindow->repaint();
  if (RememberedEventReportOptions().eclectic) {
    EclecticReport report;
    report.SetEvent(eventName, &open);
    RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
  } else {
    EventScoresReport report;
    report.SetEvent(eventName, &open);
    RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
  }
}

void RunMeritReport(QWidget* mainWindow, const TournamentState& open) {
  if (RunMeritOptionsDialog(mainWindow) == kCancelled) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  MeritReport report;
  report.UseOpenTournament(&open);
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

}  // namespace vernmark
