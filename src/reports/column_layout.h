// The columns of a report's lines as data, and the one rule that places
// them: each column at its full width, one gap apart; and where the lines
// would be wider than the room they have (the page inside its margins, the
// preview's line area), the columns that may give way are narrowed, those
// of the first rank first, so that every column of a line fits. Figures
// and marks never give way; a text that no longer fits its column is then
// drawn shortened (drawing/text_fit.h).
#pragma once

#include <vector>

namespace vernmark {

// Ranks of giving way: kKeepsItsWidth never (figures, marks, results);
// lower ranks are narrowed before higher ones.
inline constexpr int kKeepsItsWidth = 0;
inline constexpr int kGivesWayFirst = 1;  // the player's name
inline constexpr int kGivesWayNext = 2;   // the other texts
// What a player's name keeps, in characters, before the other texts give
// way: enough to tell the players apart.
inline constexpr int kNameKeepsCharacters = 12;

struct ColumnSizing {
  int width = 0;    // full width, device units: its widest text, heading or characters
  int minimum = 0;  // never narrower: its heading
  int keeps = 0;    // what it keeps until every column of a later rank has given way
  int givesWay = kKeepsItsWidth;
};

struct PlacedColumn {
  int x = 0;
  int width = 0;           // the room its texts have
  bool shortened = false;  // narrower than its full width: its texts may need shortening
  bool operator==(const PlacedColumn&) const = default;
};

struct ColumnPlacement {
  std::vector<PlacedColumn> columns;
  int end = 0;  // where the last column ends
};

// Places the columns from x = left, a gap after each. With room > 0 the
// columns end within left + room where giving way allows: first every
// rank in turn down to what it keeps, then every rank in turn down to its
// minimum; within a rank the widest columns are narrowed first, to equal
// widths. What the columns cannot give stays wider than the room.
// room <= 0 places every column at its full width.
ColumnPlacement PlaceColumns(const std::vector<ColumnSizing>& sizings, int left, int gap, int room);

}  // namespace vernmark
