// The footer of a printed page, and the end of that page.
#pragma once

#include "drawing/report_device.h"

namespace vernmark {

// The product name that every footer carries.
inline constexpr const char* kProductName = "Vernmark";

// The footer text: "Vernmark - Page 3", or "Vernmark" alone on a one-page
// report (page 1 with no more pages).
std::string PageFooterText(unsigned pageNumber, bool morePages);

// Draws the footer centred in the last line of the page area, shortened from
// its end until it fits the area's width, and ends the page. 0, or 1 when
// drawing or ending the page failed.
int PrintPageFooter(ReportDevice& device, const DeviceRect& pageArea, int lineHeight,
                    unsigned pageNumber, bool morePages);

}  // namespace vernmark
