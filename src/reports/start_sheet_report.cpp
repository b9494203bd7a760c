#include "reports/start_sheet_report.h"

#include <algorithm>

#include "base/app_context.h"
#include "base/messages.h"
#include "scoring/scoring_method.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_display.h"

namespace vernmark {

PreviewParameters StartSheetReport::parameters() const {
  return BuildingPreview("Start Sheet", StartSheetLine::kSize, kStartSheetHelpContext);
}

Status StartSheetReport::Build(FileHandle workFile) {
  return BuildStartSheet(header_, workFile, build_);
}

void StartSheetReport::RaiseMinimumWidths() {
  StartSheetMinimumWidths(build_.widths);
}

void StartSheetReport::MeasureTexts(const TextMeasure& measure) {
  measured_ = MeasureStartSheetColumns(build_.texts, measure);
}

ContentWidths StartSheetReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  positions_ = StartSheetColumns(bodyArea, metrics.charWidth, build_.widths, measured_);
  return {positions_.contentWidth(), positions_.contentWidth()};
}

void StartSheetReport::AfterBuild(WindowHandle preview) {
  if (build_.withoutGroup == 0) return;
  CurrentHost().MessageBox(
      preview,
      FormatMessageText("WARNING: %u players in this tournament have not been assigned to a "
                        "group and therefore do not appear on this report.",
                        build_.withoutGroup),
      kStartSheetCaption, kBoxIconInformation | kBoxOk);
}

int StartSheetReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                                    int yOffset) {
  return DrawStartSheetHeadings(device, area, positions_, xOffset, yOffset);
}

int StartSheetReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return DrawStartSheetLines(device, pass, positions_);
}

int StartSheetReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageArea_ = pageArea;
  pageMetrics_ = metrics;
  pageTextsMeasured_ = false;
  StartSheetWidths widths = build_.widths;
  StartSheetMinimumWidths(widths);
  pagePositions_ = StartSheetColumns(pageArea, metrics.charWidth, widths);
  return std::max(pageArea.width(), pagePositions_.contentWidth());
}

void StartSheetReport::MeasureOnPage(ReportDevice& device) {
  if (pageTextsMeasured_) return;
  pageTextsMeasured_ = true;
  StartSheetWidths widths = build_.widths;
  StartSheetMinimumWidths(widths);
  const StartSheetTextWidths measured = MeasureStartSheetColumns(
      build_.texts, [&device](const std::string& text) { return device.TextWidth(text); });
  pagePositions_ = StartSheetColumns(pageArea_, pageMetrics_.charWidth, widths, measured);
}

int StartSheetReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  MeasureOnPage(device);
  return DrawStartSheetHeadings(device, area, pagePositions_, 0, yOffset);
}

int StartSheetReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                                 int reportWidth) {
  MeasureOnPage(device);
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return DrawStartSheetLines(device, pass, pagePositions_);
}

bool CheckFieldReportCommand(const char* caption, bool marksStrokes) {
  ReadFormIntoHeader();
  auto refuse = [caption](const char* text) {
    CurrentHost().MessageBox(App().mainWindow, text, caption, kBoxIconStop | kBoxOk);
    return false;
  };
  if (marksStrokes) {
    const ConstHeaderRecord header(CurrentTournament().header);
    const std::string missing = MissingCourseNeed(MethodOf(header), header);
    if (!missing.empty()) return refuse(missing.c_str());
  }
  if (CountRecords() != kOk) return false;
  if (Counts().players != 0) return true;
  return refuse("Players must be defined.");
}

}  // namespace vernmark
