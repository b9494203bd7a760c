#include <gtest/gtest.h>

#include "live/entry_code_sheet.h"
#include "support/recording_device.h"

namespace vernmark::testing {
namespace {

// Five groups on pages with room for three: headings on every page, a
// blank line between groups, the footer with its page number on each page.
TEST(EntryCodeSheetTest, PrintsOneLinePerGroupWithItsCodeAndAddressPageByPage) {
  std::vector<EntryCodeLine> lines;
  for (int g = 1; g <= 5; ++g) {
    lines.push_back({"Group " + std::to_string(g), "CODE000" + std::to_string(g),
                     "http://10.0.0.2:8080/score#code=CODE000" + std::to_string(g)});
  }
  EntryCodeSheet sheet(lines);
  RecordingDevice device(8, 16);
  const DeviceRect page{0, 0, 800, 16 * 11};  // full past y = 128
  sheet.LayOutOnPage(page, device.metrics());
  ASSERT_EQ(sheet.PaintHeadings(device, page, 32), 0);
  ASSERT_EQ(sheet.PrintLines(device, page, 64, 800), 0);
  EXPECT_EQ(device.pageEnds(), 2);
  EXPECT_EQ(device.textsOnPage(1),
            (std::vector<std::string>{"GROUP", "ENTRY CODE", "SCORING PAGE", "Group 1", "CODE0001",
                                      "http://10.0.0.2:8080/score#code=CODE0001", "Group 2",
                                      "CODE0002", "http://10.0.0.2:8080/score#code=CODE0002",
                                      "Group 3", "CODE0003",
                                      "http://10.0.0.2:8080/score#code=CODE0003",
                                      "Vernmark - Page 1"}));
  EXPECT_EQ(device.textsOnPage(2).front(), "GROUP");
  EXPECT_EQ(device.textsOnPage(2)[3], "Group 4");
  EXPECT_EQ(device.textsOnPage(2).back(), "Vernmark - Page 2");
  // The code column starts after the longest group name and a gap.
  EXPECT_EQ(device.drawn()[4].x, device.drawn()[3].x + (7 + 4) * device.metrics().capsWidth);
  // A failing drawing call stops the sheet.
  RecordingDevice failing(8, 16);
  failing.FailAtCall(2);
  EXPECT_EQ(sheet.PrintLines(failing, page, 64, 800), 1);
}

}  // namespace
}  // namespace vernmark::testing
