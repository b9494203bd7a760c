#include "reports/team_report_paint.h"

#include <string>

#include "drawing/text_fit.h"
#include "reports/paged_lines.h"

namespace vernmark {
namespace {

bool DrawInColumn(ReportDevice& device, const std::string& text, const PlacedColumn& place,
                  int xOffset, int y, const DeviceRect& clip) {
  if (text.empty()) return true;
  const std::string shown = place.shortened ? TextToFit(device, text, place.width) : text;
  return device.DrawText(shown, place.x + xOffset, y, TextAlign::kLeft, clip);
}

int DrawLine(ReportDevice& device, const TeamReportLine& line, const TeamColumns& columns,
             int xOffset, int y, const DeviceRect& area) {
  if (line.isBlockHeading()) {
    if (columns.inUse.empty()) return 0;
    const int x = columns.inUse.front().place.x + xOffset;
    std::string name = line.blockName();
    if (area.width() > 0) name = TextToFit(device, name, area.right - x);
    return device.DrawText(name, x, y, TextAlign::kLeft, area) ? 0 : 1;
  }
  if (line.isSeparator()) return 0;
  for (const PlacedTeamColumn& column : columns.inUse) {
    const std::string text = TeamCellText(column.id, line, columns.resultColumn);
    if (!DrawInColumn(device, text, column.place, xOffset, y, area)) return 1;
  }
  return 0;
}

int PrintTeamLines(ReportDevice& device, const LinePass& pass, const TeamColumns& columns) {
  PagedLines pages(device, pass, [&](int yOffset) {
    return PaintTeamHeadings(device, pass.area, columns, pass.xOffset, pass.area.top + yOffset);
  });
  TeamReportLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, pages.Advance()) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (line.isSeparator() && !line.isBlockHeading()) continue;
    if (pages.BreakIfFull(line.isBlockHeading() ? 1 : 0) != 0) return 1;
    if (DrawLine(device, line, columns, pass.xOffset, pages.y(), pass.area) != 0) return 1;
  }
  return pages.Finish();
}

}  // namespace

int PaintTeamHeadings(ReportDevice& device, const DeviceRect& area, const TeamColumns& columns,
                      int xOffset, int y) {
  for (const PlacedTeamColumn& column : columns.inUse) {
    const std::string heading = TeamColumnHeading(column.id, columns.scratch, columns.resultColumn);
    if (!device.DrawText(heading, column.place.x + xOffset, y, TextAlign::kLeft, area)) return 1;
  }
  return 0;
}

int PaintTeamLines(ReportDevice& device, const LinePass& pass, const TeamColumns& columns) {
  if (pass.printing) return PrintTeamLines(device, pass, columns);
  const LineRange lines = VisibleLines(pass);
  TeamReportLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (DrawLine(device, line, columns, pass.xOffset, LineY(pass, i), pass.area) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
