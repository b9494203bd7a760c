#include "reports/team_report_layout.h"

#include <algorithm>

#include "scoring/countback.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

constexpr int kGapCharacters = 4;

struct TeamColumnRule {
  TeamReportColumn id;
  int givesWay;
  int keepsCharacters;
};

// The columns in their order. A new column is a row here, its heading and
// its cell's text below.
constexpr TeamColumnRule kTeamColumnRules[] = {
    {kTeamRank, kKeepsItsWidth, 0},
    {kTeamName, kGivesWayNext, 0},
    {kTeamPlayers, kGivesWayFirst, kNameKeepsCharacters},
    {kTeamThru, kKeepsItsWidth, 0},
    {kTeamGross, kKeepsItsWidth, 0},
    {kTeamHandicap, kKeepsItsWidth, 0},
    {kTeamResult, kKeepsItsWidth, 0},
    {kTeamCountback, kKeepsItsWidth, 0},
};

bool InUse(TeamReportColumn column, const TeamReportWidths& widths, bool scratch) {
  switch (column) {
    case kTeamRank:
      return widths.ranked || widths.statuses;
    case kTeamHandicap:
    case kTeamResult:
      return !scratch;
    case kTeamCountback:
      return widths.countback;
    default:
      return true;
  }
}

// A column's width in characters: its longest text or its heading.
int Characters(const TeamReportWidths& widths, TeamReportColumn column,
               const std::string& heading) {
  return widths.texts.Widest(column, heading,
                             [](const std::string& text) { return static_cast<int>(text.size()); });
}

}  // namespace

std::string TeamColumnHeading(TeamReportColumn column, bool scratch, ResultColumn resultColumn) {
  switch (column) {
    case kTeamRank:
      return "RANK";
    case kTeamName:
      return "TEAM";
    case kTeamPlayers:
      return "PLAYERS";
    case kTeamThru:
      return "THRU";
    case kTeamGross:
      return scratch ? "SCORE" : "GROSS";
    case kTeamHandicap:
      return "HANDICAP";
    case kTeamResult:
      return resultColumn == ResultColumn::kScore ? "NET" : ResultColumnHeading(resultColumn);
    case kTeamCountback:
      return "COUNTBACK";
    default:
      return {};
  }
}

std::string TeamCellText(TeamReportColumn column, const TeamReportLine& line,
                         ResultColumn resultColumn) {
  switch (column) {
    case kTeamRank:
      if (!line.playing()) return PlayerStatusMark(line.status());
      return line.rank() != 0 ? std::to_string(line.rank()) : "";
    case kTeamName:
      return line.teamName();
    case kTeamPlayers:
      return line.players();
    case kTeamThru:
      return std::to_string(line.thru());
    case kTeamGross:
      return std::to_string(line.gross());
    case kTeamHandicap:
      return line.handicap();
    case kTeamResult:
      return TeamResultText(line, resultColumn);
    case kTeamCountback:
      return CountbackStepText(line.countbackStep());
    default:
      return {};
  }
}

TeamTextWidths MeasureTeamColumns(const TeamReportWidths& widths, bool scratch,
                                  const TextMeasure& measure) {
  TeamTextWidths measured;
  for (std::size_t c = 0; c < kTeamColumnCount; ++c) {
    const auto column = static_cast<TeamReportColumn>(c);
    measured.column[c] =
        widths.texts.Widest(c, TeamColumnHeading(column, scratch, widths.resultColumn), measure);
  }
  return measured;
}

TeamColumns LayoutTeamColumns(const DeviceRect& area, const LineMetrics& metrics,
                              const TeamReportWidths& widths, bool scratch,
                              const TeamTextWidths& measured) {
  TeamColumns columns;
  columns.resultColumn = widths.resultColumn;
  columns.scratch = scratch;
  std::vector<ColumnSizing> sizings;
  for (const TeamColumnRule& rule : kTeamColumnRules) {
    if (!InUse(rule.id, widths, scratch)) continue;
    const std::string heading = TeamColumnHeading(rule.id, scratch, widths.resultColumn);
    ColumnSizing sizing;
    sizing.width = ColumnSpan(Characters(widths, rule.id, heading), metrics.charWidth,
                              measured.column[rule.id]);
    // Unmeasured, a heading in capitals may be wider than its characters.
    const int headingCapitals = static_cast<int>(heading.size()) * metrics.capsWidth;
    if (measured.column[rule.id] == 0) sizing.width = std::max(sizing.width, headingCapitals);
    sizing.minimum = std::min(sizing.width, headingCapitals);
    sizing.keeps = rule.keepsCharacters * metrics.charWidth;
    sizing.givesWay = rule.givesWay;
    sizings.push_back(sizing);
    columns.inUse.push_back({rule.id, {}});
  }
  const int left = area.left + 1;
  const ColumnPlacement placement =
      PlaceColumns(sizings, left, kGapCharacters * metrics.charWidth, area.right - left);
  for (std::size_t c = 0; c < sizings.size(); ++c) columns.inUse[c].place = placement.columns[c];
  columns.end = placement.end;
  return columns;
}

int TeamContentWidth(const TeamColumns& columns) {
  if (columns.inUse.empty()) return 0;
  // The first column lies one unit inside the area's left edge: a line
  // area of this width holds every column at its full width.
  return columns.end - columns.inUse.front().place.x + 1;
}

int TeamHorizontalScrollMax(const TeamColumns& columns, const LineMetrics& metrics, int areaWidth) {
  if (metrics.charWidth <= 0) return 0;
  return std::max(0, (TeamContentWidth(columns) - areaWidth) / metrics.charWidth + 1);
}

}  // namespace vernmark
