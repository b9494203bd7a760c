#include <gtest/gtest.h>

#include "live/entry_code_sheet.h"
#include "drawing/qr_modules.h"
#include "support/recording_device.h"

namespace vernmark::testing {
namespace {

// Five groups on three pages: headings on every page, each group's line
// beside its QR code with its start and players under it, the footer with
// its page number on each page.
TEST(EntryCodeSheetTest, PrintsAPartPerGroupWithItsCodeAddressPlayersAndQrCodePageByPage) {
  std::vector<EntryCodeLine> lines;
  for (int g = 1; g <= 5; ++g) {
    EntryCodeLine line;
    line.group = "Group " + std::to_string(g);
    line.code = "CODE000" + std::to_string(g);
    line.address = "http://10.0.0.2:8080/score#code=" + line.code;
    lines.push_back(line);
  }
  lines[0].teeTime = "8:00";
  lines[0].startingHole = "1A";
  lines[0].players = {"Ames, Bo", "Lee, Ng"};
  // Seven players and the start take eight lines, more than the QR code.
  lines[2].startingHole = "10";
  lines[2].players = {"A, A", "B, B", "C, C", "D, D", "E, E", "F, F", "G, G"};
  EntryCodeSheet sheet(lines, "Spring Cup");
  RecordingDevice device(8, 16);
  // A group takes its QR code's 6 lines (or its own lines, when more) and
  // one more: two groups fit from y = 64 before the page is full at 352;
  // the third (8 lines) and fourth from the top of the next page, and the
  // fifth on a third page.
  const DeviceRect page{0, 0, 800, 400};
  sheet.LayOutOnPage(page, device.metrics());
  ASSERT_EQ(sheet.PaintHeadings(device, page, 32), 0);
  ASSERT_EQ(sheet.PrintLines(device, page, 64, 800), 0);
  EXPECT_EQ(device.pageEnds(), 3);
  EXPECT_EQ(device.textsOnPage(1),
            (std::vector<std::string>{"GROUP", "ENTRY CODE", "SCORING PAGE", "Group 1", "CODE0001",
                                      "http://10.0.0.2:8080/score#code=CODE0001",
                                      "Tee-off time: 8:00   Starting hole: 1A", "Ames, Bo",
                                      "Lee, Ng", "Group 2", "CODE0002",
                                      "http://10.0.0.2:8080/score#code=CODE0002",
                                      "Vernmark - Page 1"}));
  EXPECT_EQ(device.textsOnPage(2).front(), "GROUP");
  EXPECT_EQ(device.textsOnPage(2)[3], "Group 3");
  EXPECT_EQ(device.textsOnPage(2)[6], "Starting hole: 10");
  EXPECT_EQ(device.textsOnPage(2)[14], "Group 4");
  EXPECT_EQ(device.textsOnPage(2).back(), "Vernmark - Page 2");
  EXPECT_EQ(device.textsOnPage(3)[3], "Group 5");
  // The code column starts after the longest group name and a gap; the
  // start stands under the name, the players a little in.
  const auto& drawn = device.drawn();
  EXPECT_EQ(drawn[4].x, drawn[3].x + (7 + 4) * device.metrics().capsWidth);
  EXPECT_EQ(drawn[6].x, drawn[3].x);
  EXPECT_EQ(drawn[6].y, drawn[3].y + 16);
  EXPECT_EQ(drawn[7].x, drawn[3].x + 2 * device.metrics().charWidth);
  EXPECT_EQ(drawn[8].y, drawn[3].y + 48);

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

TEST(EntryCodeSheetTest, StartTextNamesWhatTheGroupHas) {
  EXPECT_EQ(GroupStartText("8:10", "1B"), "Tee-off time: 8:10   Starting hole: 1B");
  EXPECT_EQ(GroupStartText("8:10", ""), "Tee-off time: 8:10");
  EXPECT_EQ(GroupStartText("", "Hole 16A"), "Starting hole: Hole 16A");
  EXPECT_EQ(GroupStartText("", ""), "");
}

}  // namespace
}  // namespace vernmark::testing
