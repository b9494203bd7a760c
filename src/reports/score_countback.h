// The places of one block of the tournament scores report when ties are
// broken by countback. The block is sorted on the report's score already;
// each run of equal scores is put in countback order (the values each line
// carries, see ScoreReportLine::countbackKey), players still equal after the
// four steps in name order, and the places are positions: 1, 2, 2, 4. Each
// line whose place countback decided carries the step that decided it
// against its neighbour in the run, and each line of a place still shared
// says "tied". Players without a score have no place and come last, in
// name order, and after them the players who are not playing.
//
// With incompleteCardsLast (a countback on strokes, whose blank hole would
// count as 0), a card with a hole of the round unscored is placed after the
// complete cards of its score; the incomplete cards of one score share a
// place, in name order, and each says "incomplete".
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "reports/column_texts.h"
#include "reports/report_lines.h"

namespace vernmark {

// A line's value in the block's sort: equal values tie, and a value of
// 0x10000 or more means the player has no score, 0x10001 that the player
// is not playing (NR, DQ, WD): these come last.
using ScoreSortValue = std::function<std::uint32_t(const ScoreReportLine&)>;
constexpr std::uint32_t kNoScoreSortValue = 0x10000;
constexpr std::uint32_t kNotPlayingSortValue = 0x10001;

void PlaceBlockByCountback(std::vector<ScoreReportLine>::iterator first,
                           std::vector<ScoreReportLine>::iterator last,
                           const ScoreSortValue& value, ColumnTexts& texts,
                           bool incompleteCardsLast);

}  // namespace vernmark
