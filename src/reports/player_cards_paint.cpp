#include "reports/player_cards_paint.h"

#include <algorithm>
#include <string>

#include "drawing/print_page_footer.h"
#include "reports/report_lines.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr int kLongestDashRow = 149;

// A row of holes: the label from x0, each hole's text centred in its cell.
int DrawHoleRow(ReportDevice& device, const PlayerCardLine& line, const LinePass& pass, int x0,
                const LineMetrics& metrics, int y) {
  const HoleRowTexts row = SplitHoleRow(line.text());
  if (!row.label.empty() &&
      !device.DrawText(row.label, x0 + pass.xOffset, y, TextAlign::kLeft, pass.area))
    return 1;
  for (std::size_t hole = 0; hole < row.holes.size(); ++hole) {
    const int x = HoleCellCentre(x0, metrics, static_cast<int>(hole)) + pass.xOffset;
    if (!device.DrawText(row.holes[hole], x, y, TextAlign::kCentre, pass.area)) return 1;
  }
  return 0;
}

int DrawCardText(ReportDevice& device, const PlayerCardLine& line, const LinePass& pass, int x0,
                 const LineMetrics& metrics, int y) {
  if (line.lineType() == PlayerCardLine::kHoleRow)
    return DrawHoleRow(device, line, pass, x0, metrics, y);
  const std::string text = line.text();
  if (line.lineType() != PlayerCardLine::kTextLine || text.empty()) return 0;
  return device.DrawText(text, x0 + pass.xOffset, y, TextAlign::kLeft, pass.area) ? 0 : 1;
}

int PrintCards(ReportDevice& device, const LinePass& pass, int x0, const LineMetrics& metrics,
               const std::string& name) {
  int y = pass.area.top + pass.yStart;
  PlayerCardLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, y += pass.lineHeight) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (line.lineType() == PlayerCardLine::kSeparator) {
      // Each card after the first has a page of its own, under the title.
      if (PrintPageFooter(device, pass.area, pass.lineHeight, 1, false) != 0) return 1;
      if (DrawReportTitle(device, pass.area, name, pass.reportWidth, pass.xOffset, 0) != 0)
        return 1;
      y = pass.area.top + 2 * pass.lineHeight;
      continue;
    }
    if (DrawCardText(device, line, pass, x0, metrics, y) != 0) return 1;
  }
  return PrintPageFooter(device, pass.area, pass.lineHeight, 1, false);
}

}  // namespace

int HoleCellCentre(int x0, const LineMetrics& metrics, int index) {
  const int cell = kHoleCellCharacters * metrics.charWidth;
  return x0 + kHoleLabelCapitals * metrics.capsWidth + index * cell + cell / 2;
}

HoleRowTexts SplitHoleRow(const std::string& text) {
  HoleRowTexts row;
  const std::size_t colon = text.find(':');
  const std::size_t holesFrom = colon == std::string::npos ? 0 : colon + 1;
  row.label = text.substr(0, holesFrom);
  std::size_t at = holesFrom;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    row.holes.push_back(text.substr(start, end - start));
    at = end;
  }
  return row;
}

int DrawReportTitle(ReportDevice& device, const DeviceRect& area, const std::string& name,
                    int reportWidth, int xOffset, int yOffset) {
  if (name.empty()) return 0;
  const bool drawn = device.DrawText(name, xOffset + reportWidth / 2, area.top + yOffset,
                                     TextAlign::kCentre, area);
  return drawn ? 0 : 1;
}

int SeparatorDashes(int reportWidth, int charWidth) {
  return std::max(0, std::min(reportWidth, kLongestDashRow) - 2 * charWidth);
}

int DrawPlayerCards(ReportDevice& device, const LinePass& pass, int x0, const LineMetrics& metrics,
                    const std::string& name) {
  if (pass.printing) return PrintCards(device, pass, x0, metrics, name);
  const LineRange lines = VisibleLines(pass);
  const std::string dashes(
      static_cast<std::size_t>(SeparatorDashes(pass.reportWidth, metrics.charWidth)), '-');
  PlayerCardLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    const int y = LineY(pass, i);
    if (line.lineType() == PlayerCardLine::kSeparator) {
      if (!dashes.empty() &&
          !device.DrawText(dashes, CentreX(pass), y, TextAlign::kCentre, pass.area))
        return 1;
      continue;
    }
    if (DrawCardText(device, line, pass, x0, metrics, y) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
