#include "support/recording_device.h"

namespace vernmark::testing {

RecordingDevice::RecordingDevice(int charWidth, int lineHeight, bool variablePitch) {
  metrics_.charWidth = static_cast<std::int16_t>(charWidth);
  metrics_.capsWidth = CapsWidthFor(metrics_.charWidth, variablePitch);
  metrics_.lineHeight = static_cast<std::int16_t>(lineHeight);
}

bool RecordingDevice::CallFails() {
  if (failAt_ == 0) return false;
  return --failAt_ == 0;
}

bool RecordingDevice::GetLineMetrics(LineMetrics& metrics) {
  if (metricsFail_ || CallFails()) return false;
  metrics = metrics_;
  return true;
}

int RecordingDevice::TextWidth(const std::string& text) {
  return static_cast<int>(text.size()) * metrics_.charWidth;
}

bool RecordingDevice::DrawText(const std::string& text, int x, int y, TextAlign align,
                               const DeviceRect& clip) {
  if (CallFails()) return false;
  drawn_.push_back({text, x, y, align, clip, pageEnds_ + 1});
  return true;
}

bool RecordingDevice::FillRect(const DeviceRect& rect, const DeviceRect&) {
  if (CallFails()) return false;
  filled_.push_back({rect, pageEnds_ + 1});
  return true;
}

bool RecordingDevice::DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                               const DeviceRect& clip) {
  if (CallFails()) return false;
  lines_.push_back({x1, y1, x2, y2, weight, clip, pageEnds_ + 1});
  return true;
}

bool RecordingDevice::EndPage() {
  if (CallFails()) return false;
  ++pageEnds_;
  return true;
}

std::vector<std::string> RecordingDevice::texts() const {
  std::vector<std::string> result;
  for (const DrawnText& d : drawn_) result.push_back(d.text);
  return result;
}

std::vector<std::string> RecordingDevice::textsOnPage(int page) const {
  std::vector<std::string> result;
  for (const DrawnText& d : drawn_)
    if (d.page == page) result.push_back(d.text);
  return result;
}

void RecordingDevice::clear() {
  drawn_.clear();
  filled_.clear();
  lines_.clear();
  pageEnds_ = 0;
  failAt_ = 0;
  metricsFail_ = false;
}

}  // namespace vernmark::testing
