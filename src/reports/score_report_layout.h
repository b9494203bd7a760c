// Where the tournament scores report's columns go: RANK (when ranked),
// PLAYER, M/F, GROUP and FLIGHT (when any player has one), then GROSS,
// HANDICAP and NET, or SCORE alone under Scratch. Four characters of gap
// between columns.
#pragma once

#include <array>

#include "drawing/report_device.h"
#include "reports/column_texts.h"
#include "reports/score_report_build.h"

namespace vernmark {

// The x of each column in device units. rankX 0: no RANK column; groupX
// equal to genderX: no GROUP column; flightX equal to groupX: no FLIGHT
// column; under Scratch handicapX and netX equal grossX. resultColumn: the
// heading of the column at netX (NET, POINTS under Stableford, RESULT under
// Par/Bogey).
// countbackX 0: no COUNTBACK column.
struct ScoreColumns {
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
  bool operator==(const ScoreColumns&) const = default;
};

// The widest text of each column, heading included, in device units, as
// one device measures them; all 0 lays the columns out by characters alone.
struct ScoreTextWidths {
  std::array<int, kScoreColumnCount> column{};
};

// Measures the texts the build gathered and the headings of the columns.
ScoreTextWidths MeasureScoreColumns(const ColumnTexts& texts, bool scratch,
                                    const TextMeasure& measure,
                                    ResultColumn resultColumn = ResultColumn::kNet);

// The headings of the method's column (NET, POINTS, RESULT) and of
// COUNTBACK.
const char* NetColumnHeading(ResultColumn resultColumn);
constexpr const char* kCountbackHeading = "COUNTBACK";

// Each column in use at least as wide as its heading: PLAYER always, GROUP
// and FLIGHT when any line has one (a width of 0 leaves the column out).
void RaiseScoreMinimumWidths(ScoreReportWidths& widths);

// The columns from left + 1 on. Each column takes its width in characters
// or its widest measured text, whichever is wider, then the gap.
ScoreColumns LayoutScoreColumns(int left, int charWidth, const ScoreReportWidths& widths,
                                bool scratch, const ScoreTextWidths& measured = {});

// The preview's horizontal range: the characters by which the content
// (from the first column to three capital widths past NET, or past SCORE
// under Scratch five, or to the end of the widest text there) exceeds the
// line area, plus one; never below 0.
int ScoreHorizontalScrollMax(const ScoreColumns& columns, const LineMetrics& metrics, int areaWidth,
                             bool scratch, const ScoreTextWidths& measured = {});

// The width of the content on that measure.
int ScoreContentWidth(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch,
                      const ScoreTextWidths& measured = {});

}  // namespace vernmark
