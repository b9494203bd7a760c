// The start sheet as the preview and the print job drive it (Print >
// Start Sheet...): tee time, starting hole, group and each player with the
// handicap, in start order, under the tournament's name, course and date,
// and a warning about the players in no group.
#pragma once

#include "drawing/printable_report.h"
#include "reports/report_preview.h"
#include "reports/start_sheet_build.h"
#include "reports/start_sheet_paint.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kStartSheetHelpContext = 1072;
constexpr const char* kStartSheetCaption = "Print Start Sheet";

class StartSheetReport : public PreviewReport, public PrintableReport {
 public:
  // The start of the tournament of that header (kept, not copied).
  explicit StartSheetReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  void RaiseMinimumWidths() override;
  void MeasureTexts(const TextMeasure& measure) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  // "WARNING: 2 players in this tournament have not been assigned to a
  // group ..." when some players are in no group.
  void AfterBuild(WindowHandle preview) override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  const StartSheetBuild& build() const { return build_; }

 private:
  void MeasureOnPage(ReportDevice& device);

  const TournamentRecord& header_;
  StartSheetBuild build_;
  StartSheetTextWidths measured_{};
  StartSheetPositions positions_;
  StartSheetPositions pagePositions_;
  DeviceRect pageArea_;
  LineMetrics pageMetrics_;
  bool pageTextsMeasured_ = false;
};

// Print Start Sheet and Print Scorecards: the main window's form read into
// the header; for the scorecards, what the method needs of the course
// ("Stroke indexes must be entered.", as for the individual players); then
// the players counted. False after the refusal ("Players
// must be defined.") or the file layer's message.
bool CheckFieldReportCommand(const char* caption, bool marksStrokes);

}  // namespace vernmark
