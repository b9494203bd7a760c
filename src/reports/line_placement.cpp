#include "reports/line_placement.h"

#include <algorithm>

namespace vernmark {

LinePass PrintingPass(FileHandle workFile, RecordCount lineCount, const DeviceRect& pageArea,
                      int yStart, int lineHeight, int reportWidth) {
  LinePass pass;
  pass.workFile = workFile;
  pass.area = pageArea;
  pass.update = pageArea;
  pass.yStart = yStart;
  pass.lineHeight = lineHeight;
  pass.lineCount = lineCount;
  pass.printing = true;
  pass.reportWidth = reportWidth;
  return pass;
}

int LineY(const LinePass& pass, RecordNumber line) {
  return pass.area.top - pass.firstLine * pass.lineHeight + pass.yStart +
         (line - 1) * pass.lineHeight;
}

bool LineCanBeVisible(const LinePass& pass, int y) {
  return pass.area.top - pass.lineHeight < y && y < pass.area.bottom + pass.lineHeight &&
         y > pass.update.top - pass.lineHeight;
}

LineRange VisibleLines(const LinePass& pass) {
  LineRange range;
  if (pass.lineHeight <= 0 || pass.lineCount <= 0) return range;
  // The lowest y that passes, and the first line at or below it; then the
  // lines go on while they stay above the area's lower limit.
  const int above = std::max(pass.area.top, pass.update.top) - pass.lineHeight;
  const int origin = LineY(pass, 1);
  RecordNumber first = 1;
  if (above >= origin) first = (above - origin) / pass.lineHeight + 1;
  while (first <= pass.lineCount && !(LineY(pass, first) > above)) ++first;
  RecordNumber last = first - 1;
  while (last < pass.lineCount && LineCanBeVisible(pass, LineY(pass, last + 1))) ++last;
  range.first = first;
  range.last = last;
  return range;
}

}  // namespace vernmark
