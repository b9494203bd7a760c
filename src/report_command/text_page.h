// The report drawn as text: a page one character wide per device unit and
// one line high per line, with no edge. Every text lands at its x (a
// centred text centred on it), counted from the page's origin, in the line
// of its y; nothing is clipped.
#pragma once

#include <string>
#include <vector>

#include "drawing/report_device.h"

namespace vernmark {

class TextPage : public ReportDevice {
 public:
  // The page's first character is at x = origin.
  explicit TextPage(int origin) : origin_(origin) {}

  // charWidth, capsWidth and lineHeight all 1.
  bool GetLineMetrics(LineMetrics& metrics) override;
  int TextWidth(const std::string& text) override;
  // A centred text starts at x - width / 2; a text that would start left
  // of the page starts at its edge. A later text covers an earlier one.
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override;
  bool EndPage() override { return true; }

  // The lines from y = 0 on, each without trailing blanks and ended by a
  // line feed, converted from Windows-1252 to UTF-8.
  std::string Utf8Text() const;

 private:
  int origin_;
  std::vector<std::string> lines_;
};

}  // namespace vernmark
