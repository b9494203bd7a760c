#include "reports/score_report_layout.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "reports/report_lines.h"
#include "scoring/countback.h"
#include "scoring/playing_handicap.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

constexpr int kGapCharacters = 4;

// Where a column's width in characters comes from: its heading's length,
// or the longest text the build found.
enum class Characters { kHeading, kName, kGroup, kFlight };

// A row of the table of columns.
struct ScoreColumnRule {
  ScoreReportColumn id;
  Characters from;
  int givesWay;
};

// The columns in their order. A new kind of column is a row here, with its
// heading and its cell's text below; its texts measured on the device make
// it as wide as they need.
constexpr ScoreColumnRule kScoreColumnRules[] = {
    {kScoreRank, Characters::kHeading, kKeepsItsWidth},
    {kScoreName, Characters::kName, kGivesWayFirst},
    {kScoreGender, Characters::kHeading, kKeepsItsWidth},
    {kScoreGroup, Characters::kGroup, kGivesWayNext},
    {kScoreFlight, Characters::kFlight, kGivesWayNext},
    {kScoreGross, Characters::kHeading, kKeepsItsWidth},
    {kScoreHandicap, Characters::kHeading, kKeepsItsWidth},
    {kScoreNet, Characters::kHeading, kKeepsItsWidth},
    {kScoreCountback, Characters::kHeading, kKeepsItsWidth},
};

bool InUse(ScoreReportColumn column, const ScoreReportWidths& widths, bool scratch) {
  switch (column) {
    case kScoreRank:
      return widths.ranked || widths.statuses;
    case kScoreGroup:
      return widths.groupWidth != 0;
    case kScoreFlight:
      return widths.flightWidth != 0;
    case kScoreHandicap:
    case kScoreNet:
      return !scratch;
    case kScoreCountback:
      return widths.countback;
    default:
      return true;
  }
}

int CharactersOf(const ScoreColumnRule& rule, const ScoreReportWidths& widths,
                 const std::string& heading) {
  switch (rule.from) {
    case Characters::kName:
      return widths.nameWidth;
    case Characters::kGroup:
      return widths.groupWidth;
    case Characters::kFlight:
      return widths.flightWidth;
    default:
      return static_cast<int>(heading.size());
  }
}

void RaiseInUse(std::uint16_t& width, std::uint16_t minimum) {
  if (width != 0) width = std::max(width, minimum);
}

int FirstColumn(const ScoreColumns& columns) {
  return columns.rankX > 0 ? columns.rankX : columns.nameX;
}

// The capitals of the heading the content ends with.
int LastHeadingCapitals(const ScoreColumns& columns, bool scratch) {
  if (columns.countbackX > 0) return static_cast<int>(std::string(kCountbackHeading).size());
  return static_cast<int>(
      ScoreColumnHeading(scratch ? kScoreGross : kScoreNet, scratch, columns.resultColumn).size());
}

// The last column's end: its widest text as measured on the device, or,
// unmeasured, its heading in capitals.
int ContentEnd(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch,
               const ScoreTextWidths& measured) {
  const int capitals = LastHeadingCapitals(columns, scratch) * metrics.capsWidth;
  auto end = [&](int x, int widest) { return x + (widest > 0 ? widest : capitals); };
  if (columns.countbackX > 0) return end(columns.countbackX, measured.column[kScoreCountback]);
  return end(columns.netX, scratch ? measured.column[kScoreGross] : measured.column[kScoreNet]);
}

// The x of each column by name, from the columns in use.
void NameThePlaces(ScoreColumns& columns) {
  auto x = [&](ScoreReportColumn id) {
    for (const PlacedScoreColumn& column : columns.inUse)
      if (column.id == id) return column.place.x;
    return 0;
  };
  columns.rankX = x(kScoreRank);
  columns.nameX = x(kScoreName);
  columns.genderX = x(kScoreGender);
  columns.groupX = x(kScoreGroup) != 0 ? x(kScoreGroup) : columns.genderX;
  columns.flightX = x(kScoreFlight) != 0 ? x(kScoreFlight) : columns.groupX;
  columns.grossX = x(kScoreGross);
  columns.handicapX = x(kScoreHandicap) != 0 ? x(kScoreHandicap) : columns.grossX;
  columns.netX = x(kScoreNet) != 0 ? x(kScoreNet) : columns.grossX;
  columns.countbackX = x(kScoreCountback);
}

}  // namespace

std::string ScoreColumnHeading(ScoreReportColumn column, bool scratch, ResultColumn resultColumn) {
  switch (column) {
    case kScoreRank:
      return "RANK";
    case kScoreName:
      return "PLAYER";
    case kScoreGender:
      return "M/F";
    case kScoreGroup:
      return "GROUP";
    case kScoreFlight:
      return "FLIGHT";
    case kScoreGross:
      return scratch ? "SCORE" : "GROSS";
    case kScoreHandicap:
      return "HANDICAP";
    case kScoreNet:
      return NetColumnHeading(resultColumn);
    case kScoreCountback:
      return kCountbackHeading;
    default:
      return {};
  }
}

const char* NetColumnHeading(ResultColumn resultColumn) {
  return resultColumn == ResultColumn::kScore ? "NET" : ResultColumnHeading(resultColumn);
}

std::string ScoreCellText(ScoreReportColumn column, const ScoreReportLine& line,
                          ResultColumn resultColumn) {
  // The numbers show as the unsigned numbers they are, as on the score
  // entry line and the player's card.
  switch (column) {
    case kScoreRank:
      if (!line.playing()) return PlayerStatusMark(line.status());
      return line.rank() != 0 ? std::to_string(line.rank()) : "";
    case kScoreName:
      return line.playerName();
    case kScoreGender:
      return line.genderCode() == 2 ? "F" : "";  // a male player's stays empty
    case kScoreGroup:
      return line.groupName();
    case kScoreFlight:
      return line.flightName();
    case kScoreGross:
      return std::to_string(line.gross());
    case kScoreHandicap:
      return HandicapText(line.handicap());
    case kScoreNet:
      return ResultColumnText(line, resultColumn);
    case kScoreCountback:
      return CountbackStepText(line.countbackStep());
    default:
      return {};
  }
}

ScoreTextWidths MeasureScoreColumns(const ColumnTexts& texts, bool scratch,
                                    const TextMeasure& measure, ResultColumn resultColumn) {
  ScoreTextWidths measured;
  for (std::size_t c = 0; c < kScoreColumnCount; ++c) {
    const auto column = static_cast<ScoreReportColumn>(c);
    const std::string heading = ScoreColumnHeading(column, scratch, resultColumn);
    measured.column[c] = texts.Widest(c, heading, measure);
    measured.heading[c] = heading.empty() ? 0 : measure(heading);
  }
  return measured;
}

void RaiseScoreMinimumWidths(ScoreReportWidths& widths) {
  widths.nameWidth = std::max<std::uint16_t>(widths.nameWidth, 6);  // "PLAYER"
  RaiseInUse(widths.groupWidth, 5);                                 // "GROUP"
  RaiseInUse(widths.flightWidth, 6);                                // "FLIGHT"
}

ScoreColumns LayoutScoreColumns(const DeviceRect& area, const LineMetrics& metrics,
                                const ScoreReportWidths& widths, bool scratch,
                                const ScoreTextWidths& measured) {
  const int charWidth = metrics.charWidth;
  ScoreColumns columns;
  columns.resultColumn = widths.resultColumn;
  std::vector<ColumnSizing> sizings;
  for (const ScoreColumnRule& rule : kScoreColumnRules) {
    if (!InUse(rule.id, widths, scratch)) continue;
    const std::string heading = ScoreColumnHeading(rule.id, scratch, widths.resultColumn);
    ColumnSizing sizing;
    sizing.width =
        ColumnSpan(CharactersOf(rule, widths, heading), charWidth, measured.column[rule.id]);
    sizing.givesWay = rule.givesWay;
    const int headingCapitals = static_cast<int>(heading.size());
    sizing.minimum = measured.heading[rule.id] > 0 ? measured.heading[rule.id]
                                                   : headingCapitals * metrics.capsWidth;
    sizing.minimum = std::min(sizing.minimum, sizing.width);
    if (rule.givesWay == kGivesWayFirst) sizing.keeps = kNameKeepsCharacters * charWidth;
    sizings.push_back(sizing);
    columns.inUse.push_back({rule.id, {}});
  }
  // Unmeasured, the content ends with its last heading in capitals.
  if (!sizings.empty() && measured.column[columns.inUse.back().id] == 0) {
    const ScoreReportColumn last = columns.inUse.back().id;
    const int capitals =
        static_cast<int>(ScoreColumnHeading(last, scratch, widths.resultColumn).size());
    sizings.back().width = std::max(sizings.back().width, capitals * metrics.capsWidth);
  }
  const int left = area.left + 1;
  const ColumnPlacement placement =
      PlaceColumns(sizings, left, kGapCharacters * charWidth, area.right - left);
  for (std::size_t c = 0; c < sizings.size(); ++c) columns.inUse[c].place = placement.columns[c];
  columns.end = placement.end;
  NameThePlaces(columns);
  return columns;
}

int ScoreContentWidth(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch,
                      const ScoreTextWidths& measured) {
  return ContentEnd(columns, metrics, scratch, measured) - FirstColumn(columns);
}

int ScoreHorizontalScrollMax(const ScoreColumns& columns, const LineMetrics& metrics, int areaWidth,
                             bool scratch, const ScoreTextWidths& measured) {
  if (metrics.charWidth <= 0) return 0;
  const int excess = ScoreContentWidth(columns, metrics, scratch, measured) - areaWidth;
  return std::max(0, excess / metrics.charWidth + 1);
}

}  // namespace vernmark
