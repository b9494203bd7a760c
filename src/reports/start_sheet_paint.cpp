#include "reports/start_sheet_paint.h"

#include <algorithm>
#include <string>

#include "reports/paged_lines.h"

namespace vernmark {
namespace {

constexpr std::array<const char*, kSheetFieldCount> kHeadings{"TEE TIME", "HOLE", "GROUP", "PLAYER",
                                                              "HANDICAP"};

int DrawSheetLine(ReportDevice& device, const StartSheetLine& line,
                  const StartSheetPositions& positions, const LinePass& pass, int y) {
  if (line.lineType() == StartSheetLine::kCentredLine) {
    const std::string text = line.field(kSheetPlayer);
    return device.DrawText(text, CentreX(pass), y, TextAlign::kCentre, pass.area) ? 0 : 1;
  }
  if (line.lineType() != StartSheetLine::kPlayerLine) return 0;
  for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
    if (f < kSheetPlayer && !line.firstOfGroup()) continue;
    const std::string text = line.field(f);
    if (text.empty()) continue;
    if (!device.DrawText(text, positions.x[f] + pass.xOffset, y, TextAlign::kLeft, pass.area))
      return 1;
  }
  return 0;
}

int PrintSheetLines(ReportDevice& device, const LinePass& pass,
                    const StartSheetPositions& positions) {
  PagedLines pages(device, pass, [&](int yOffset) {
    return DrawStartSheetHeadings(device, pass.area, positions, pass.xOffset, yOffset);
  });
  StartSheetLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, pages.Advance()) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    // A group's first line is kept on one page with the group's others.
    const int keptWith = line.firstOfGroup() ? line.groupLines() - 1 : 0;
    if (pages.BreakIfFull(keptWith) != 0) return 1;
    if (DrawSheetLine(device, line, positions, pass, pages.y()) != 0) return 1;
  }
  return pages.Finish();
}

}  // namespace

void StartSheetMinimumWidths(StartSheetWidths& widths) {
  for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
    widths[f] = std::max(widths[f], static_cast<std::uint16_t>(std::string(kHeadings[f]).size()));
  }
}

StartSheetTextWidths MeasureStartSheetColumns(const ColumnTexts& texts,
                                              const TextMeasure& measure) {
  StartSheetTextWidths measured{};
  for (std::size_t f = 0; f < kSheetFieldCount; ++f)
    measured[f] = texts.Widest(f, kHeadings[f], measure);
  return measured;
}

StartSheetPositions StartSheetColumns(const DeviceRect& area, int charWidth,
                                      const StartSheetWidths& widths,
                                      const StartSheetTextWidths& measured) {
  const int gap = 4 * charWidth;
  StartSheetPositions p;
  int next = area.left + 1;
  for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
    p.x[f] = next;
    next += ColumnSpan(widths[f], charWidth, measured[f]) + (f + 1 < kSheetFieldCount ? gap : 0);
  }
  p.end = next;
  return p;
}

int DrawStartSheetHeadings(ReportDevice& device, const DeviceRect& area,
                           const StartSheetPositions& positions, int xOffset, int yOffset) {
  for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
    if (!device.DrawText(kHeadings[f], positions.x[f] + xOffset, area.top + yOffset,
                         TextAlign::kLeft, area))
      return 1;
  }
  return 0;
}

int DrawStartSheetLines(ReportDevice& device, const LinePass& pass,
                        const StartSheetPositions& positions) {
  if (pass.printing) return PrintSheetLines(device, pass, positions);
  const LineRange lines = VisibleLines(pass);
  StartSheetLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (DrawSheetLine(device, line, positions, pass, LineY(pass, i)) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
