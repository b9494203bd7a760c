#include "reports/score_report.h"

#include "reports/report_lines.h"
#include "reports/results_head.h"
#include "reports/score_report_paint.h"
#include "tournament/tournament_record.h"

namespace vernmark {

namespace {

// The widths in characters (the texts are the preview's to keep): raised
// already unless the build failed; raising them again changes nothing.
ScoreReportWidths PageWidths(const ScoreReportWidths& built) {
  ScoreReportWidths widths{built.nameWidth, built.groupWidth,   built.flightWidth,
                           built.ranked,    built.resultColumn, built.countback};
  widths.statuses = built.statuses;
  RaiseScoreMinimumWidths(widths);
  return widths;
}

}  // namespace

PreviewParameters ScoreReport::parameters() const {
  return BuildingPreview("Tournament Scores", ScoreReportLine::kSize, kScoreReportHelpContext);
}

Status ScoreReport::ReadOptions() {
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) return kFailed;
  orders_ = ScoreBuildOrders(record);
  return kOk;
}

Status ScoreReport::Build(FileHandle workFile) {
  return BuildScoreReport(orders_, header_, workFile, widths_);
}

void ScoreReport::RaiseMinimumWidths() {
  RaiseScoreMinimumWidths(widths_);
}

void ScoreReport::MeasureTexts(const TextMeasure& measure) {
  measured_ = MeasureScoreColumns(widths_.texts, scratch(), measure, widths_.resultColumn);
}

ContentWidths ScoreReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  const bool scratch = this->scratch();
  columns_ = LayoutScoreColumns(bodyArea, metrics, widths_, scratch, measured_);
  const ScoreColumns full =
      LayoutScoreColumns({bodyArea.left, bodyArea.top, bodyArea.left, bodyArea.bottom}, metrics,
                         widths_, scratch, measured_);
  // The first column lies one unit inside the area's left edge, so the line
  // area that holds every column at its full width is one unit wider than
  // the columns' own span.
  return {ScoreContentWidth(columns_, metrics, scratch, measured_),
          ScoreContentWidth(full, metrics, scratch, measured_) + 1};
}

int ScoreReport::HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                         int) const {
  return ScoreHorizontalScrollMax(columns_, metrics, bodyArea.width(), scratch(), measured_);
}

int ScoreReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                               int yOffset) {
  return PaintScoreHeadings(device, area, columns_, xOffset, area.top + yOffset, scratch());
}

int ScoreReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return PaintScoreLines(device, pass, columns_, scratch());
}

int ScoreReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  pageArea_ = pageArea;
  pageTextsMeasured_ = false;
  pageColumns_ = LayoutScoreColumns(pageArea, metrics, PageWidths(widths_), scratch());
  return pageArea.width();
}

std::vector<std::string> ScoreReport::HeadLines() const {
  return {ResultsHeadText(ConstHeaderRecord(header_))};
}

void ScoreReport::MeasureOnPage(ReportDevice& device) {
  if (pageTextsMeasured_) return;
  pageTextsMeasured_ = true;
  const bool scratch = this->scratch();
  pageTextWidths_ = MeasureScoreColumns(
      widths_.texts, scratch, [&device](const std::string& text) { return device.TextWidth(text); },
      widths_.resultColumn);
  pageColumns_ =
      LayoutScoreColumns(pageArea_, pageMetrics_, PageWidths(widths_), scratch, pageTextWidths_);
}

int ScoreReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  MeasureOnPage(device);
  return PaintScoreHeadings(device, area, pageColumns_, 0, area.top + yOffset, scratch());
}

int ScoreReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                            int reportWidth) {
  MeasureOnPage(device);
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return PaintScoreLines(device, pass, pageColumns_, scratch());
}

}  // namespace vernmark
