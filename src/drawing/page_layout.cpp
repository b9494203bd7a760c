/*
 * Shrinks the printable area in whole steps until the unprintable strips and the steps together
 * reach the minimum margins.
 */
#include "drawing/page_layout.h"

namespace vernmark {

DeviceRect PrintPageArea(const PageSizes& sizes, const LineMetrics& metrics) {
  DeviceRect area{0, 0, sizes.printableWidth, sizes.printableHeight};
  const int lineHeight = metrics.lineHeight;
  const int capsWidth = metrics.capsWidth;
  // A step of zero or less would keep the loops below from ending.
  if (lineHeight <= 0 || capsWidth <= 0) return area;

  int top = (sizes.physicalHeight - sizes.printableHeight) / 2;
  while (top < 5 * lineHeight) {
    area.top += lineHeight;
    top += lineHeight;
  }
  int bottom = (sizes.physicalHeight - sizes.printableHeight) / 2;
  while (bottom < 2 * lineHeight) {
    area.bottom -= lineHeight;
    bottom += lineHeight;
  }
  // With capsWidth 10 and 30 units unprintable, two steps take sides from 30 to 50 to 70, so each
  // edge moves in by 20.
  int sides = sizes.physicalWidth - sizes.printableWidth;
  while (sides < 6 * capsWidth) {
    area.left += capsWidth;
    area.right -= capsWidth;
    sides += 2 * capsWidth;
  }
  return area;
}

}  // namespace vernmark
