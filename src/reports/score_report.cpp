#include "reports/score_report.h"

#include "base/app_context.h"
#include "reports/report_lines.h"
#include "reports/score_report_paint.h"
#include "tournament/tournament_record.h"

namespace vernmark {

bool PlayedAsScratch() {
  return ConstHeaderRecord(App().header).scoringMethod() == kScratch;
}

bool PlayedAsStableford() {
  return ConstHeaderRecord(App().header).scoringMethod() == kStableford;
}

PreviewParameters ScoreReport::parameters() const {
  PreviewParameters parameters;
  parameters.caption = "Tournament Scores";
  parameters.captionAtOpening = true;
  parameters.recordSize = ScoreReportLine::kSize;
  parameters.helpContext = kScoreReportHelpContext;
  parameters.waitCursor = true;
  return parameters;
}

Status ScoreReport::ReadOptions() {
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) return kFailed;
  orders_ = ScoreBuildOrders(record);
  return kOk;
}

Status ScoreReport::Build(FileHandle workFile) {
  return BuildScoreReport(orders_, workFile, widths_);
}

void ScoreReport::RaiseMinimumWidths() {
  RaiseScoreMinimumWidths(widths_);
}

int ScoreReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  const bool scratch = PlayedAsScratch();
  columns_ = LayoutScoreColumns(bodyArea.left, metrics.charWidth, widths_, scratch);
  return ScoreContentWidth(columns_, metrics, scratch);
}

int ScoreReport::HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                         int) const {
  return ScoreHorizontalScrollMax(columns_, metrics, bodyArea.width(), PlayedAsScratch());
}

int ScoreReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                               int yOffset) {
  return PaintScoreHeadings(device, area, columns_, xOffset, area.top + yOffset, PlayedAsScratch());
}

int ScoreReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return PaintScoreLines(device, pass, columns_, PlayedAsScratch());
}

int ScoreReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  // The widths are raised already unless the build failed; raising them
  // again changes nothing.
  ScoreReportWidths widths = widths_;
  RaiseScoreMinimumWidths(widths);
  pageColumns_ = LayoutScoreColumns(pageArea.left, metrics.charWidth, widths, PlayedAsScratch());
  return pageArea.width();
}

int ScoreReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  return PaintScoreHeadings(device, area, pageColumns_, 0, area.top + yOffset, PlayedAsScratch());
}

int ScoreReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                            int reportWidth) {
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return PaintScoreLines(device, pass, pageColumns_, PlayedAsScratch());
}

}  // namespace vernmark
