// The tournament scores report as the preview and the print job drive it:
// its options from misc record 2, its lines, its columns on the window and
// on the page, its headings and lines.
#pragma once

#include "drawing/printable_report.h"
#include "records/misc_file.h"
#include "reports/report_preview.h"
#include "reports/score_report_build.h"
#include "reports/score_report_layout.h"
#include "scoring/scoring_method.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kScoreReportHelpContext = 1040;

class ScoreReport : public PreviewReport, public PrintableReport {
 public:
  // The scores of the tournament of that header (kept, not copied).
  explicit ScoreReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  void RaiseMinimumWidths() override;
  void MeasureTexts(const TextMeasure& measure) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  int HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                              int reportWidth) const override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  // Printing: the columns on the page area with the printer's metrics and
  // the widths of the preview, fitted within the page area; W is the page
  // area's width. The texts are measured on the printer when the job first
  // draws on it (the headings of page 1, or the lines), and the columns
  // placed again by those widths. Page 1's head names the course, the date
  // of play, the scoring method and the allowance.
  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  std::vector<std::string> HeadLines() const override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  const ScoreReportOptions& orders() const { return orders_; }
  // The orders of the next build, for a report whose orders do not come
  // from misc record 2 (the vernmark-report command gives them).
  void SetOrders(const ScoreReportOptions& orders) { orders_ = orders; }
  const ScoreReportWidths& widths() const { return widths_; }
  const ScoreColumns& columns() const { return columns_; }

  // The tournament's scoring method, and whether it shows the gross score
  // alone (Scratch).
  const ScoringMethodRow& method() const { return MethodOf(ConstHeaderRecord(header_)); }
  bool scratch() const { return method().column == ResultColumn::kScore; }

 private:
  const TournamentRecord& header_;
  ScoreReportOptions orders_;
  // Measures the texts on the printer once per job and lays the columns
  // out again by them.
  void MeasureOnPage(ReportDevice& device);

  ScoreReportWidths widths_;
  ScoreTextWidths measured_;  // in the preview window's font
  ScoreColumns columns_;      // in the preview
  ScoreColumns pageColumns_;  // on the printed page
  ScoreTextWidths pageTextWidths_;
  DeviceRect pageArea_;
  LineMetrics pageMetrics_;
  bool pageTextsMeasured_ = false;
};

}  // namespace vernmark
