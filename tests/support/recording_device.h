// A drawing surface for tests: fixed metrics, every drawn text and every page
// end recorded in order, and a failure at the N-th call when armed.
#pragma once

#include <string>
#include <vector>

#include "drawing/report_device.h"

namespace vernmark::testing {

struct DrawnText {
  std::string text;
  int x = 0;
  int y = 0;
  TextAlign align = TextAlign::kLeft;
  DeviceRect clip;
  int page = 1;  // the page it was drawn on (1 until the first page end)
};

class RecordingDevice : public ReportDevice {
 public:
  // Every character is charWidth wide; capsWidth follows the pitch rule.
  explicit RecordingDevice(int charWidth = 8, int lineHeight = 16, bool variablePitch = true);

  // The n-th call from now (1 = the next) of DrawText, DrawLine, FillRect,
  // EndPage or GetLineMetrics fails; 0 disarms.
  void FailAtCall(int n) { failAt_ = n; }
  // The metrics cannot be read.
  void FailMetrics() { metricsFail_ = true; }

  const std::vector<DrawnText>& drawn() const { return drawn_; }
  std::vector<std::string> texts() const;             // the texts in drawing order
  std::vector<std::string> textsOnPage(int page) const;
  int pageEnds() const { return pageEnds_; }
  const LineMetrics& metrics() const { return metrics_; }
  void clear();

  bool GetLineMetrics(LineMetrics& metrics) override;
  int TextWidth(const std::string& text) override;
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override;
  bool EndPage() override;
  bool FillRect(const DeviceRect& rect, const DeviceRect& clip) override;
  // The rectangles filled, with the page they are on.
  struct FilledRect {
    DeviceRect rect;
    int page = 0;
  };
  const std::vector<FilledRect>& filled() const { return filled_; }
  bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                const DeviceRect& clip) override;
  // The lines drawn, with the page they are on.
  struct DrawnLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    LineWeight weight = LineWeight::kThin;
    DeviceRect clip;
    int page = 0;
  };
  const std::vector<DrawnLine>& lines() const { return lines_; }

 private:
  bool CallFails();

  LineMetrics metrics_;
  std::vector<DrawnText> drawn_;
  std::vector<FilledRect> filled_;
  std::vector<DrawnLine> lines_;
  int pageEnds_ = 0;
  int failAt_ = 0;
  bool metricsFail_ = false;
};

}  // namespace vernmark::testing
