// Every column of a line within the room it has: the rule that narrows the
// columns that give way (the player's name first, then the other texts,
// never the figures), the scores report on a page and in a preview too
// narrow for its longest names, and the head of the printed results.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/printable_report.h"
#include "drawing/text_fit.h"
#include "report_fixture.h"
#include "reports/column_layout.h"
#include "reports/results_head.h"
#include "reports/score_report.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Texts = std::vector<std::string>;

TEST(PlaceColumns, NarrowsTheColumnsThatGiveWayInTheirOrderAndNeverTheOthers) {
  // A name of 200 (keeps 96, never below 48), two texts of 100 and 60
  // (never below 40), a figure of 50; gaps of 10.
  const std::vector<ColumnSizing> sizings{{200, 48, 96, kGivesWayFirst},
                                          {100, 40, 0, kGivesWayNext},
                                          {60, 40, 0, kGivesWayNext},
                                          {50, 50, 0, kKeepsItsWidth}};
  struct Case {
    const char* name;
    int room;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"no limit", 0, {200, 100, 60, 50}},
      {"room for all", 440, {200, 100, 60, 50}},
      {"the name gives the excess", 400, {160, 100, 60, 50}},
      {"the name down to what it keeps", 336, {96, 100, 60, 50}},
      // Then the widest text first, down to the other's width, then both.
      {"the wider text gives", 296, {96, 60, 60, 50}},
      {"both texts give alike", 276, {96, 50, 50, 50}},
      {"the texts down to their minimum", 256, {96, 40, 40, 50}},
      {"then the name towards its minimum", 218, {58, 40, 40, 50}},
      {"then the name down to its minimum", 208, {48, 40, 40, 50}},
      // What cannot give stays: the columns end past the room.
      {"too narrow for the minimums", 100, {48, 40, 40, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColumnPlacement placement = PlaceColumns(sizings, 5, 10, c.room);
    std::vector<int> widths;
    int x = 5;
    for (std::size_t k = 0; k < placement.columns.size(); ++k) {
      const PlacedColumn& column = placement.columns[k];
      widths.push_back(column.width);
      EXPECT_EQ(column.x, x);
      EXPECT_EQ(column.shortened, column.width < sizings[k].width);
      x += column.width + 10;
    }
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(placement.end, x - 10);
    if (c.room >= 208) EXPECT_LE(placement.end - 5, c.room);
  }
}

TEST(TextToFit, ShortensToTheWidthWithThreeDotsAfterWholeCharacters) {
  RecordingDevice device(8, 16);  // every character 8 wide
  struct Case {
    const char* text;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"Featherstonehaugh", 136, "Featherstonehaugh"},  // fits exactly
      {"Featherstonehaugh", 135, "Featherstoneh..."},
      {"Ames, Bo", 56, "Ames..."},  // the comma and blank before the dots go
      {"Ames, Bo", 40, "Am..."},
      {"Ames, Bo", 20, "..."},  // not a character beside the dots
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    EXPECT_EQ(TextToFit(device, c.text, c.width), c.shown);
  }
}

// A Stableford day with countback, as the organiser prints it: Cole and
// Dunn share 36 points and Cole wins on the last 9; the third player's
// name is as long as the case needs.
class FittedScores : public PreviewTest<ScoreReport> {
 protected:
  void AddDay(const std::string& first, const std::string& last) {
    NewTournament("Saturday Stableford", kStableford);
    const HeaderRecord header(CurrentTournament().header);
    HoleArray fours{};
    fours.fill(4);
    header.setPar(fours);
    header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    TournamentRecord stored = CurrentTournament().header;
    ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
    AddGroup(1, "Blue Course Tees");
    AddFlight(1, "Championship");
    HoleArray lateBirdie = fours;
    lateBirdie[0] = 5;
    lateBirdie[9] = 3;
    HoleArray fives{};
    fives.fill(5);
    AddPlayer({.last = "Cole", .first = "Di", .scores = lateBirdie, .groupId = 1, .flightId = 1});
    AddPlayer({.last = "Dunn", .first = "Ed", .scores = fours, .groupId = 1, .flightId = 1});
    AddPlayer({.last = last, .first = first, .scores = fives, .groupId = 1, .flightId = 1});
    StoreMisc(kScoreReportOptionsRecord,
              ScoreReportOptionsRecord({kSortByNetScore, kThenByNetScore, true}));
    longName_ = last + ", " + first;
  }
  // The report built, laid out on the page area and printed on the device.
  void PrintOn(const DeviceRect& page) {
    preview_.Open();
    preview_.Build();
    device_.clear();
    PrintableReport& printable = report_;
    const int width = printable.LayOutOnPage(page, device_.metrics());
    ASSERT_EQ(printable.PaintHeadings(device_, page, 32), 0);
    ASSERT_EQ(printable.PrintLines(device_, page, 64, width), 0);
  }
  // Every text drawn in the area, none past its right edge, none over
  // another; the footer left out.
  void ExpectEveryTextWithin(const DeviceRect& area) {
    std::vector<const DrawnText*> shown;
    for (const DrawnText& d : device_.drawn()) {
      if (d.text.starts_with("Vernmark")) continue;
      const int right = d.x + device_.TextWidth(d.text);
      EXPECT_LE(right, area.right) << d.text;
      for (const DrawnText* other : shown) {
        if (other->y != d.y || other->page != d.page) continue;
        const int otherRight = other->x + device_.TextWidth(other->text);
        EXPECT_TRUE(right <= other->x || otherRight <= d.x) << d.text << " | " << other->text;
      }
      shown.push_back(&d);
    }
  }
  // The texts of the line that shows the player's points.
  Texts LineOf(const std::string& points) const {
    Texts line;
    int y = -1;
    for (const DrawnText& d : device_.drawn()) {
      if (d.text == points && y < 0) y = d.y;
    }
    for (const DrawnText& d : device_.drawn())
      if (d.y == y) line.push_back(d.text);
    return line;
  }

  std::string longName_;
};

// Every character is 8 wide. The line's other columns and their gaps take
// 760: a page area of 1100 from x 1 has room for a name of 339.
TEST_F(FittedScores, OnAPageTheNameGivesWayAndNeverAResultColumn) {
  struct Case {
    const char* first;
    const char* last;
    bool whole;
  };
  const Case cases[] = {
      {"Anna-Lena", "Whitworth", true},                                   // 20 characters
      {"Max-Alexander", "Featherstone-Cholmond", true},                   // 36
      {"Maximilian-Alexander", "Featherstonehaugh-Cholmondeley", false},  // 52
  };
  const DeviceRect page{0, 0, 1100, 400};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    AddDay(c.first, c.last);
    PrintOn(page);
    ExpectEveryTextWithin(page);
    EXPECT_EQ(device_.textsOnPage(1).front(), "RANK");
    EXPECT_EQ(device_.textsOnPage(1)[8], "COUNTBACK");
    EXPECT_EQ(LineOf("36"), (Texts{"1", "Cole, Di", "Blue Course Tees", "Championship", "72", "0",
                                   "36", "last 9"}));
    const Texts third = LineOf("18");
    ASSERT_EQ(third.size(), 7u);
    EXPECT_EQ(third[1] == longName_, c.whole) << third[1];
    if (!c.whole) {
      // The beginning that fits, and the dots.
      EXPECT_TRUE(third[1].ends_with("...")) << third[1];
      EXPECT_EQ(longName_.rfind(third[1].substr(0, third[1].size() - 3), 0), 0u) << third[1];
      EXPECT_EQ(device_.TextWidth(third[1]), 336);  // 42 characters in 339
    }
    EXPECT_EQ((Texts{third.begin() + 2, third.end()}),
              (Texts{"Blue Course Tees", "Championship", "90", "0", "18"}));
    preview_.Close();
  }
}

TEST_F(FittedScores, OnANarrowerPageTheGroupAndFlightGiveWayOnceTheNameKeepsTwelveCharacters) {
  AddDay("Maximilian-Alexander", "Featherstonehaugh-Cholmondeley");
  // Room for 799: the name keeps 96 (12 characters), and GROUP (128) and
  // FLIGHT (96) give the other 57, the wider first, down to 83 each.
  const DeviceRect page{0, 0, 800, 400};
  PrintOn(page);
  ExpectEveryTextWithin(page);
  const Texts third = LineOf("18");
  ASSERT_EQ(third.size(), 7u);
  EXPECT_EQ(third[1], "Featherst...");  // 12 characters
  EXPECT_TRUE(third[2].ends_with("...")) << third[2];
  EXPECT_TRUE(third[3].ends_with("...")) << third[3];
  EXPECT_EQ((Texts{third.begin() + 4, third.end()}), (Texts{"90", "0", "18"}));
  EXPECT_EQ(LineOf("36").back(), "last 9");
}

TEST_F(FittedScores, APreviewNarrowerThanTheReportFitsItsColumnsToo) {
  AddDay("Maximilian-Alexander", "Featherstonehaugh-Cholmondeley");
  window_.frame = {8, 20, 968, 282};  // a line area of 952 from x 12
  OpenAndBuild();
  // The window opens to the full width; its line area keeps the columns
  // (one unit more than their span, as the first column lies one unit in).
  EXPECT_EQ(report_.state().fullReportWidth, 760 + 416 + 1);
  EXPECT_EQ(report_.state().hScrollMax, 1);
  PaintAll();
  ExpectEveryTextWithin(report_.state().bodyArea);
  const Texts third = LineOf("18");
  ASSERT_EQ(third.size(), 7u);
  EXPECT_TRUE(third[1].ends_with("...")) << third[1];
  EXPECT_EQ(third[2], "Blue Course Tees");
}

TEST(ResultsHead, NamesTheCourseTheDateTheMethodAndTheAllowance) {
  struct Case {
    const char* course;
    std::uint32_t date;
    std::uint16_t method;
    std::uint16_t allowance;
    const char* head;
  };
  const Case cases[] = {
      {"Vernmark Links", 20250614, kStableford, 95,
       "Vernmark Links - Saturday 14 June 2025 - Stableford - allowance 95%"},
      {"Vernmark Links", 0, kHandicap, 0, "Vernmark Links - Handicap - allowance 100%"},
      {"", 0, kParBogey, 90, "Par/Bogey - allowance 90%"},
      {"Old Course", 0, kNoMethod, 95, "Old Course"},  // no method chosen: none named
      // Methods whose handicaps are not Playing Handicaps take no allowance.
      {"", 20240229, kScratch, 95, "Thursday 29 February 2024 - Scratch"},
      {"Old Course", 20251231, kPeoriaRules, 90,
       "Old Course - Wednesday 31 December 2025 - Peoria Rules"},
      {"", 0, kCallawayRules, 95, "Callaway Rules"},
      // A number that is no date is left out.
      {"Old Course", 20250230, kScratch, 0, "Old Course - Scratch"},
      {"Old Course", 99999999, kScratch, 0, "Old Course - Scratch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    TournamentRecord record;
    const HeaderRecord header(record);
    header.setCourseName(c.course);
    header.setScoringMethod(c.method);
    header.setAllowance(c.allowance);
    WriteLong(record.data() + HeaderRecord::kPlayDateOffset, c.date);
    EXPECT_EQ(ConstHeaderRecord(record).playDate(), c.date);
    EXPECT_EQ(ResultsHeadText(ConstHeaderRecord(record)), c.head);
  }
  // Par/Bogey by its name, with its allowance; a nine after the date.
  TournamentRecord record;
  const HeaderRecord header(record);
  header.setScoringMethod(kParBogey);
  header.setAllowance(95);
  header.setPlayDate(20250617);
  header.setHolesPlayed(kPlayedBackNine);
  EXPECT_EQ(ResultsHeadText(ConstHeaderRecord(record)),
            "Tuesday 17 June 2025 - Back nine - Par/Bogey - allowance 95%");
}

}  // namespace
}  // namespace vernmark::testing
