// The start sheet's columns (TEE TIME, HOLE, GROUP, PLAYER, HANDICAP),
// headings and lines. On paper a group's first line is kept with the
// group's other lines (reports/paged_lines.h): a group that would run past
// the page-full mark starts the next page, unless it starts a page
// already.
#pragma once

#include <array>

#include "drawing/report_device.h"
#include "reports/column_texts.h"
#include "reports/line_placement.h"
#include "reports/start_sheet_build.h"

namespace vernmark {

struct StartSheetPositions {
  std::array<int, kSheetFieldCount> x{};
  int end = 0;
  int contentWidth() const { return end - x[kSheetTeeTime]; }
};

using StartSheetTextWidths = std::array<int, kSheetFieldCount>;

// Each column at least as wide as its heading.
void StartSheetMinimumWidths(StartSheetWidths& widths);
StartSheetTextWidths MeasureStartSheetColumns(const ColumnTexts& texts, const TextMeasure& measure);
// The columns from area.left + 1 on, four characters apart.
StartSheetPositions StartSheetColumns(const DeviceRect& area, int charWidth,
                                      const StartSheetWidths& widths,
                                      const StartSheetTextWidths& measured = {});

int DrawStartSheetHeadings(ReportDevice& device, const DeviceRect& area,
                           const StartSheetPositions& positions, int xOffset, int yOffset);
int DrawStartSheetLines(ReportDevice& device, const LinePass& pass,
                        const StartSheetPositions& positions);

}  // namespace vernmark
