// Columns as wide as their widest text as the device measures it: on a
// device whose capitals are twice as wide as the average character, a name
// of 102 capitals still ends before the next column, in the preview and on
// the page, for the tournament scores and the player list. The widths in
// characters remain the minimum.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "drawing/printable_report.h"
#include "report_fixture.h"
#include "reports/player_list_report.h"
#include "reports/score_report.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// A proportional font in miniature: a capital is two character widths, any
// other character one.
class ProportionalDevice : public RecordingDevice {
 public:
  int TextWidth(const std::string& text) override {
    int width = 0;
    for (const char c : text) {
      width += (std::isupper(static_cast<unsigned char>(c)) ? 2 : 1) * metrics().charWidth;
    }
    return width;
  }
};

// The preview window measures its texts in the device's font.
class MeasuringWindow : public FakePreviewWindow {
 public:
  explicit MeasuringWindow(ProportionalDevice& device)
      : FakePreviewWindow(device), device_(device) {}
  int TextWidth(const std::string& text) override { return device_.TextWidth(text); }

 private:
  ProportionalDevice& device_;
};

// Every pair of texts drawn on one line of one page that share a pixel,
// each as "text | text".
std::vector<std::string> Overlaps(ProportionalDevice& device) {
  struct Span {
    const DrawnText* drawn;
    int left;
    int right;
  };
  std::vector<Span> spans;
  for (const DrawnText& d : device.drawn()) {
    const int width = device.TextWidth(d.text);
    const int left = d.align == TextAlign::kCentre ? d.x - width / 2 : d.x;
    spans.push_back({&d, left, left + width});
  }
  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    for (std::size_t k = i + 1; k < spans.size(); ++k) {
      const Span& a = spans[i];
      const Span& b = spans[k];
      if (a.drawn->page != b.drawn->page || a.drawn->y != b.drawn->y) continue;
      if (a.left < b.right && b.left < a.right)
        overlaps.push_back(a.drawn->text + " | " + b.drawn->text);
    }
  }
  return overlaps;
}

const std::string kLongLast(50, 'W');
const std::string kLongFirst(50, 'M');
const std::string kLongName = kLongLast + ", " + kLongFirst;  // 102 characters

class MeasuredColumns : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "GREEN TEES", "10", "08:30", "CART");
    AddFlight(1, "CHAMPIONSHIP", "SCRATCH");
    AddPlayer({.last = kLongLast,
               .first = kLongFirst,
               .gender = kFemale,
               .scores = GrossOf(99),
               .handicap = 12,
               .groupId = 1,
               .flightId = 1});
    AddPlayer({.last = "Ames", .first = "Bo", .scores = GrossOf(80), .groupId = 1, .flightId = 1});
    // Room for the whole long name, in the preview and on the page.
    measuring_.frame = {8, 20, 4008, 282};
  }

  // Builds the report's preview and paints it whole, then prints it on the
  // same device; the texts of each are checked for overlaps.
  template <typename Report>
  void PreviewAndPrint(Report& report) {
    ReportPreview preview(report, measuring_);
    preview.Open();
    preview.Build();
    proportional_.clear();
    preview.Paint(proportional_, {0, 0, 4008, 400});
    const std::vector<std::string> shown = proportional_.texts();
    ASSERT_NE(std::count(shown.begin(), shown.end(), kLongName), 0);
    EXPECT_EQ(Overlaps(proportional_), std::vector<std::string>{}) << "in the preview";

    proportional_.clear();
    PrintableReport& printable = report;
    const DeviceRect page{0, 0, 4000, 400};
    const int width = printable.LayOutOnPage(page, proportional_.metrics());
    ASSERT_EQ(printable.PaintHeadings(proportional_, page, 32), 0);
    ASSERT_EQ(printable.PrintLines(proportional_, page, 64, width), 0);
    EXPECT_EQ(Overlaps(proportional_), std::vector<std::string>{}) << "on the page";
    preview.Close();
  }

  ProportionalDevice proportional_;
  MeasuringWindow measuring_{proportional_};
};

TEST_F(MeasuredColumns, ALongNameNeverRunsIntoTheNextColumnOfTheScores) {
  StoreMisc(kScoreReportOptionsRecord,
            ScoreReportOptionsRecord({kSortByNetScore, kThenByNetScore}));
  ScoreReport report(CurrentTournament().header);
  PreviewAndPrint(report);
  // The name column is the name as measured wide; M/F follows after the gap.
  const ScoreColumns& columns = report.columns();
  EXPECT_EQ(columns.genderX - columns.nameX, proportional_.TextWidth(kLongName) + 4 * 8);
}

TEST_F(MeasuredColumns, NoTextOfThePlayerListRunsIntoTheNextColumn) {
  for (const PlayerListOptions options : {PlayerListOptions{kListAlphabetically, true, true},
                                          PlayerListOptions{kListByGroup, true, true},
                                          PlayerListOptions{kListByFlight, false, false}}) {
    SCOPED_TRACE("order " + std::to_string(options.sortOrder));
    StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(options));
    PlayerListReport report(CurrentTournament().header);
    PreviewAndPrint(report);
  }
}

TEST_F(MeasuredColumns, TheWidthsInCharactersRemainTheMinimum) {
  // A line area from x 12 with no width: the columns at their full widths.
  const DeviceRect kFromX12{12, 0, 12, 0};
  const LineMetrics kMetrics{8, 12, 16};
  // A name narrower than its width in characters keeps the columns where
  // the characters put them.
  const ScoreReportWidths widths{20, 0, 0, false};
  ScoreTextWidths narrow;
  narrow.column[kScoreName] = 5;
  EXPECT_EQ(LayoutScoreColumns(kFromX12, kMetrics, widths, false, narrow),
            LayoutScoreColumns(kFromX12, kMetrics, widths, false));
  // A wider one moves every column after it.
  ScoreTextWidths wide;
  wide.column[kScoreName] = 20 * 8 + 40;
  const ScoreColumns moved = LayoutScoreColumns(kFromX12, kMetrics, widths, false, wide);
  const ScoreColumns plain = LayoutScoreColumns(kFromX12, kMetrics, widths, false);
  EXPECT_EQ(moved.nameX, plain.nameX);
  EXPECT_EQ(moved.genderX, plain.genderX + 40);
  EXPECT_EQ(moved.netX, plain.netX + 40);
}

}  // namespace
}  // namespace vernmark::testing
