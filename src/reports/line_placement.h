// Where the lines of a report go, the same for every report in the preview
// and on paper: line i lies lineHeight below line i - 1, the first line
// index scrolled off the top. The preview reads and draws only the lines
// that can be seen; printing draws them all.
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "drawing/report_device.h"
#include "records/record_file.h"

namespace vernmark {

// What a line painter is given.
struct LinePass {
  FileHandle workFile = kNoFile;
  DeviceRect area;    // the lines are drawn and clipped inside it
  DeviceRect update;  // the part of the preview being repainted
  int xOffset = 0;    // added to every x: minus the horizontal scroll
  int yStart = 0;
  int lineHeight = 0;
  RecordNumber firstLine = 0;  // index (from 0) of the first line shown; 0 when printing
  RecordCount lineCount = 0;
  bool printing = false;
  int reportWidth = 0;  // W: centred texts go to xOffset + W / 2
};

// The pass of a print job over every line of the open work file: the page
// area as area and update rectangle, first line 0, printing on.
LinePass PrintingPass(FileHandle workFile, RecordCount lineCount, const DeviceRect& pageArea,
                      int yStart, int lineHeight, int reportWidth);

// The y of line i (1 to lineCount).
int LineY(const LinePass& pass, RecordNumber line);

// Whether the preview reads and draws a line at y: it can show inside the
// area, and it lies low enough to touch the part being repainted.
bool LineCanBeVisible(const LinePass& pass, int y);

// The lines a preview paint reads, first to last (none when first > last):
// exactly those that pass LineCanBeVisible.
struct LineRange {
  RecordNumber first = 1;
  RecordNumber last = 0;
};
LineRange VisibleLines(const LinePass& pass);

// The x at which a centred text is drawn: half the report width from the
// left edge of the window or page, not of the area.
inline int CentreX(const LinePass& pass) {
  return pass.xOffset + pass.reportWidth / 2;
}

}  // namespace vernmark
