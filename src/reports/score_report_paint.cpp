#include "reports/score_report_paint.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "reports/paged_lines.h"
#include "reports/report_lines.h"
#include "scoring/countback.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

// A number in the format of its column.
std::string Number(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Number(const char* format, ...) {
  std::array<char, 16> text{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  return text.data();
}

// Draws a non-empty text left-aligned; false when drawing failed.
bool Draw(ReportDevice& device, const std::string& text, int x, int y, const DeviceRect& clip) {
  return text.empty() || device.DrawText(text, x, y, TextAlign::kLeft, clip);
}

// The countback step that decided the line's place, in its own column.
int DrawCountback(ReportDevice& device, const ScoreReportLine& line, const ScoreColumns& columns,
                  int xOffset, int y, const DeviceRect& area) {
  if (columns.countbackX == 0) return 0;
  const std::string step = CountbackStepText(line.countbackStep());
  return Draw(device, step, columns.countbackX + xOffset, y, area) ? 0 : 1;
}

int DrawScoreLine(ReportDevice& device, const ScoreReportLine& line, const ScoreColumns& columns,
                  int xOffset, int y, const DeviceRect& area, bool scratch) {
  if (line.rank() != 0 && columns.rankX > 0 &&
      !Draw(device, Number("%i", int{line.rank()}), columns.rankX + xOffset, y, area))
    return 1;
  if (!Draw(device, line.playerName(), columns.nameX + xOffset, y, area)) return 1;
  if (line.genderCode() == 2 && !Draw(device, "F", columns.genderX + xOffset, y, area)) return 1;
  if (!Draw(device, line.groupName(), columns.groupX + xOffset, y, area)) return 1;
  if (!Draw(device, line.flightName(), columns.flightX + xOffset, y, area)) return 1;
  // The numbers show as the unsigned numbers they are, as on the score
  // entry line and the player's card.
  if (!Draw(device, Number("%u", unsigned{line.gross()}), columns.grossX + xOffset, y, area))
    return 1;
  if (scratch) return DrawCountback(device, line, columns, xOffset, y, area);
  if (!Draw(device, HandicapText(line.handicap()), columns.handicapX + xOffset, y, area))
    return 1;
  if (!Draw(device, ResultColumnText(line, columns.resultColumn), columns.netX + xOffset, y, area))
    return 1;
  return DrawCountback(device, line, columns, xOffset, y, area);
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
    if (line.isSeparator()) continue;
    if (pages.BreakIfFull() != 0) return 1;
    if (DrawScoreLine(device, line, columns, pass.xOffset, pages.y(), pass.area, scratch) != 0)
      return 1;
  }
  return pages.Finish();
}

}  // namespace

int PaintScoreHeadings(ReportDevice& device, const DeviceRect& area, const ScoreColumns& columns,
                       int xOffset, int y, bool scratch) {
  if (columns.rankX > 0 && !Draw(device, "RANK", columns.rankX + xOffset, y, area)) return 1;
  if (!Draw(device, "PLAYER", columns.nameX + xOffset, y, area)) return 1;
  if (!Draw(device, "M/F", columns.genderX + xOffset, y, area)) return 1;
  if (columns.groupX > columns.genderX && !Draw(device, "GROUP", columns.groupX + xOffset, y, area))
    return 1;
  if (columns.flightX > columns.groupX &&
      !Draw(device, "FLIGHT", columns.flightX + xOffset, y, area))
    return 1;
  if (columns.countbackX > 0 &&
      !Draw(device, kCountbackHeading, columns.countbackX + xOffset, y, area))
    return 1;
  if (scratch) return Draw(device, "SCORE", columns.grossX + xOffset, y, area) ? 0 : 1;
  if (!Draw(device, "GROSS", columns.grossX + xOffset, y, area)) return 1;
  if (!Draw(device, "HANDICAP", columns.handicapX + xOffset, y, area)) return 1;
  if (!Draw(device, NetColumnHeading(columns.resultColumn), columns.netX + xOffset, y, area)) return 1;
  return 0;
}

int PaintScoreLines(ReportDevice& device, const LinePass& pass, const ScoreColumns& columns,
                    bool scratch) {
  if (pass.printing) return PrintScoreLines(device, pass, columns, scratch);
  const LineRange lines = VisibleLines(pass);
  ScoreReportLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (line.isSeparator()) continue;
    if (DrawScoreLine(device, line, columns, pass.xOffset, LineY(pass, i), pass.area, scratch) != 0)
      return 1;
  }
  return 0;
}

}  // namespace vernmark
