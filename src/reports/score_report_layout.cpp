#include "reports/score_report_layout.h"

#include <algorithm>
#include <cstdint>

namespace vernmark {
namespace {

constexpr int kGapCharacters = 4;
constexpr int kRankCharacters = 4;
constexpr int kGenderCharacters = 3;
constexpr int kGrossCharacters = 5;
constexpr int kHandicapCharacters = 8;
constexpr int kNetCapitals = 3;    // "NET"
constexpr int kScoreCapitals = 5;  // "SCORE"

void RaiseInUse(std::uint16_t& width, std::uint16_t minimum) {
  if (width != 0) width = std::max(width, minimum);
}

int FirstColumn(const ScoreColumns& columns) {
  return columns.rankX > 0 ? columns.rankX : columns.nameX;
}

int ContentEnd(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch) {
  return columns.netX + (scratch ? kScoreCapitals : kNetCapitals) * metrics.capsWidth;
}

}  // namespace

void RaiseScoreMinimumWidths(ScoreReportWidths& widths) {
  widths.nameWidth = std::max<std::uint16_t>(widths.nameWidth, 6);  // "PLAYER"
  RaiseInUse(widths.groupWidth, 5);                                 // "GROUP"
  RaiseInUse(widths.flightWidth, 6);                                // "FLIGHT"
}

ScoreColumns LayoutScoreColumns(int left, int charWidth, const ScoreReportWidths& widths,
                                bool scratch) {
  const int gap = kGapCharacters * charWidth;
  ScoreColumns columns;
  int x = left + 1;
  if (widths.ranked) {
    columns.rankX = x;
    x += kRankCharacters * charWidth + gap;
  }
  columns.nameX = x;
  x += widths.nameWidth * charWidth + gap;
  columns.genderX = x;
  x += kGenderCharacters * charWidth + gap;
  columns.groupX = columns.genderX;
  if (widths.groupWidth != 0) {
    columns.groupX = x;
    x += widths.groupWidth * charWidth + gap;
  }
  columns.flightX = columns.groupX;
  if (widths.flightWidth != 0) {
    columns.flightX = x;
    x += widths.flightWidth * charWidth + gap;
  }
  columns.grossX = x;
  x += kGrossCharacters * charWidth + gap;
  if (scratch) {
    columns.handicapX = columns.netX = columns.grossX;
  } else {
    columns.handicapX = x;
    columns.netX = x + kHandicapCharacters * charWidth + gap;
  }
  return columns;
}

int ScoreContentWidth(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch) {
  return ContentEnd(columns, metrics, scratch) - FirstColumn(columns);
}

int ScoreHorizontalScrollMax(const ScoreColumns& columns, const LineMetrics& metrics, int areaWidth,
                             bool scratch) {
  if (metrics.charWidth <= 0) return 0;
  const int excess = ScoreContentWidth(columns, metrics, scratch) - areaWidth;
  return std::max(0, excess / metrics.charWidth + 1);
}

}  // namespace vernmark
