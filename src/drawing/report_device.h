// The one surface every report draws on: the preview's window, a printer's
// page, or a test's recorder. Reports place every text from the line metrics
// of the device and draw it with one call, so what a report holds and where
// each text goes is decided here in the core, without a window.
#pragma once

#include <cstdint>
#include <string>

namespace vernmark {

// The three numbers every report places text by.
struct LineMetrics {
  std::int16_t charWidth = 0;   // the font's average character width
  std::int16_t capsWidth = 0;   // 3 x charWidth / 2 for a variable-pitch font, else charWidth
  std::int16_t lineHeight = 0;  // character height plus external leading
};

// capsWidth by the pitch rule: wider than charWidth for a variable-pitch font.
inline std::int16_t CapsWidthFor(std::int16_t charWidth, bool variablePitch) {
  return variablePitch ? static_cast<std::int16_t>(3 * charWidth / 2) : charWidth;
}

// A rectangle in device units; right and bottom lie just outside it.
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// Horizontal alignment of a drawn text; every text is top-aligned.
enum class TextAlign { kLeft, kCentre };

// The weight of a drawn line: a box's rule, or a frame around boxes.
enum class LineWeight { kThin, kThick };

class ReportDevice {
 public:
  virtual ~ReportDevice() = default;
  // Fills the metrics of the device's current font; false when they cannot
  // be read (nothing is filled then).
  virtual bool GetLineMetrics(LineMetrics& metrics) = 0;
  // The width of a text in device units.
  virtual int TextWidth(const std::string& text) = 0;
  // Draws a Windows-1252 text with its top at y, clipped to the rectangle:
  // left-aligned at x, or centred on x. False when drawing failed.
  virtual bool DrawText(const std::string& text, int x, int y, TextAlign align,
                        const DeviceRect& clip) = 0;
  // Ends the current page and starts the next (printing only); false when the
  // page could not be ended, which stops the job.
  virtual bool EndPage() = 0;
  // Fills a rectangle black, clipped (a QR code's modules). A device that
  // has no use for filling (a page of text) draws nothing and succeeds.
  virtual bool FillRect(const DeviceRect& rect, const DeviceRect& clip) {
    (void)rect;
    (void)clip;
    return true;
  }
  // Draws a straight black line from (x1, y1) to (x2, y2), clipped (the
  // boxes of a scorecard). The device chooses the pen of each weight for
  // its resolution. A device that has no use for lines (a page of text)
  // draws nothing and succeeds.
  virtual bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                        const DeviceRect& clip) {
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)weight;
    (void)clip;
    return true;
  }
};

}  // namespace vernmark
