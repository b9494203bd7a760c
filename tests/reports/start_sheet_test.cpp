// The start sheet: the groups in start order with their players and
// handicaps, the head's course line, the warning about players in no
// group, its columns in the preview, and on paper no group split over two
// pages.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/start_sheet_report.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

class StartSheetTest : public PreviewTest<StartSheetReport> {
 protected:
  // Each line as "tee|hole|group|player|handicap", a group's texts only on
  // its first line; "--" for a blank line, "^text" for the head.
  Lines Built() {
    Lines lines;
    for (const StartSheetLine& line : LinesOf<StartSheetLine>(report_.state().workFile)) {
      if (line.lineType() == StartSheetLine::kBlankLine) {
        lines.push_back("--");
      } else if (line.lineType() == StartSheetLine::kCentredLine) {
        lines.push_back("^" + line.field(kSheetPlayer));
      } else {
        std::string text;
        for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
          if (f > 0) text += "|";
          if (f >= kSheetPlayer || line.firstOfGroup()) text += line.field(f);
        }
        lines.push_back(text);
      }
    }
    return lines;
  }
};

TEST_F(StartSheetTest, TheGroupsGoInStartOrderWithTheirPlayersAndHandicaps) {
  HeaderRecord(CurrentTournament().header).setCourseName("Old Links");
  // Groups in name order, as the editors keep them, but starting otherwise:
  // a shotgun's "4A", "4B" and "5", one later time, one group empty.
  AddGroup(1, "Hole 04A", "4A", "8:00");
  AddGroup(2, "Hole 04B", "4B", "8:00");
  AddGroup(3, "Hole 05", "5", "8:00");
  AddGroup(4, "Late", "1", "9:30");
  AddGroup(5, "Nobody", "1", "9:40");
  AddPlayer({.last = "Adams", .handicap = 12, .groupId = 4});
  AddPlayer({.last = "Baker", .handicap = 0, .groupId = 2});
  AddPlayer({.last = "Cole", .handicap = 7, .groupId = 1});
  AddPlayer({.last = "Dunn", .handicap = 20, .groupId = 2});
  AddPlayer({.last = "Eddy", .handicap = 3});  // in no group
  AddPlayer({.last = "Ford", .handicap = 5, .groupId = 3});
  host_.Expect("Print Start Sheet",
               "WARNING: 1 players in this tournament have not been assigned to a group and "
               "therefore do not appear on this report.");
  OpenAndBuild();
  // The head as the printed results have it: the course, the method and
  // its allowance.
  EXPECT_EQ(Built(), (Lines{"^Old Links - Handicap - allowance 100%", "--", "8:00|4A|Hole 04A|Cole|7", "--",
                            "8:00|4B|Hole 04B|Baker|", "|||Dunn|20", "--", "8:00|5|Hole 05|Ford|5",
                            "--", "9:30|1|Late|Adams|12", "--", "9:40|1|Nobody||"}));
}

TEST_F(StartSheetTest, ThePreviewShowsTheColumnsAndEachGroupsStartOnce) {
  AddGroup(1, "08:00", "1", "08:00");
  AddPlayer({.last = "Adams", .first = "Al", .handicap = 9, .groupId = 1});
  AddPlayer({.last = "Baker", .first = "Bo", .handicap = 11, .groupId = 1});
  OpenAndBuild();
  PaintAll();
  EXPECT_EQ(HeadingTexts(), (Lines{"TEE TIME", "HOLE", "GROUP", "PLAYER", "HANDICAP"}));
  EXPECT_EQ(LineTexts(), (Lines{"Handicap - allowance 100%", "08:00", "1", "08:00", "Adams, Al",
                                "9", "Baker, Bo", "11"}));
  // TEE TIME at the area's left + 1, each column its widest text and four
  // characters after the one before: "TEE TIME" is 8, "HOLE" 4.
  const int left = report_.state().bodyArea.left + 1;
  const std::vector<DrawnText>& drawn = device_.drawn();
  const auto teeTime = std::find_if(drawn.begin(), drawn.end(),
                                    [](const DrawnText& text) { return text.text == "08:00"; });
  ASSERT_NE(teeTime, drawn.end());
  EXPECT_EQ(teeTime[0].x, left);
  EXPECT_EQ(teeTime[1].x, left + (8 + 4) * 8);
  EXPECT_EQ(teeTime[2].x, left + (8 + 4 + 4 + 4) * 8);
}

TEST_F(StartSheetTest, OnPaperAGroupThatWouldRunPastThePageStartsTheNext) {
  // A page of 208 units in lines of 16: lines from 64 to the page-full
  // mark at 160 on page 1, from 32 on later pages.
  constexpr DeviceRect kPage{0, 0, 600, 208};
  AddGroup(1, "A", "1", "08:00");
  AddGroup(2, "B", "1", "08:10");
  for (const char* name : {"A1", "A2", "A3"}) AddPlayer({.last = name, .groupId = 1});
  for (const char* name : {"B1", "B2", "B3"}) AddPlayer({.last = name, .groupId = 2});
  OpenAndBuild();
  PrintableReport& printable = report_;
  const int width = printable.LayOutOnPage(kPage, device_.metrics());
  device_.clear();
  ASSERT_EQ(printable.PaintHeadings(device_, kPage, 32), 0);
  ASSERT_EQ(printable.PrintLines(device_, kPage, 64, width), 0);
  // The head, a blank line, A's three lines and a blank fit page 1; B's
  // first line would too (at 160), but its others would run past the mark,
  // so B starts page 2 under the headings.
  EXPECT_EQ(device_.textsOnPage(1),
            (Lines{"TEE TIME", "HOLE", "GROUP", "PLAYER", "HANDICAP", "Handicap - allowance 100%",
                   "08:00", "1", "A", "A1", "A2", "A3", "Vernmark - Page 1"}));
  EXPECT_EQ(device_.textsOnPage(2),
            (Lines{"TEE TIME", "HOLE", "GROUP", "PLAYER", "HANDICAP", "08:10", "1", "B", "B1", "B2",
                   "B3", "Vernmark - Page 2"}));
  for (const DrawnText& text : device_.drawn()) {
    if (text.text == "B1") {
      EXPECT_EQ(text.y, 32);
    }
  }
}

}  // namespace
}  // namespace vernmark::testing
