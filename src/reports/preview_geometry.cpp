#include "reports/preview_geometry.h"

#include <algorithm>

namespace vernmark {

PreviewGeometry PreviewGeometryFor(const DeviceRect& frame, const LineMetrics& metrics) {
  const int halfChar = metrics.charWidth / 2;
  const int thirdLine = metrics.lineHeight / 3;
  PreviewGeometry geometry;
  geometry.headerArea = {frame.left + halfChar, 0, frame.right - halfChar, frame.top - 1};
  geometry.headerTextY = std::max(0, geometry.headerArea.bottom - metrics.lineHeight);
  geometry.bodyArea = {frame.left + halfChar, frame.top + thirdLine, frame.right - halfChar,
                       frame.bottom - thirdLine};
  return geometry;
}

int WholeLinesIn(const DeviceRect& bodyArea, int lineHeight) {
  return lineHeight > 0 ? bodyArea.height() / lineHeight : 0;
}

int VerticalScrollMax(RecordCount lineCount, const DeviceRect& bodyArea, int lineHeight) {
  if (lineHeight <= 0) return 0;
  return std::max(0, lineCount + (bodyArea.top - bodyArea.bottom) / lineHeight);
}

int ReportWidthFor(const DeviceRect& bodyArea, int contentWidth) {
  return std::max(bodyArea.width(), contentWidth);
}

int HorizontalScrollMax(int reportWidth, const DeviceRect& bodyArea, int charWidth) {
  if (charWidth <= 0) return 0;
  return std::max(0, (reportWidth - bodyArea.width()) / charWidth + 1);
}

}  // namespace vernmark
