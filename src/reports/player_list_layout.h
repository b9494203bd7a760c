// The player list's columns: PLAYER, then GROUP with STARTING HOLE, TEE
// TIME and OTHER INFO (the details only on request), then FLIGHT with its
// OTHER INFO. A list by group has no group columns and a list by flight no
// flight columns; a column that no line fills is left out. Where the area
// is narrower than the columns, they give way by the rule of
// reports/column_layout.h: PLAYER first, then the others.
#pragma once

#include <array>

#include "drawing/report_device.h"
#include "records/misc_file.h"
#include "reports/player_list_build.h"

namespace vernmark {

// The x of each of the seven columns (an absent column has the x of the one
// before it) and the x where the last column ends. shortenedTo: for a
// column that gave way, the room its texts have; 0 for a column at its
// full width.
struct PlayerListPositions {
  std::array<int, kListFieldCount> x{};
  int end = 0;
  std::array<int, kListFieldCount> shortenedTo{};
  int contentWidth() const { return end - x[kListPlayerName]; }
  bool operator==(const PlayerListPositions&) const = default;
};

// Each width in use at least as long as its heading; the detail columns
// only when their detail is on.
void PlayerListMinimumWidths(const PlayerListOptions& options, PlayerListWidths& widths);

// The widest text of each column, heading included, and the width of the
// heading alone, in device units on one device; all 0 lays the columns out
// by characters alone.
struct PlayerListTextWidths {
  std::array<int, kListFieldCount> column{};
  std::array<int, kListFieldCount> heading{};
};

// Measures the texts the build gathered and the column headings.
PlayerListTextWidths MeasurePlayerListColumns(const ColumnTexts& texts, const TextMeasure& measure);

// The columns from area.left + 1 on, four characters apart. Each column is
// its width in characters wide, or its widest measured text when wider.
// When the area has a width and the columns would end past its right edge,
// PLAYER gives way down to 12 characters, then the other columns down to
// their headings, then PLAYER down to its heading; the end of columns
// that fit then is at most the area's right edge.
PlayerListPositions PlayerListColumns(const PlayerListOptions& options, const DeviceRect& area,
                                      int charWidth, const PlayerListWidths& widths,
                                      const PlayerListTextWidths& measured = {});

}  // namespace vernmark
