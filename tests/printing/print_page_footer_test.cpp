// The footer of a printed page: its text, its place, its shortening and
// the end of the page.
#include "drawing/print_page_footer.h"

#include <gtest/gtest.h>

#include "support/recording_device.h"

namespace vernmark::testing {
namespace {

TEST(PageFooterText, IsTheProductNameAloneOnlyOnAOnePageReport) {
  EXPECT_EQ(PageFooterText(1, false), "Vernmark");
  EXPECT_EQ(PageFooterText(1, true), "Vernmark - Page 1");
  EXPECT_EQ(PageFooterText(2, true), "Vernmark - Page 2");
  EXPECT_EQ(PageFooterText(12, false), "Vernmark - Page 12");
}

TEST(PrintPageFooter, CentresTheFooterInTheLastLineOfThePageAreaAndEndsThePage) {
  RecordingDevice device(10, 20);
  const DeviceRect area{30, 100, 770, 600};
  EXPECT_EQ(PrintPageFooter(device, area, 20, 2, true), 0);
  ASSERT_EQ(device.drawn().size(), 1u);
  const DrawnText& footer = device.drawn().front();
  EXPECT_EQ(footer.text, "Vernmark - Page 2");
  EXPECT_EQ(footer.x, 400);  // page area left + half its width
  EXPECT_EQ(footer.y, 580);
  EXPECT_EQ(footer.align, TextAlign::kCentre);
  EXPECT_EQ(footer.clip, area);
  EXPECT_EQ(device.pageEnds(), 1);
}

TEST(PrintPageFooter, ShortensATooWideFooterFromItsEndUntilItFits) {
  struct Case {
    int areaWidth;
    const char* footer;
  };
  // Every character is 10 wide; "Vernmark - Page 12" is 180.
  const Case cases[] = {
      {180, "Vernmark - Page 12"}, {179, "Vernmark - Page 1"}, {95, "Vernmark "}, {10, "V"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areaWidth);
    RecordingDevice device(10, 20);
    EXPECT_EQ(PrintPageFooter(device, {0, 0, c.areaWidth, 600}, 20, 12, false), 0);
    EXPECT_EQ(device.texts(), std::vector<std::string>{c.footer});
  }
}

TEST(PrintPageFooter, AFailedDrawingOrPageEndFails) {
  RecordingDevice device(10, 20);
  device.FailAtCall(1);
  EXPECT_EQ(PrintPageFooter(device, {0, 0, 800, 600}, 20, 1, false), 1);
  EXPECT_EQ(device.pageEnds(), 0);  // the page is not ended after a failed footer

  device.clear();
  device.FailAtCall(2);
  EXPECT_EQ(PrintPageFooter(device, {0, 0, 800, 600}, 20, 1, false), 1);
  EXPECT_EQ(device.texts(), std::vector<std::string>{"Vernmark"});
}

}  // namespace
}  // namespace vernmark::testing
