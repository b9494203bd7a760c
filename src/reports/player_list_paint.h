// The player list drawn: its headings and its lines, the player lines in
// columns and the heading, detail and blank lines centred across the
// report, in the preview and on paper.
#pragma once

#include "drawing/report_device.h"
#include "reports/line_placement.h"
#include "reports/player_list_layout.h"

namespace vernmark {

// The headings at y = area.top + yOffset, each x plus xOffset. 0, or 1 at
// the first failing drawing call.
int DrawPlayerListHeadings(ReportDevice& device, const DeviceRect& area,
                           const PlayerListPositions& positions, int xOffset, int yOffset);

// The lines by the line placement rule; when printing every line is tested
// against the page-full mark. 0, or 1 at the first failing read or drawing
// call.
int DrawPlayerListLines(ReportDevice& device, const LinePass& pass,
                        const PlayerListPositions& positions);

}  // namespace vernmark
