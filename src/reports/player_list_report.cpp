#include "reports/player_list_report.h"

#include <algorithm>

#include "base/messages.h"
#include "reports/player_list_paint.h"
#include "reports/results_head.h"
#include "tournament/tournament_record.h"

namespace vernmark {

PreviewParameters PlayerListReport::parameters() const {
  return BuildingPreview("Player List", PlayerListLine::kSize, kPlayerListHelpContext);
}

Status PlayerListReport::ReadOptions() {
  MiscRecord record;
  if (ReadMiscRecord(record, kPlayerListOptionsRecord) != kOk) return kFailed;
  options_ = PlayerListOptionsFrom(record);
  return kOk;
}

Status PlayerListReport::Build(FileHandle workFile) {
  return BuildPlayerList(options_, workFile, build_);
}

void PlayerListReport::RaiseMinimumWidths() {
  PlayerListMinimumWidths(options_, build_.widths);
}

void PlayerListReport::MeasureTexts(const TextMeasure& measure) {
  measured_ = MeasurePlayerListColumns(build_.texts, measure);
}

ContentWidths PlayerListReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  positions_ = PlayerListColumns(options_, bodyArea, metrics.charWidth, build_.widths, measured_);
  const DeviceRect unlimited{bodyArea.left, bodyArea.top, bodyArea.left, bodyArea.bottom};
  const PlayerListPositions full =
      PlayerListColumns(options_, unlimited, metrics.charWidth, build_.widths, measured_);
  return {positions_.contentWidth(), full.contentWidth()};
}

void PlayerListReport::AfterBuild(WindowHandle preview) {
  if (build_.unassigned == 0) return;
  const char* format = nullptr;
  if (options_.sortOrder == kListByGroup) {
    format =
        "WARNING: %u players in this tournament have not been assigned to a group and therefore "
        "do not appear on this report.";
  } else if (options_.sortOrder == kListByFlight) {
    format =
        "WARNING: %u players in this tournament have not been assigned to a flight and therefore "
        "do not appear on this report.";
  }
  if (format == nullptr) return;
  ShowMessage(preview, kCaptionPrintPlayerList, kBoxIconInformation, format, build_.unassigned);
}

int PlayerListReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                                    int yOffset) {
  return DrawPlayerListHeadings(device, area, positions_, xOffset, yOffset);
}

int PlayerListReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return DrawPlayerListLines(device, pass, positions_);
}

int PlayerListReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  pageArea_ = pageArea;
  pageTextsMeasured_ = false;
  pagePositions_ = PlayerListColumns(options_, pageArea, metrics.charWidth, PageWidths());
  return std::max(pageArea.width(), pagePositions_.contentWidth());
}

PlayerListWidths PlayerListReport::PageWidths() const {
  // The widths are raised already unless the build failed; raising them
  // again changes nothing.
  PlayerListWidths widths = build_.widths;
  PlayerListMinimumWidths(options_, widths);
  return widths;
}

void PlayerListReport::MeasureOnPage(ReportDevice& device) {
  if (pageTextsMeasured_) return;
  pageTextsMeasured_ = true;
  const PlayerListTextWidths measured = MeasurePlayerListColumns(
      build_.texts, [&device](const std::string& text) { return device.TextWidth(text); });
  pagePositions_ =
      PlayerListColumns(options_, pageArea_, pageMetrics_.charWidth, PageWidths(), measured);
}

int PlayerListReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  MeasureOnPage(device);
  return DrawPlayerListHeadings(device, area, pagePositions_, 0, yOffset);
}

int PlayerListReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                                 int reportWidth) {
  MeasureOnPage(device);
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return DrawPlayerListLines(device, pass, pagePositions_);
}

std::vector<std::string> PlayerListReport::HeadLines() const {
  const std::string date = PlayDateText(ConstHeaderRecord(header_).playDate());
  if (date.empty()) return {};
  return {date};
}

}  // namespace vernmark
