// Where the tournament scores report's columns go: RANK (when ranked, or
// when a player who is not playing shows NR, DQ or WD there),
// PLAYER, M/F, GROUP and FLIGHT (when any player has one), then GROSS,
// HANDICAP and NET (POINTS under Stableford, RESULT under Par/Bogey), or
// SCORE alone under
// Scratch, and COUNTBACK when countback decided a place. Four characters
// of gap between columns.
//
// The columns are a table (which columns a report has, each one's width
// in characters, its heading and whether it gives way), laid out by the
// one rule of reports/column_layout.h: on a page or in a line area too
// narrow for them, the player's name gives way first, then GROUP and
// FLIGHT; the figures and the result columns never do.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/report_device.h"
#include "reports/column_layout.h"
#include "reports/column_texts.h"
#include "reports/score_report_build.h"

namespace vernmark {

struct ScoreReportLine;

// One column of the report where the layout put it.
struct PlacedScoreColumn {
  ScoreReportColumn id = kScoreName;
  PlacedColumn place;
  bool operator==(const PlacedScoreColumn&) const = default;
};

// The columns in use, left to right, and the x of each by name. rankX 0:
// no RANK column; groupX equal to genderX: no GROUP column; flightX equal
// to groupX: no FLIGHT column; under Scratch handicapX and netX equal
// grossX. resultColumn: what the column at netX shows (NET, POINTS under
// Stableford, RESULT under Par/Bogey). countbackX 0: no COUNTBACK column.
// end: where the last column's texts end.
struct ScoreColumns {
  std::vector<PlacedScoreColumn> inUse;
  int rankX = 0;
  int nameX = 0;
  int genderX = 0;
  int groupX = 0;
  int flightX = 0;
  int grossX = 0;
  int handicapX = 0;
  int netX = 0;
  ResultColumn resultColumn = ResultColumn::kNet;
  int countbackX = 0;
  int end = 0;
  bool operator==(const ScoreColumns&) const = default;
};

// The widest text of each column, heading included, in device units, as
// one device measures them; all 0 lays the columns out by characters alone.
struct ScoreTextWidths {
  std::array<int, kScoreColumnCount> column{};
  std::array<int, kScoreColumnCount> heading{};  // the heading alone
};

// A column's heading: "SCORE" for the gross under Scratch, "POINTS" or
// "RESULT" for the net under Stableford or Par/Bogey.
std::string ScoreColumnHeading(ScoreReportColumn column, bool scratch,
                               ResultColumn resultColumn);
// The headings of the method's column (NET, POINTS, RESULT) and of
// COUNTBACK.
const char* NetColumnHeading(ResultColumn resultColumn);
constexpr const char* kCountbackHeading = "COUNTBACK";

// What a player's line shows in a column ("" for nothing).
std::string ScoreCellText(ScoreReportColumn column, const ScoreReportLine& line,
                          ResultColumn resultColumn);

// Measures the texts the build gathered and the headings of the columns.
ScoreTextWidths MeasureScoreColumns(const ColumnTexts& texts, bool scratch,
                                    const TextMeasure& measure,
                                    ResultColumn resultColumn = ResultColumn::kNet);

// Each column in use at least as wide as its heading: PLAYER always, GROUP
// and FLIGHT when any line has one (a width of 0 leaves the column out).
void RaiseScoreMinimumWidths(ScoreReportWidths& widths);

// The columns from area.left + 1 on. Each column takes its width in
// characters or its widest measured text, whichever is wider, then the
// gap. When the area has a width and the columns would end past its right
// edge, the name gives way first (down to 12 characters, then GROUP and
// FLIGHT down to their headings, then the name down to its heading).
ScoreColumns LayoutScoreColumns(const DeviceRect& area, const LineMetrics& metrics,
                                const ScoreReportWidths& widths, bool scratch,
                                const ScoreTextWidths& measured = {});

// The preview's horizontal range: the characters by which the content
// (from the first column to the end of the widest text of the last column
// as measured, or unmeasured to three capital widths past NET, five past
// SCORE under Scratch, nine past COUNTBACK) exceeds the line area, plus
// one; never below 0.
int ScoreHorizontalScrollMax(const ScoreColumns& columns, const LineMetrics& metrics, int areaWidth,
                             bool scratch, const ScoreTextWidths& measured = {});

// The width of the content on that measure.
int ScoreContentWidth(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch,
                      const ScoreTextWidths& measured = {});

}  // namespace vernmark
