#include "reports/team_report.h"

#include "reports/results_head.h"
#include "reports/team_report_paint.h"
#include "scoring/holes_played.h"
#include "scoring/team_format.h"

namespace vernmark {
namespace {

// "Best 1 score of each team", "Foursomes".
std::string FormatText(const TeamFormatRow& format, ConstHeaderRecord header) {
  if (!format.countsBestScores) return format.name;
  const std::uint16_t counting = CountingScores(format, header);
  return "Best " + std::to_string(counting) + (counting == 1 ? " score" : " scores") +
         " of each team";
}

}  // namespace

std::string TeamResultsHeadText(ConstHeaderRecord header) {
  std::vector<std::string> parts;
  if (const std::string course = header.courseName(); !course.empty()) parts.push_back(course);
  if (const std::string date = PlayDateText(header.playDate()); !date.empty())
    parts.push_back(date);
  if (PlayedHolesOf(header).nine()) parts.push_back(HolesPlayedName(header.holesPlayed()));
  const ScoringMethodRow& method = MethodOf(header);
  if (method.name[0] != '\0') parts.push_back(method.name);
  if (const TeamFormatRow* format = TeamFormatOf(header)) {
    parts.push_back(FormatText(*format, header));
    const std::uint16_t stored = header.teamAllowance();
    if (method.takesHandicapIndex && format->takesAllowance) {
      parts.push_back(stored >= 1 && stored <= 100
                          ? "team allowance " + std::to_string(stored) + "%"
                          : std::string("recommended team allowance"));
    }
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " - ") + part;
  return text;
}

bool TeamReport::Scratch() const {
  return widths_.resultColumn == ResultColumn::kScore;
}

PreviewParameters TeamReport::parameters() const {
  return BuildingPreview("Team Scores", TeamReportLine::kSize, kTeamReportHelpContext);
}

Status TeamReport::Build(FileHandle workFile) {
  return BuildTeamReport(ConstHeaderRecord(header_), options_, workFile, widths_);
}

void TeamReport::MeasureTexts(const TextMeasure& measure) {
  measured_ = MeasureTeamColumns(widths_, Scratch(), measure);
}

ContentWidths TeamReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  columns_ = LayoutTeamColumns(bodyArea, metrics, widths_, Scratch(), measured_);
  const TeamColumns full =
      LayoutTeamColumns({bodyArea.left, bodyArea.top, bodyArea.left, bodyArea.bottom}, metrics,
                        widths_, Scratch(), measured_);
  return {TeamContentWidth(columns_), TeamContentWidth(full)};
}

int TeamReport::HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                        int) const {
  return TeamHorizontalScrollMax(columns_, metrics, bodyArea.width());
}

int TeamReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                              int yOffset) {
  return PaintTeamHeadings(device, area, columns_, xOffset, area.top + yOffset);
}

int TeamReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return PaintTeamLines(device, pass, columns_);
}

int TeamReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  pageArea_ = pageArea;
  pageTextsMeasured_ = false;
  pageColumns_ = LayoutTeamColumns(pageArea, metrics, widths_, Scratch());
  return pageArea.width();
}

std::vector<std::string> TeamReport::HeadLines() const {
  return {TeamResultsHeadText(ConstHeaderRecord(header_))};
}

void TeamReport::MeasureOnPage(ReportDevice& device) {
  if (pageTextsMeasured_) return;
  pageTextsMeasured_ = true;
  const TeamTextWidths measured = MeasureTeamColumns(
      widths_, Scratch(), [&device](const std::string& text) { return device.TextWidth(text); });
  pageColumns_ = LayoutTeamColumns(pageArea_, pageMetrics_, widths_, Scratch(), measured);
}

int TeamReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  MeasureOnPage(device);
  return PaintTeamHeadings(device, area, pageColumns_, 0, area.top + yOffset);
}

int TeamReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                           int reportWidth) {
  MeasureOnPage(device);
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return PaintTeamLines(device, pass, pageColumns_);
}

}  // namespace vernmark
