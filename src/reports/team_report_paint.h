// The team scores report drawn: its headings and its lines, in the preview
// and on paper (with the page breaks of a report with headings, a block's
// heading kept with its first team).
#pragma once

#include "drawing/report_device.h"
#include "reports/line_placement.h"
#include "reports/team_report_layout.h"

namespace vernmark {

// 0, or 1 at the first failing drawing call.
int PaintTeamHeadings(ReportDevice& device, const DeviceRect& area, const TeamColumns& columns,
                      int xOffset, int y);
// 0, or 1 at the first failing read or drawing call.
int PaintTeamLines(ReportDevice& device, const LinePass& pass, const TeamColumns& columns);

}  // namespace vernmark
