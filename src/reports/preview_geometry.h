// The geometry of the preview, worked out once the lines are built: the
// heading strip above the frame of the line area, the line area inside the
// frame, and the scroll ranges.
#pragma once

#include "drawing/report_device.h"
#include "records/record_file.h"

namespace vernmark {

struct PreviewGeometry {
  DeviceRect headerArea;
  DeviceRect bodyArea;
  int headerTextY = 0;
};

// From the frame of the line area (in the window's client coordinates):
// the heading strip from the top of the window to just above the frame,
// half a character in from each side, its text in its last line; the line
// area inside the frame, half a character in from the sides and a third of
// a line in from the top and bottom.
PreviewGeometry PreviewGeometryFor(const DeviceRect& frame, const LineMetrics& metrics);

// The number of whole lines that fit in the line area.
int WholeLinesIn(const DeviceRect& bodyArea, int lineHeight);

// The line count less the whole lines that fit, never below 0.
int VerticalScrollMax(RecordCount lineCount, const DeviceRect& bodyArea, int lineHeight);

// W: the wider of the line area and the content.
int ReportWidthFor(const DeviceRect& bodyArea, int contentWidth);

// The characters by which W exceeds the line area, plus one; never below 0.
int HorizontalScrollMax(int reportWidth, const DeviceRect& bodyArea, int charWidth);

}  // namespace vernmark
