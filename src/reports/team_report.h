// The team scores report as the preview and the print job drive it: its
// options (given by Print Team Scores or vernmark-report), its lines, its
// columns on the window and on the page, its head, headings and lines.
#pragma once

#include <string>
#include <vector>

#include "drawing/printable_report.h"
#include "reports/report_preview.h"
#include "reports/team_report_build.h"
#include "reports/team_report_layout.h"

namespace vernmark {

constexpr unsigned kTeamReportHelpContext = 1083;

// The head of the printed report: the course, the date of play, the nine
// played (over a nine), the scoring method and the team format with its
// allowance:
//   "Vernmark Links - Stableford - Best 2 scores of each team - team allowance 85%"
std::string TeamResultsHeadText(ConstHeaderRecord header);

class TeamReport : public PreviewReport, public PrintableReport {
 public:
  // The teams of the tournament of that header (kept, not copied).
  explicit TeamReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  void MeasureTexts(const TextMeasure& measure) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  int HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                              int reportWidth) const override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  std::vector<std::string> HeadLines() const override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  void SetOptions(const TeamReportOptions& options) { options_ = options; }
  const TeamReportOptions& options() const { return options_; }
  const TeamReportWidths& widths() const { return widths_; }

 private:
  bool Scratch() const;
  // Measures the texts on the printer once per job and lays the columns
  // out again by them.
  void MeasureOnPage(ReportDevice& device);

  const TournamentRecord& header_;
  TeamReportOptions options_;
  TeamReportWidths widths_;
  TeamTextWidths measured_;  // in the preview window's font
  TeamColumns columns_;
  TeamColumns pageColumns_;
  DeviceRect pageArea_;
  LineMetrics pageMetrics_;
  bool pageTextsMeasured_ = false;
};

}  // namespace vernmark
