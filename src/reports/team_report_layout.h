// Where the team scores report's columns go: RANK (in a score order), TEAM,
// PLAYERS, THRU, GROSS, HANDICAP and the method's column (NET, POINTS or
// RESULT), or SCORE alone in place of the last three under Scratch, and
// COUNTBACK when countback decided a place. The columns are a table laid
// out by the one rule of reports/column_layout.h: where the room is too
// narrow, PLAYERS gives way first (down to 12 characters), then TEAM; the
// figures never do.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/report_device.h"
#include "reports/column_layout.h"
#include "reports/team_report_build.h"

namespace vernmark {

struct PlacedTeamColumn {
  TeamReportColumn id = kTeamName;
  PlacedColumn place;
  bool operator==(const PlacedTeamColumn&) const = default;
};

struct TeamColumns {
  std::vector<PlacedTeamColumn> inUse;
  ResultColumn resultColumn = ResultColumn::kNet;
  bool scratch = false;
  int end = 0;  // where the last column ends
  bool operator==(const TeamColumns&) const = default;
};

// The widest text of each column on one device, heading included; all 0
// lays the columns out by characters alone.
struct TeamTextWidths {
  std::array<int, kTeamColumnCount> column{};
};

std::string TeamColumnHeading(TeamReportColumn column, bool scratch, ResultColumn resultColumn);
// What a team's line shows in a column.
std::string TeamCellText(TeamReportColumn column, const TeamReportLine& line,
                         ResultColumn resultColumn);

TeamTextWidths MeasureTeamColumns(const TeamReportWidths& widths, bool scratch,
                                  const TextMeasure& measure);

// The columns from area.left + 1 on, fitted into the area's width where it
// has one.
TeamColumns LayoutTeamColumns(const DeviceRect& area, const LineMetrics& metrics,
                              const TeamReportWidths& widths, bool scratch,
                              const TeamTextWidths& measured = {});

// The content's width from the area's left edge to the last column's end
// (the width of a line area that holds every column as it is placed), and
// the preview's horizontal range on it.
int TeamContentWidth(const TeamColumns& columns);
int TeamHorizontalScrollMax(const TeamColumns& columns, const LineMetrics& metrics, int areaWidth);

}  // namespace vernmark
