// The tournament scores report drawn: its headings and its lines, in the
// preview and on paper (with the page breaks of a report with headings).
// A block's heading line shows its name from the first column; a text
// whose column gave way is shortened to fit it.
#pragma once

#include "drawing/report_device.h"
#include "reports/line_placement.h"
#include "reports/score_report_layout.h"

namespace vernmark {

// The headings at y, each at its column plus xOffset, clipped to the area.
// 0, or 1 at the first failing drawing call.
int PaintScoreHeadings(ReportDevice& device, const DeviceRect& area, const ScoreColumns& columns,
                       int xOffset, int y, bool scratch);

// The lines by the line placement rule. A separator draws nothing; when
// printing it is not tested against the page-full mark either, so only a
// player's line or a block's heading starts a new page, and a heading
// never stays alone at the foot of a page. 0, or 1 at the first failing
// read or drawing call.
int PaintScoreLines(ReportDevice& device, const LinePass& pass, const ScoreColumns& columns,
                    bool scratch);

}  // namespace vernmark
