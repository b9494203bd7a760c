#include "reports/column_layout.h"

#include <algorithm>
#include <cstddef>

namespace vernmark {
namespace {

int FullContentWidth(const std::vector<ColumnSpec>& specs, int gap) {
  int width = 0;
  for (std::size_t c = 0; c < specs.size(); ++c) width += specs[c].width + (c > 0 ? gap : 0);
  return width;
}

// What the columns of one rank give when none is narrower than `level`
// (nor narrower than its floor).
int GivenAbove(const std::vector<ColumnSpec>& specs, const std::vector<int>& widths,
               const std::vector<int>& floors, int rank, int level) {
  int given = 0;
  for (std::size_t c = 0; c < specs.size(); ++c) {
    if (specs[c].givesWay != rank) continue;
    given += widths[c] - std::max(level, std::min(floors[c], widths[c]));
  }
  return given;
}

// Narrows the columns of one rank, the widest first, towards their floors,
// until they have given `excess` or reached the floors; returns what they
// gave.
int Narrow(const std::vector<ColumnSpec>& specs, std::vector<int>& widths,
           const std::vector<int>& floors, int rank, int excess) {
  int widest = 0;
  for (std::size_t c = 0; c < specs.size(); ++c) {
    if (specs[c].givesWay == rank) widest = std::max(widest, widths[c]);
  }
  // The highest level at which they give enough, found by halving: the
  // lower the level, the more they give.
  int low = 0;
  int high = widest;
  if (GivenAbove(specs, widths, floors, rank, 0) <= excess) {
    high = 0;
  } else {
    while (high - low > 1) {
      const int middle = low + (high - low) / 2;
      if (GivenAbove(specs, widths, floors, rank, middle) >= excess) {
        low = middle;
      } else {
        high = middle;
      }
    }
    high = low;
  }
  const int given = GivenAbove(specs, widths, floors, rank, high);
  for (std::size_t c = 0; c < specs.size(); ++c) {
    if (specs[c].givesWay != rank) continue;
    widths[c] = std::max(high, std::min(floors[c], widths[c]));
  }
  return given;
}

}  // namespace

ColumnPlacement PlaceColumns(const std::vector<ColumnSpec>& specs, int left, int gap, int room) {
  std::vector<int> widths;
  widths.reserve(specs.size());
  int highestRank = kKeepsItsWidth;
  for (const ColumnSpec& spec : specs) {
    widths.push_back(spec.width);
    highestRank = std::max(highestRank, spec.givesWay);
  }
  int excess = room > 0 ? FullContentWidth(specs, gap) - room : 0;
  // First what each keeps, then down to the minimum.
  for (const bool toMinimum : {false, true}) {
    std::vector<int> floors;
    floors.reserve(specs.size());
    for (const ColumnSpec& spec : specs) {
      floors.push_back(toMinimum ? spec.minimum : std::max(spec.minimum, spec.keeps));
    }
    for (int rank = kGivesWayFirst; rank <= highestRank && excess > 0; ++rank) {
      excess -= Narrow(specs, widths, floors, rank, excess);
    }
  }
  ColumnPlacement placement;
  int x = left;
  for (std::size_t c = 0; c < specs.size(); ++c) {
    placement.columns.push_back({x, widths[c], widths[c] < specs[c].width});
    placement.end = x + widths[c];
    x += widths[c] + gap;
  }
  if (specs.empty()) placement.end = left;
  return placement;
}

}  // namespace vernmark
