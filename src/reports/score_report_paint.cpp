#include "reports/score_report_paint.h"

#include <string>

#include "drawing/text_fit.h"
#include "reports/paged_lines.h"
#include "reports/report_lines.h"

namespace vernmark {
namespace {

// Draws a non-empty text left-aligned in its column, shortened when the
// column gave way and the text is wider than it; false when drawing failed.
bool DrawInColumn(ReportDevice& device, const std::string& text, const PlacedColumn& place,
                  int xOffset, int y, const DeviceRect& clip) {
  if (text.empty()) return true;
  const std::string shown = place.shortened ? TextToFit(device, text, place.width) : text;
  return device.DrawText(shown, place.x + xOffset, y, TextAlign::kLeft, clip);
}

int DrawScoreLine(ReportDevice& device, const ScoreReportLine& line, const ScoreColumns& columns,
                  int xOffset, int y, const DeviceRect& area) {
  for (const PlacedScoreColumn& column : columns.inUse) {
    const std::string text = ScoreCellText(column.id, line, columns.resultColumn);
    if (!DrawInColumn(device, text, column.place, xOffset, y, area)) return 1;
  }
  return 0;
}

// A block's name from the first column, shortened to the area's right
// edge when the area has a width.
int DrawBlockHeading(ReportDevice& device, const ScoreReportLine& line, const ScoreColumns& columns,
                     int xOffset, int y, const DeviceRect& area) {
  if (columns.inUse.empty()) return 0;
  const int x = columns.inUse.front().place.x + xOffset;
  std::string name = line.blockName();
  if (area.width() > 0) name = TextToFit(device, name, area.right - x);
  return device.DrawText(name, x, y, TextAlign::kLeft, area) ? 0 : 1;
}

int DrawLine(ReportDevice& device, const ScoreReportLine& line, const ScoreColumns& columns,
             int xOffset, int y, const DeviceRect& area) {
  if (line.isBlockHeading()) return DrawBlockHeading(device, line, columns, xOffset, y, area);
  if (line.isSeparator()) return 0;
  return DrawScoreLine(device, line, columns, xOffset, y, area);
}

int PrintScoreLines(ReportDevice& device, const LinePass& pass, const ScoreColumns& columns,
                    bool scratch) {
  PagedLines pages(device, pass, [&](int yOffset) {
    return PaintScoreHeadings(device, pass.area, columns, pass.xOffset, pass.area.top + yOffset,
                              scratch);
  });
  ScoreReportLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, pages.Advance()) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (line.isSeparator() && !line.isBlockHeading()) continue;
    // A heading goes to the next page with its block's first player.
    if (pages.BreakIfFull(line.isBlockHeading() ? 1 : 0) != 0) return 1;
    if (DrawLine(device, line, columns, pass.xOffset, pages.y(), pass.area) != 0) return 1;
  }
  return pages.Finish();
}

}  // namespace

int PaintScoreHeadings(ReportDevice& device, const DeviceRect& area, const ScoreColumns& columns,
                       int xOffset, int y, bool scratch) {
  for (const PlacedScoreColumn& column : columns.inUse) {
    const std::string heading = ScoreColumnHeading(column.id, scratch, columns.resultColumn);
    if (!device.DrawText(heading, column.place.x + xOffset, y, TextAlign::kLeft, area)) return 1;
  }
  return 0;
}

int PaintScoreLines(ReportDevice& device, const LinePass& pass, const ScoreColumns& columns,
                    bool scratch) {
  if (pass.printing) return PrintScoreLines(device, pass, columns, scratch);
  const LineRange lines = VisibleLines(pass);
  ScoreReportLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (DrawLine(device, line, columns, pass.xOffset, LineY(pass, i), pass.area) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
