#include <gtest/gtest.h>

#include "live/entry_code_sheet.h"
#include "drawing/qr_modules.h"
#include "support/recording_device.h"

namespace vernmark::testing {
namespace {

// Five groups on two pages: headings on every page, each group's line
// beside its QR code, the footer with its page number on each page.
TEST(EntryCodeSheetTest, PrintsOneLinePerGroupWithItsCodeAddressAndQrCodePageByPage) {
  std::vector<EntryCodeLine> lines;
  for (int g = 1; g <= 5; ++g) {
    lines.push_back({"Group " + std::to_string(g), "CODE000" + std::to_string(g),
                     "http://10.0.0.2:8080/score#code=CODE000" + std::to_string(g)});
  }
  EntryCodeSheet sheet(lines);
  RecordingDevice device(8, 16);
  // Each group takes its QR code's 6 lines and one more: two groups fit
  // from y = 64 before the page is full at 352, three from the top of the
  // next page.
  const DeviceRect page{0, 0, 800, 400};
  sheet.LayOutOnPage(page, device.metrics());
  ASSERT_EQ(sheet.PaintHeadings(device, page, 32), 0);
  ASSERT_EQ(sheet.PrintLines(device, page, 64, 800), 0);
  EXPECT_EQ(device.pageEnds(), 2);
  EXPECT_EQ(device.textsOnPage(1),
            (std::vector<std::string>{"GROUP", "ENTRY CODE", "SCORING PAGE", "Group 1", "CODE0001",
                                      "http://10.0.0.2:8080/score#code=CODE0001", "Group 2",
                                      "CODE0002", "http://10.0.0.2:8080/score#code=CODE0002",
                                      "Vernmark - Page 1"}));
  EXPECT_EQ(device.textsOnPage(2).front(), "GROUP");
  EXPECT_EQ(device.textsOnPage(2)[3], "Group 3");
  EXPECT_EQ(device.textsOnPage(2).back(), "Vernmark - Page 2");
  // The code column starts after the longest group name and a gap.
  EXPECT_EQ(device.drawn()[4].x, device.drawn()[3].x + (7 + 4) * device.metrics().capsWidth);

  // The first group's QR code: every dark module of its address, filled
  // inside the square at the page's right beside the group's line.
  const QrModules code = QrModulesOf(lines[0].address);
  ASSERT_GT(code.width, 0);
  const int size = 6 * 16;
  const int module = size / (code.width + 2 * kQrQuietZone);
  const DeviceRect square{page.right - size - 1, 64, page.right - 1, 64 + size};
  long long filledArea = 0;
  for (const RecordingDevice::FilledRect& filled : device.filled()) {
    const DeviceRect& r = filled.rect;
    if (filled.page != 1 || r.top >= square.bottom) continue;
    EXPECT_GE(r.left, square.left);
    EXPECT_LE(r.right, square.right);
    EXPECT_GE(r.top, square.top);
    EXPECT_LE(r.bottom, square.bottom);
    filledArea += static_cast<long long>(r.width()) * r.height();
  }
  long long dark = 0;
  for (std::uint8_t m : code.dark) dark += m;
  EXPECT_EQ(filledArea, dark * module * module);

  // A failing drawing call stops the sheet.
  RecordingDevice failing(8, 16);
  failing.FailAtCall(2);
  EXPECT_EQ(sheet.PrintLines(failing, page, 64, 800), 1);
}

}  // namespace
}  // namespace vernmark::testing
