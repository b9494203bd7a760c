// The geometry of a printed page: the page area inside fixed minimum
// margins, and the mark below which a page is full.
#pragma once

#include "drawing/report_device.h"

namespace vernmark {

// What a printer tells of its pages, in device units: the size it can
// print on and the size of the whole sheet.
struct PageSizes {
  int printableWidth = 0;
  int printableHeight = 0;
  int physicalWidth = 0;
  int physicalHeight = 0;
};

// The page area, starting at the printable size, grown inwards in whole
// steps until at least five line heights of paper lie above it, two below
// it and three capital widths on each side, counting the strips that the
// printer cannot print (half of the difference above and half below, the
// whole difference for both sides together). Metrics must be positive.
DeviceRect PrintPageArea(const PageSizes& sizes, const LineMetrics& metrics);

// The page-full mark: a line whose top lies below it starts a new page.
inline int PageFullMark(const DeviceRect& pageArea, int lineHeight) {
  return pageArea.bottom - 3 * lineHeight;
}

}  // namespace vernmark
