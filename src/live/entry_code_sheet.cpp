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
// A group's QR code is this many line heights square, at the page's right.
constexpr int kQrLines = 6;

}  // namespace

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
  // A row holds the group's line beside its QR code, then a line's room to
  // cut the sheet.
  const int rowHeight = qrSize + lineHeight;
  const int pageFull = pageArea.bottom - 3 * lineHeight;
  unsigned page = 1;
  int y = pageArea.top + yStart;
  for (const EntryCodeLine& line : lines_) {
    if (y + qrSize > pageFull) {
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
    if (!line.address.empty() &&
        !DrawQrCode(device, line.address, pageArea.right - qrSize - 1, y, qrSize, pageArea)) {
      return 1;
    }
    y += rowHeight;
  }
  return PrintPageFooter(device, pageArea, lineHeight, page, false);
}

}  // namespace vernmark
