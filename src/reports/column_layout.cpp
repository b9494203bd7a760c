#include "reports/column_layout.h"

#include <algorithm>
#include <cstddef>

namespace vernmark {
namespace {

int FullContentWidth(const std::vector<ColumnSizing>& sizings, int gap) {
  int width = 0;
  for (std::size_t c = 0; c < sizings.size(); ++c) width += sizings[c].width + (c > 0 ? gap : 0);
  return width;
}

// What the columns of one rank give when none is narrower than `level`
// (nor narrower than its floor).
int GivenAbove(const std::vector<ColumnSizing>& sizings, const std::vector<int>& widths,
               const std::vector<int>& floors, int rank, int level) {
  int given = 0;
  for (std::size_t c = 0; c < sizings.size(); ++c) {
    if (sizings[c].givesWay != rank) continue;
    given += widths[c] - std::max(level, std::min(floors[c], widths[c]));
  }
  return given;
}

// Narrows the columns of one rank, the widest first, towards their floors,
// until they have given `excess` or reached the floors; returns what they
// gave.
int Narrow(const std::vector<ColumnSizing>& sizings, std::vector<int>& widths,
           const std::vector<int>& floors, int rank, int excess) {
  int widest = 0;
  for (std::size_t c = 0; c < sizings.size(); ++c) {
    if (sizings[c].givesWay == rank) widest = std::max(widest, widths[c]);
  }
  // The highest level at which they give enough, found by halving: the
  // lower the level, the more they give.
  int low = 0;
  int high = widest;
  if (GivenAbove(sizings, widths, floors, rank, 0) <= excess) {
    high = 0;
  } else {
    while (high - low > 1) {
      const int middle = low + (high - low) / 2;
      if (GivenAbove(sizings, widths, floors, rank, middle) >= excess) {
        low = middle;
      } else {
        high = middle;
      }
    }
    high = low;
  }
  const int given = GivenAbove(sizings, widths, floors, rank, high);
  for (std::size_t c = 0; c < sizings.size(); ++c) {
    if (sizings[c].givesWay != rank) continue;
    widths[c] = std::max(high, std::min(floors[c], widths[c]));
  }
  return given;
}

}  // namespace

ColumnPlacement PlaceColumns(const std::vector<ColumnSizing>& sizings, int left, int gap,
                             int room) {
  std::vector<int> widths;
  widths.reserve(sizings.size());
  int highestRank = kKeepsItsWidth;
  for (const ColumnSizing& sizing : sizings) {
    widths.push_back(sizing.width);
    highestRank = std::max(highestRank, sizing.givesWay);
  }
  int excess = room > 0 ? FullContentWidth(sizings, gap) - room : 0;
  // First what each keeps, then down to the minimum.
  for (const bool toMinimum : {false, true}) {
    std::vector<int> floors;
    floors.reserve(sizings.size());
    for (const ColumnSizing& sizing : sizings) {
      floors.push_back(toMinimum ? sizing.minimum : std::max(sizing.minimum, sizing.keeps));
    }
    for (int rank = kGivesWayFirst; rank <= highestRank && excess > 0; ++rank) {
      excess -= Narrow(sizings, widths, floors, rank, excess);
    }
  }
  ColumnPlacement placement;
  int x = left;
  for (std::size_t c = 0; c < sizings.size(); ++c) {
    placement.columns.push_back({x, widths[c], widths[c] < sizings[c].width});
    placement.end = x + widths[c];
    x += widths[c] + gap;
  }
  if (sizings.empty()) placement.end = left;
  return placement;
}

}  // namespace vernmark
