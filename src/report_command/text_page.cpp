#include "report_command/text_page.h"

#include <algorithm>

#include "platform/windows1252.h"

namespace vernmark {

bool TextPage::GetLineMetrics(LineMetrics& metrics) {
  metrics.charWidth = 1;
  metrics.capsWidth = 1;
  metrics.lineHeight = 1;
  return true;
}

int TextPage::TextWidth(const std::string& text) {
  return static_cast<int>(text.size());
}

bool TextPage::DrawText(const std::string& text, int x, int y, TextAlign align, const DeviceRect&) {
  if (y < 0 || text.empty()) return true;
  const int width = TextWidth(text);
  const int start = align == TextAlign::kCentre ? x - width / 2 : x;
  const int left = std::max(0, start - origin_);
  if (lines_.size() <= static_cast<std::size_t>(y)) lines_.resize(static_cast<std::size_t>(y) + 1);
  std::string& line = lines_[static_cast<std::size_t>(y)];
  const std::size_t end = static_cast<std::size_t>(left) + text.size();
  if (line.size() < end) line.resize(end, ' ');
  line.replace(static_cast<std::size_t>(left), text.size(), text);
  return true;
}

std::string TextPage::Utf8Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    const std::size_t last = line.find_last_not_of(' ');
    if (last != std::string::npos) text += line.substr(0, last + 1);
    text += '\n';
  }
  return Windows1252ToUtf8(text);
}

}  // namespace vernmark
