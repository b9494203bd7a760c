// The player list's columns: PLAYER, then GROUP with STARTING HOLE, TEE
// TIME and OTHER INFO (the details only on request), then FLIGHT with its
// OTHER INFO. A list by group has no group columns and a list by flight no
// flight columns; a column that no line fills is left out.
#pragma once

#include <array>

#include "drawing/report_device.h"
#include "records/misc_file.h"
#include "reports/player_list_build.h"

namespace vernmark {

// The x of each of the seven columns (an absent column has the x of the one
// before it) and the x where the last column ends.
struct PlayerListPositions {
  std::array<int, kListFieldCount> x{};
  int end = 0;
  int contentWidth() const { return end - x[kListPlayerName]; }
  bool operator==(const PlayerListPositions&) const = default;
};

// Each width in use at least as long as its heading; the detail columns
// only when their detail is on.
void PlayerListMinimumWidths(const PlayerListOptions& options, PlayerListWidths& widths);

// The widest text of each column, heading included, in device units on one
// device; all 0 lays the columns out by characters alone.
using PlayerListTextWidths = std::array<int, kListFieldCount>;

// Measures the texts the build gathered and the column headings.
PlayerListTextWidths MeasurePlayerListColumns(const ColumnTexts& texts, const TextMeasure& measure);

// The columns from area.left + 1 on, four characters apart. Each column is
// its width in characters wide, or its widest measured text when wider.
PlayerListPositions PlayerListColumns(const PlayerListOptions& options, const DeviceRect& area,
                                      int charWidth, const PlayerListWidths& widths,
                                      const PlayerListTextWidths& measured = {});

}  // namespace vernmark
