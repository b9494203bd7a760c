// The tournament scores report's lines: one per player, in blocks by
// gender, group or flight or in one block, sorted by gross or net score
// with the players without a score last and after them, in name order, the
// players who are not playing (NR, DQ, WD, who have no rank), and ranked
// densely within each block.
#pragma once

#include "records/record_store.h"

#include <cstdint>
#include <string>

#include "base/file_handle.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "reports/column_texts.h"
#include "reports/field_records.h"
#include "reports/report_lines.h"
#include "scoring/scoring_method.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The primary sort orders (misc record 2).
enum ScorePrimarySort : std::uint16_t {
  kSortByGender = 1,
  kSortByGroup = 2,
  kSortByFlight = 3,
  kSortByPlayerName = 4,
  kSortByGrossScore = 5,
  kSortByNetScore = 6,
};
// The secondary sort orders, within a gender, group or flight.
enum ScoreSecondarySort : std::uint16_t {
  kThenByPlayerName = 1,
  kThenByGrossScore = 2,
  kThenByNetScore = 3,
};

// The report's columns, left to right.
enum ScoreReportColumn : std::size_t {
  kScoreRank,
  kScoreName,
  kScoreGender,
  kScoreGroup,
  kScoreFlight,
  kScoreGross,  // SCORE under Scratch
  kScoreHandicap,
  kScoreNet,        // the method's column: NET, POINTS (Stableford), RESULT (Par/Bogey)
  kScoreCountback,  // with countback: the step that decided a place
  kScoreColumnCount,
};

// What the build collects for the layout: the longest texts of the three
// name columns, in characters, whether the lines carry ranks, and every
// text each column shows, to be measured on the device.
struct ScoreReportWidths {
  std::uint16_t nameWidth = 0;
  std::uint16_t groupWidth = 0;
  std::uint16_t flightWidth = 0;
  bool ranked = false;
  ResultColumn resultColumn = ResultColumn::kNet;  // NET, or the method's in its place
  bool countback = false;  // countback decided a place: its column shows
  ColumnTexts texts{kScoreColumnCount};
  bool statuses = false;  // a player is not playing: RANK shows NR, DQ or WD for them
};

// The text a line shows in the method's column: its net score, its points
// (Stableford) or its result ("+2", Par/Bogey).
std::string ResultColumnText(const ScoreReportLine& line, ResultColumn column);

// The orders the build runs with from a stored record 2: a primary order
// outside 1 to 6 gives the defaults (net score, then net score); a player
// name, gross or net primary order brings its own secondary order.
ScoreReportOptions ScoreBuildOrders(const MiscRecord& record);

// Writes the report's lines, from the header and the working file's
// records, into the open, empty work file, sorts and ranks them. kFailed
// after the file layer's message.
Status BuildScoreReport(const ScoreReportOptions& orders, const TournamentRecord& header,
                        FileHandle workFile, ScoreReportWidths& widths);
// The same from the given header and field into the given lines: over
// records and lines in memory it reads no file and nothing of the run's
// state, so it may run on any thread (the live board builds so from a
// snapshot of the working file). The sink is left to its caller to finish.
Status BuildScoreReport(const ScoreReportOptions& orders, const TournamentRecord& header,
                        const FieldRecords& field, LineSink<ScoreReportLine>& sink,
                        ScoreReportWidths& widths);

// With countback on and an order by a score, each block's ties are broken
// by countback (score_countback.h) and the places are positions; off, the
// ranks are dense, as they always were.

// The lines of one block: the first run of player lines after line `after`
// (separators before it are skipped). Both 0 when there is none.
struct LineBlock {
  RecordNumber first = 0;
  RecordNumber last = 0;
};
Status FindNextBlock(RecordStore& lines, RecordCount lineCount, RecordNumber after,
                     LineBlock& block);

}  // namespace vernmark
