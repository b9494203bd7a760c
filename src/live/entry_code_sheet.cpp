#include "live/entry_code_sheet.h"

#include <algorithm>

#include "drawing/print_page_footer.h"
#include "drawing/qr_modules.h"

namespace vernmark {
namespace {

constexpr const char* kGroupHeading = "GROUP";
constexpr const char* kCodeHeading = "ENTRY CODE";
constexpr const char* kAddressHeading = "SCORING PAGE";
constexpr int kGap = 4;  // characters between the columns
constexpr int kPlayerIndent = 2;  // characters a player's name stands in
// A group's QR code is this many line heights square, at the page's right.
constexpr int kQrLines = 6;

// The group's lines under its first: the start, then the players.
std::vector<std::string> LinesUnder(const EntryCodeLine& line) {
  std::vector<std::string> lines;
  const std::string start = GroupStartText(line.teeTime, line.startingHole);
  if (!start.empty()) lines.push_back(start);
  lines.insert(lines.end(), line.players.begin(), line.players.end());
  return lines;
}

}  // namespace

std::string GroupStartText(const std::string& teeTime, const std::string& startingHole) {
  std::string text;
  if (!teeTime.empty()) text = "Tee-off time: " + teeTime;
  if (!startingHole.empty()) text += (text.empty() ? "" : "   ") + ("Starting hole: " + startingHole);
  return text;
}

int EntryCodeSheet::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  metrics_ = metrics;
  std::size_t groupWidth = std::string(kGroupHeading).size();
  for (const EntryCodeLine& line : lines_) groupWidth = std::max(groupWidth, line.group.size());
  groupX_ = pageArea.left + 1;
  codeX_ = groupX_ + static_cast<int>(groupWidth + kGap) * metrics.capsWidth;
  addressX_ = codeX_ + static_cast<int>(std::string(kCodeHeading).size() + kGap) * metrics.capsWidth;
  return pageArea.width();
}

int EntryCodeSheet::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  const int y = area.top + yOffset;
  const bool drawn = device.DrawText(kGroupHeading, groupX_, y, TextAlign::kLeft, area) &&
                     device.DrawText(kCodeHeading, codeX_, y, TextAlign::kLeft, area) &&
                     device.DrawText(kAddressHeading, addressX_, y, TextAlign::kLeft, area);
  return drawn ? 0 : 1;
}

int EntryCodeSheet::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                               int /*reportWidth*/) {
  const int lineHeight = metrics_.lineHeight;
  const int qrSize = kQrLines * lineHeight;
  const int pageFull = pageArea.bottom - 3 * lineHeight;
  const int playerX = groupX_ + kPlayerIndent * metrics_.charWidth;
  unsigned page = 1;
  int y = pageArea.top + yStart;
  for (const EntryCodeLine& line : lines_) {
    const std::vector<std::string> under = LinesUnder(line);
    // A group's part holds its lines beside its QR code, then a line's
    // room to cut the sheet; it is never split between pages.
    const int height = std::max(qrSize, static_cast<int>(1 + under.size()) * lineHeight);
    if (y + height > pageFull && y > pageArea.top + 2 * lineHeight) {
      if (PrintPageFooter(device, pageArea, lineHeight, page, true) != 0) return 1;
      ++page;
      if (PaintHeadings(device, pageArea, 0) != 0) return 1;
      y = pageArea.top + 2 * lineHeight;
    }
    if (!device.DrawText(line.group, groupX_, y, TextAlign::kLeft, pageArea) ||
        !device.DrawText(line.code, codeX_, y, TextAlign::kLeft, pageArea) ||
        !device.DrawText(line.address, addressX_, y, TextAlign::kLeft, pageArea)) {
      return 1;
    }
    for (std::size_t i = 0; i < under.size(); ++i) {
      const int x = i == 0 && under.size() > line.players.size() ? groupX_ : playerX;
      if (!device.DrawText(under[i], x, y + static_cast<int>(i + 1) * lineHeight, TextAlign::kLeft,
                           pageArea)) {
        return 1;
      }
    }
    if (!line.address.empty() &&
        !DrawQrCode(device, line.address, pageArea.right - qrSize - 1, y, qrSize, pageArea)) {
      return 1;
    }
    y += height + lineHeight;
  }
  return PrintPageFooter(device, pageArea, lineHeight, page, false);
}

}  // namespace vernmark
