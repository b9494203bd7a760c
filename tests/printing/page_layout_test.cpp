// The page area inside the minimum margins.
#include "drawing/page_layout.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(PrintPageArea, GrowsTheMarginsInWholeStepsUntilTheMinimumsAreReached) {
  struct Case {
    const char* what;
    PageSizes sizes;
    DeviceRect area;
  };
  const LineMetrics metrics{10, 15, 20};  // charWidth, capsWidth, lineHeight
  const Case cases[] = {
      // t goes 10, 30, 50, 70, 90, 110 (top + 100), b 10, 30, 50 (bottom - 40);
      // s goes 50, 80, 110 (30 on each side).
      {"narrow strips", {800, 640, 850, 660}, {30, 100, 770, 600}},
      // t = b = 100 = 5 line heights, s = 90 = 6 capital widths: no margin.
      {"strips as wide as the minimums", {800, 640, 890, 840}, {0, 0, 800, 640}},
      // t = b = 99 and s = 89: one step at the top and on the sides.
      {"strips just too narrow", {800, 640, 889, 838}, {15, 20, 785, 640}},
      {"no strips", {800, 640, 800, 640}, {45, 100, 755, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PrintPageArea(c.sizes, metrics), c.area);
  }
}

}  // namespace
}  // namespace vernmark
