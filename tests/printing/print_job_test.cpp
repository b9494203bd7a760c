// The print job: its steps in order, the page area and title, the pages of
// a report with headings, Cancel, and every failure of the printer.
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/print_cancel.h"
#include "printing_fakes.h"
#include "support/core_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {
namespace {

// charWidth 10 in a variable-pitch font: capsWidth 15; lineHeight 20. The
// page below gets margins on every side: area left 30, top 100, right 770,
// bottom 600.
constexpr PageSizes kNarrowStrips{800, 640, 850, 660};
// Strips wider than every minimum margin: the page area is the printable
// area, 800 x 1000.
constexpr PageSizes kWideStrips{800, 1000, 900, 1200};

class PrintJobTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    HeaderRecord(CurrentTournament().header).setTournamentName("Spring Open");
  }
  void Print(PrintableReport& report) { PrintReport(platform_, report); }
  // The job left nothing on the screen: the preview enabled, no cancel box.
  void ExpectCleanedUp() const {
    EXPECT_TRUE(platform_.previewEnabled);
    EXPECT_FALSE(platform_.cancelBoxShown);
    EXPECT_FALSE(PrintJob().cancelBoxOpen);
  }

  RecordingDevice device_{10, 20, true};
  FakeJobPlatform platform_{device_, kNarrowStrips};
};

TEST_F(PrintJobTest, AJobRunsItsStepsInOrderAndPrintsTitleHeadingsAndLinesInThePageArea) {
  PagedListReport report(2);
  Print(report);
  EXPECT_EQ(
      platform_.Steps(),
      (JobLog{"select", "repaint", "disable", "cancel box: Printing \"Spring Open\" ...",
              "start doc: Vernmark - Spring Open", "end doc", "enable", "destroy box", "enable"}));
  EXPECT_GT(platform_.pumps, 0);  // the cancel box could answer while it printed

  const DeviceRect area{30, 100, 770, 600};
  const std::vector<DrawnText>& drawn = device_.drawn();
  ASSERT_EQ(drawn.size(), 5u);
  // The title is centred on W / 2 from the page's left edge, W = 740.
  EXPECT_EQ(drawn[0].text, "Spring Open");
  EXPECT_EQ(drawn[0].x, 370);
  EXPECT_EQ(drawn[0].y, 100);
  EXPECT_EQ(drawn[0].align, TextAlign::kCentre);
  EXPECT_EQ(drawn[0].clip, area);
  EXPECT_EQ(drawn[1].text, "Heading");
  EXPECT_EQ(drawn[1].y, 140);
  EXPECT_EQ(drawn[2].text, "Line 1");
  EXPECT_EQ(drawn[2].x, 31);
  EXPECT_EQ(drawn[2].y, 180);
  EXPECT_EQ(drawn[3].y, 200);
  EXPECT_EQ(drawn[4].text, "Vernmark");
  EXPECT_EQ(drawn[4].y, 580);  // the last line of the page area
  EXPECT_EQ(device_.pageEnds(), 1);
}

// A report whose head under the title holds the given lines.
class HeadedListReport : public PagedListReport {
 public:
  explicit HeadedListReport(std::vector<std::string> head)
      : PagedListReport(1), head_(std::move(head)) {}
  std::vector<std::string> HeadLines() const override { return head_; }

 private:
  std::vector<std::string> head_;
};

// The head's lines are centred where the title is (W / 2 = 370 from the
// page's left edge), unless that would put part of a line outside the page
// area (30 to 770): a line as wide as the area then starts at its left edge.
TEST_F(PrintJobTest, AHeadLineAsWideAsThePageAreaLiesWithinIt) {
  HeadedListReport report({"Short head", std::string(74, 'x'), std::string(90, 'y')});
  Print(report);
  const std::vector<DrawnText>& drawn = device_.drawn();
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[1].text, "Short head");
  EXPECT_EQ(drawn[1].x, 370);
  EXPECT_EQ(drawn[2].text, std::string(74, 'x'));
  EXPECT_EQ(drawn[2].x, 400);  // 740 wide: from 30 to 770
  EXPECT_EQ(drawn[3].text, std::string(71, 'y') + "...");
  EXPECT_EQ(drawn[3].x, 400);
}

TEST_F(PrintJobTest, PageOneHoldsHMinusSevenLinesAndLaterPagesHMinusFive) {
  // H = 1000, L = 20: (1000 - 140) / 20 + 1 = 44 lines on page 1,
  // (1000 - 100) / 20 + 1 = 46 on every later page.
  FakeJobPlatform platform(device_, kWideStrips);
  struct Case {
    int lines;
    int pages;
    std::vector<std::string> footers;
  };
  const Case cases[] = {
      {0, 1, {"Vernmark"}},
      {44, 1, {"Vernmark"}},
      {45, 2, {"Vernmark - Page 1", "Vernmark - Page 2"}},
      {44 + 46, 2, {"Vernmark - Page 1", "Vernmark - Page 2"}},
      {44 + 46 + 1, 3, {"Vernmark - Page 1", "Vernmark - Page 2", "Vernmark - Page 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    device_.clear();
    PagedListReport report(c.lines);
    PrintReport(platform, report);
    EXPECT_EQ(device_.pageEnds(), c.pages);
    std::vector<std::string> footers;
    for (const DrawnText& d : device_.drawn())
      if (d.text.starts_with("Vernmark")) footers.push_back(d.text);
    EXPECT_EQ(footers, c.footers);
    // Every page starts with its headings; page 1 with the title before them.
    EXPECT_EQ(device_.textsOnPage(1).front(), "Spring Open");
    for (int page = 2; page <= c.pages; ++page) {
      const std::vector<std::string> texts = device_.textsOnPage(page);
      ASSERT_GE(texts.size(), 2u);
      EXPECT_EQ(texts[0], "Heading");
      EXPECT_EQ(texts[1], PagedListReport::LineText(page == 2 ? 45 : 91));
    }
  }
}

TEST_F(PrintJobTest, ALineStartingAPageIsPrintedTwoLinesBelowTheTopUnderTheHeadings) {
  FakeJobPlatform platform(device_, kWideStrips);
  PagedListReport report(45);
  PrintReport(platform, report);
  const std::vector<DrawnText>& drawn = device_.drawn();
  auto line45 = std::find_if(drawn.begin(), drawn.end(),
                             [](const DrawnText& d) { return d.text == "Line 45"; });
  ASSERT_NE(line45, drawn.end());
  EXPECT_EQ(line45->page, 2);
  EXPECT_EQ(line45->y, 40);
  EXPECT_EQ(std::prev(line45)->text, "Heading");
  EXPECT_EQ(std::prev(line45)->y, 0);
}

// The cancel box is heard once a page, at its end: a cancel while the first
// page is drawn fails that page's end, and nothing more is drawn.
TEST_F(PrintJobTest, CancelDuringTheFirstPageStopsAtItsEndAndLeavesNoOutput) {
  platform_.cancelAtPump = 1;
  PagedListReport report(100);  // several pages
  Print(report);
  EXPECT_EQ(
      platform_.Steps(),
      (JobLog{"select", "repaint", "disable", "cancel box: Printing \"Spring Open\" ...",
              "start doc: Vernmark - Spring Open", "enable", "destroy box", "enable", "abandon"}));
  ASSERT_FALSE(device_.drawn().empty());
  EXPECT_EQ(device_.drawn().back().page, 1);
  EXPECT_EQ(device_.pageEnds(), 0);
  EXPECT_EQ(platform_.pumps, 1);  // no event pass after the cancel
  EXPECT_TRUE(PrintJob().printCancelled);
  ExpectCleanedUp();
}

// One event pass a page: at each page's end, none for each text.
TEST_F(PrintJobTest, TheCancelBoxIsHeardAtEveryPageEnd) {
  PagedListReport report(100);
  Print(report);
  ASSERT_GT(device_.pageEnds(), 1);
  EXPECT_EQ(platform_.pumps, device_.pageEnds());
}

TEST_F(PrintJobTest, APrinterThatRefusesTheJobPrintsNothingAndLeavesThePreviewEnabled) {
  platform_.refuseStartDoc = true;
  PagedListReport report(3);
  Print(report);
  EXPECT_EQ(platform_.Steps(),
            (JobLog{"select", "repaint", "disable", "cancel box: Printing \"Spring Open\" ...",
                    "start doc: Vernmark - Spring Open", "enable", "destroy box", "enable"}));
  EXPECT_TRUE(device_.drawn().empty());
  ExpectCleanedUp();
}

// A job that fails on the printer's side is told once, with the printer's
// reason, after its output is thrown away and the preview is usable again;
// a cancelled job is not, whatever the printer says.
TEST_F(PrintJobTest, AFailureOnThePrintersSideIsToldAfterTheCleanUpAndACancelIsNot) {
  const std::string opening[] = {"select", "repaint", "disable",
                                 "cancel box: Printing \"Spring Open\" ...",
                                 "start doc: Vernmark - Spring Open"};
  const struct {
    const char* what;
    bool refuseStartDoc;
    int cancelAtPump;
    std::vector<std::string> rest;
  } cases[] = {
      {"the end of the job fails",
       false,
       0,
       {"end doc", "enable", "destroy box", "enable", "abandon",
        "failure: No space left on device"}},
      {"the job cannot start",
       true,
       0,
       {"enable", "destroy box", "enable", "failure: No space left on device"}},
      {"the job is cancelled", false, 1, {"enable", "destroy box", "enable", "abandon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintJob() = PrintJobState{};
    FakeJobPlatform platform(device_, kNarrowStrips);
    platform.printerFailure = "No space left on device";
    platform.refuseStartDoc = c.refuseStartDoc;
    platform.cancelAtPump = c.cancelAtPump;
    PagedListReport report(3);
    PrintReport(platform, report);
    JobLog expected(std::begin(opening), std::end(opening));
    expected.insert(expected.end(), c.rest.begin(), c.rest.end());
    EXPECT_EQ(platform.Steps(), expected);
    EXPECT_TRUE(platform.previewEnabled);
    EXPECT_FALSE(platform.cancelBoxShown);
  }
}

TEST_F(PrintJobTest, NoPrinterPrintsNothingAndTouchesNoWindow) {
  PagedListReport report(3);
  platform_.noPrinter = true;
  Print(report);
  EXPECT_EQ(platform_.Steps(), (JobLog{"select"}));
}

TEST_F(PrintJobTest, MetricsThatCannotBeReadOrPlaceNothingPrintNothing) {
  struct Case {
    const char* what;
    int charWidth;
    int lineHeight;
    bool unreadable;
  };
  const Case cases[] = {
      {"unreadable", 10, 20, true}, {"no line height", 10, 0, false}, {"no width", 0, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDevice device(c.charWidth, c.lineHeight);
    if (c.unreadable) device.FailMetrics();
    FakeJobPlatform platform(device, kNarrowStrips);
    PagedListReport report(3);
    PrintReport(platform, report);
    EXPECT_EQ(platform.Steps(), (JobLog{"select", "repaint"}));
    EXPECT_TRUE(device.drawn().empty());
  }
}

TEST_F(PrintJobTest, AFailingTextOrPageEndAnywhereAbandonsTheJobAndCleansUp) {
  // Two pages: metrics, title, headings, 45 lines, footer, page end,
  // headings, line, footer, page end: 53 calls of the device.
  FakeJobPlatform platform(device_, kWideStrips);
  constexpr int kCalls = 53;
  for (int failing = 1; failing <= kCalls + 1; ++failing) {
    SCOPED_TRACE(failing);
    device_.clear();
    platform.log.clear();
    device_.FailAtCall(failing);
    PagedListReport report(45);
    PrintReport(platform, report);
    const JobLog steps = platform.Steps();
    const bool ended = std::find(steps.begin(), steps.end(), "end doc") != steps.end();
    const bool abandoned = std::find(steps.begin(), steps.end(), "abandon") != steps.end();
    EXPECT_EQ(ended, failing > kCalls);
    EXPECT_EQ(abandoned, failing > 1 && failing <= kCalls);  // call 1 reads the metrics
    EXPECT_TRUE(platform.previewEnabled);
    EXPECT_FALSE(platform.cancelBoxShown);
  }
}

TEST(CancelBoxText, NamesTheTournamentInAtMost99Characters) {
  EXPECT_EQ(CancelBoxText("Spring Open"), "Printing \"Spring Open\" ...");
  EXPECT_EQ(CancelBoxText(""), "Printing \"\" ...");
  const std::string text = CancelBoxText(std::string(100, 'x'));
  EXPECT_EQ(text.size(), 99u);
  EXPECT_EQ(text, "Printing \"" + std::string(89, 'x'));
}

}  // namespace
}  // namespace vernmark::testing
