// The start sheet's lines: the head's line as the printed results have it
// (the course, the date, the method; reports/results_head.h),
// then every group in start order with its players in name order (each
// with the handicap the draw orders by), a blank line between two groups.
// A group without players has one line of its own; players in no group
// are left out and counted.
#pragma once

#include <array>
#include <cstdint>

#include "base/file_handle.h"
#include "reports/column_texts.h"
#include "reports/start_sheet_lines.h"
#include "tournament/tournament_record.h"

namespace vernmark {

using StartSheetWidths = std::array<std::uint16_t, kSheetFieldCount>;

struct StartSheetBuild {
  StartSheetWidths widths{};  // the longest text of each column, in characters
  ColumnTexts texts{kSheetFieldCount};
  unsigned withoutGroup = 0;
};

// Writes the lines of the tournament of that header into the open, empty
// work file. kFailed after the file layer's message.
Status BuildStartSheet(const TournamentRecord& header, FileHandle workFile, StartSheetBuild& build);

}  // namespace vernmark
