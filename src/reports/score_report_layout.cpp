#include "reports/score_report_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace vernmark {
namespace {

constexpr int kGapCharacters = 4;
constexpr int kRankCharacters = 4;
constexpr int kGenderCharacters = 3;
constexpr int kGrossCharacters = 5;
constexpr int kHandicapCharacters = 8;
constexpr int kScoreCapitals = 5;      // "SCORE"
constexpr int kCountbackCapitals = 9;  // "COUNTBACK"

void RaiseInUse(std::uint16_t& width, std::uint16_t minimum) {
  if (width != 0) width = std::max(width, minimum);
}

// The capitals of the method's column heading ("NET" 3, "POINTS" and
// "RESULT" 6).
int HeadingCapitals(ResultColumn resultColumn) {
  return static_cast<int>(std::strlen(NetColumnHeading(resultColumn)));
}

int FirstColumn(const ScoreColumns& columns) {
  return columns.rankX > 0 ? columns.rankX : columns.nameX;
}

int ContentEnd(const ScoreColumns& columns, const LineMetrics& metrics, bool scratch,
               const ScoreTextWidths& measured) {
  if (columns.countbackX > 0) {
    return columns.countbackX +
           std::max(kCountbackCapitals * metrics.capsWidth, measured.column[kScoreCountback]);
  }
  const int last = scratch ? measured.column[kScoreGross] : measured.column[kScoreNet];
  const int capitals = scratch ? kScoreCapitals : HeadingCapitals(columns.resultColumn);
  return columns.netX + std::max(capitals * metrics.capsWidth, last);
}

}  // namespace

const char* NetColumnHeading(ResultColumn resultColumn) {
  return resultColumn == ResultColumn::kScore ? "NET" : ResultColumnHeading(resultColumn);
}

ScoreTextWidths MeasureScoreColumns(const ColumnTexts& texts, bool scratch,
                                    const TextMeasure& measure, ResultColumn resultColumn) {
  static constexpr std::array<const char*, kScoreColumnCount> kHeadings{
      "RANK", "PLAYER", "M/F", "GROUP", "FLIGHT", "GROSS", "HANDICAP", "NET", kCountbackHeading};
  ScoreTextWidths measured;
  for (std::size_t c = 0; c < kScoreColumnCount; ++c) {
    std::string heading = kHeadings[c];
    if (scratch && c == kScoreGross) heading = "SCORE";
    if (c == kScoreNet) heading = NetColumnHeading(resultColumn);
    measured.column[c] = texts.Widest(c, heading, measure);
  }
  return measured;
}

void RaiseScoreMinimumWidths(ScoreReportWidths& widths) {
  widths.nameWidth = std::max<std::uint16_t>(widths.nameWidth, 6);  // "PLAYER"
  RaiseInUse(widths.groupWidth, 5);                                 // "GROUP"
  RaiseInUse(widths.flightWidth, 6);                                // "FLIGHT"
}

ScoreColumns LayoutScoreColumns(int left, int charWidth, const ScoreReportWidths& widths,
                                bool scratch, const ScoreTextWidths& measured) {
  const int gap = kGapCharacters * charWidth;
  // The room a column takes up to the next one.
  auto span = [&](int characters, ScoreReportColumn column) {
    return ColumnSpan(characters, charWidth, measured.column[column]) + gap;
  };
  ScoreColumns columns;
  int x = left + 1;
  if (widths.ranked) {
    columns.rankX = x;
    x += span(kRankCharacters, kScoreRank);
  }
  columns.nameX = x;
  x += span(widths.nameWidth, kScoreName);
  columns.genderX = x;
  x += span(kGenderCharacters, kScoreGender);
  columns.groupX = columns.genderX;
  if (widths.groupWidth != 0) {
    columns.groupX = x;
    x += span(widths.groupWidth, kScoreGroup);
  }
  columns.flightX = columns.groupX;
  if (widths.flightWidth != 0) {
    columns.flightX = x;
    x += span(widths.flightWidth, kScoreFlight);
  }
  columns.grossX = x;
  x += span(kGrossCharacters, kScoreGross);
  columns.resultColumn = widths.resultColumn;
  if (scratch) {
    columns.handicapX = columns.netX = columns.grossX;
  } else {
    columns.handicapX = x;
    columns.netX = x + span(kHandicapCharacters, kScoreHandicap);
    x = columns.netX + span(HeadingCapitals(widths.resultColumn), kScoreNet);
  }
  if (widths.countback) columns.countbackX = x;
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
