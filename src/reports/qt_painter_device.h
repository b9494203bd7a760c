// A report's drawing surface on a QPainter: the preview window's, in the
// window's own font, with every text clipped to its rectangle.
#pragma once

#include <QFont>
#include <QPainter>
#include <functional>
#include <string>

#include "drawing/report_device.h"

namespace vernmark {

// The line metrics of a font: its average character width, the capital
// width by its pitch (QFontInfo::fixedPitch), and its line spacing (the
// height plus the leading).
LineMetrics LineMetricsOfFont(const QFont& font);

class PainterDevice : public ReportDevice {
 public:
  // Sees every text drawn, with its position, alignment and clip (tests
  // read the preview's lines through it).
  using Observer = std::function<void(const std::string& text, int x, int y, TextAlign align,
                                      const DeviceRect& clip)>;

  explicit PainterDevice(QPainter& painter, Observer observer = {});

  bool GetLineMetrics(LineMetrics& metrics) override;
  int TextWidth(const std::string& text) override;
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override;
  // A window has no pages to end.
  bool EndPage() override { return false; }
  // Lines and filled rectangles in the window's text colour; a thin line
  // is one pixel wide, a thick one two.
  bool FillRect(const DeviceRect& rect, const DeviceRect& clip) override;
  bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                const DeviceRect& clip) override;

 private:
  QPainter& painter_;
  Observer observer_;
};

}  // namespace vernmark
