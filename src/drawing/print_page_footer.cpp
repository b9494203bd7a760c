/*
 * Chooses, trims and draws the footer line, then ends the page in the same call.
 */
#include "drawing/print_page_footer.h"

#include <string>

namespace vernmark {

std::string PageFooterText(unsigned pageNumber, bool morePages) {
  if (pageNumber == 1 && !morePages) return kProductName;
  return std::string(kProductName) + " - Page " + std::to_string(pageNumber);
}

int PrintPageFooter(ReportDevice& device, const DeviceRect& pageArea, int lineHeight,
                    unsigned pageNumber, bool morePages) {
  std::string text = PageFooterText(pageNumber, morePages);
  while (!text.empty() && device.TextWidth(text) > pageArea.width()) text.pop_back();
  const int x = pageArea.left + pageArea.width() / 2;
  const int y = pageArea.bottom - lineHeight;
  // A text trimmed to nothing is not drawn but the page still ends; a failed drawing returns
  // before EndPage is called.
  if (!text.empty() && !device.DrawText(text, x, y, TextAlign::kCentre, pageArea)) return 1;
  return device.EndPage() ? 0 : 1;
}

}  // namespace vernmark
