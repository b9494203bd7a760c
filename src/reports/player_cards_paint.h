// The individual players report drawn: the tournament name as its title,
// the cards' text lines, and between two cards a dashed rule in the preview
// or a new page on paper (with the "Vernmark" footer and the title again).
#pragma once

#include "drawing/report_device.h"
#include "reports/line_placement.h"

namespace vernmark {

// The tournament name centred at xOffset + W / 2, y = area.top + yOffset.
// 0, or 1 when drawing failed.
int DrawReportTitle(ReportDevice& device, const DeviceRect& area, int reportWidth, int xOffset,
                    int yOffset);

// The number of dashes of the rule between two cards in the preview: the
// smaller of W and 149, less twice the character width (plain device
// units), never below 0.
int SeparatorDashes(int reportWidth, int charWidth);

// The lines by the line placement rule, each text at x0 plus the offset.
// 0, or 1 at the first failing read, drawing call or page end.
int DrawPlayerCards(ReportDevice& device, const LinePass& pass, int x0, int charWidth);

}  // namespace vernmark
