/*
 * Both commands first pass a check that can end them before any dialog or preview opens, then
 * build the report on the stack and preview it.
 */
#include "printing/qt_start_reports.h"

#include "printing/qt_report_printing.h"
#include "reports/qt_report_dialog.h"
#include "reports/qt_scorecard_options_dialog.h"
#include "reports/scorecards_report.h"
#include "reports/start_sheet_report.h"

namespace vernmark {

void RunStartSheetReport(QWidget* mainWindow, const TournamentRecord& header) {
  if (!CheckFieldReportCommand(kStartSheetCaption, false)) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  StartSheetReport report(header);
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

void RunScorecardsReport(QWidget* mainWindow, const TournamentRecord& header,
                         const std::function<std::string()>& scoringPages) {
  if (!CheckFieldReportCommand(kScorecardsCaption, true)) return;
  CardsFor cardsFor = CardsFor::kGroups;
  // Here 0 means go on and every other result ends the command, unlike commands that stop only at
  // -1.
  if (RunScorecardOptionsDialog(mainWindow, cardsFor) != 0) return;
  if (mainWindow != nullptr) mainWindow->repaint();
  ScorecardsReport report(header);
  report.SetCardsFor(cardsFor);
  // Calling an empty std::function would throw, so an absent one gives an empty string.
  report.SetScoringPages(scoringPages ? scoringPages() : std::string());
  RunReportPreview(mainWindow, report, report, PrintReportFromPreview);
}

}  // namespace vernmark
