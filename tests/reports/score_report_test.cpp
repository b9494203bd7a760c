// The tournament scores report: its options dialog, its lines in every sort
// order with their blocks, ranks and left-out players, its columns and
// horizontal range, its headings and lines in the preview and on paper.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "fake_option_buttons.h"
#include "records/system_calls.h"
#include "report_fixture.h"
#include "reports/score_report.h"
#include "reports/score_report_options.h"
#include "reports/score_report_paint.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// "rank name [F] [g:group] [f:flight] gross/handicap/net", "--" for a
// separator, "# name" for a block's heading.
std::string Describe(const ScoreReportLine& line) {
  // Headings and separators return at once, so the fields of a player are read only from a
  // player's line.
  if (line.isBlockHeading()) return "# " + line.blockName();
  if (line.isSeparator()) return "--";
  // A line without a rank shows as a leading 0, which the expected lines below rely on: "0 Clark
  // 0/8/0" is a player listed but not ranked.
  std::string text = std::to_string(line.rank()) + " " + line.playerName();
  if (line.genderCode() == 2) text += " F";
  // Group and flight appear only when the line holds a name, so a player without a group gives "1
  // Clark f:Gold 78/2/76" with no "g:" part.
  if (!line.groupName().empty()) text += " g:" + line.groupName();
  if (!line.flightName().empty()) text += " f:" + line.flightName();
  return text + " " + std::to_string(line.gross()) + "/" + std::to_string(line.handicap()) + "/" +
         std::to_string(line.net());
}

// Makes a stored options record with its signature set. The values are not checked, so tests can
// pass orders out of range, such as 0 or 7. The options tests also compare its bytes with what the
// dialog stores, so anything the dialog writes into the record has to be set here too.
MiscRecord Orders(std::uint16_t primary, std::uint16_t secondary) {
  MiscRecord record;
  record.setSignature();
  record.setSortWord(primary);
  record.setSecondarySort(secondary);
  return record;
}

class ScoreReportTest : public ReportTest {
 protected:
  // Takes the orders the way the report does, from a misc record through ScoreBuildOrders, builds
  // into a work file and reads the lines back from it as text. The status is checked with EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  std::vector<std::string> Build(const MiscRecord& stored, ScoreReportWidths* widths = nullptr) {
    const FileHandle workFile = OpenWorkFile();
    ScoreReportWidths collected;
    EXPECT_EQ(
        BuildScoreReport(ScoreBuildOrders(stored), CurrentTournament().header, workFile, collected),
        kOk);
    if (widths) *widths = collected;
    std::vector<std::string> lines;
    for (const ScoreReportLine& line : LinesOf<ScoreReportLine>(workFile))
      lines.push_back(Describe(line));
    return lines;
  }
  void AddField(std::initializer_list<PlayerFields> players) {
    for (const PlayerFields& player : players) AddPlayer(player);
  }
};

using Lines = std::vector<std::string>;

// Ranks are dense: nets of 70, 72, 72 and 75 give 1, 2, 2 and 3. Clark and Frank both hold a net
// of 0 and go last, but Clark has no gross and gets rank 0, while Frank, whose 80 less 90 is held
// as 0 and not as -10, is still ranked 4.
TEST_F(ScoreReportTest, ByNetScoreRanksTiesAlikeAndPutsPlayersWithoutANetScoreLast) {
  AddField({{.last = "Adams", .scores = GrossOf(80), .handicap = 10},
            {.last = "Baker", .scores = GrossOf(77), .handicap = 5},
            {.last = "Clark", .handicap = 8},  // no scores: no rank
            {.last = "Davis", .scores = GrossOf(82), .handicap = 10},
            {.last = "Evans", .scores = GrossOf(85), .handicap = 10},
            {.last = "Frank", .scores = GrossOf(80), .handicap = 90}});  // handicap over gross
  ScoreReportWidths widths;
  // A misc file that never held the options sorts by net score.
  EXPECT_EQ(Build(MiscRecord{}, &widths),
            (Lines{"1 Adams 80/10/70", "2 Baker 77/5/72", "2 Davis 82/10/72", "3 Evans 85/10/75",
                   "0 Clark 0/8/0", "4 Frank 80/90/0"}));
  EXPECT_TRUE(widths.ranked);
  // Each last name here has five letters, and with no first names the widest name is 5. No group
  // is defined, so that width stays 0.
  EXPECT_EQ(widths.nameWidth, 5);
  EXPECT_EQ(widths.groupWidth, 0);
}

TEST_F(ScoreReportTest, EachSortOrderGivesItsBlocksAndRanks) {
  // The ids run 2, 3, 1 against the names Blue, Green, Red, so blocks put in order of id would
  // start with Red and fail the group case.
  AddGroup(2, "Blue");
  AddGroup(3, "Green");  // no players
  AddGroup(1, "Red");
  AddFlight(1, "Gold");
  AddFlight(2, "Silver");
  // Clark and Evans tie on 78 gross, Adams and Clark on 76 net, so both kinds of score meet a
  // shared rank. Davis has no scores and has rank 0 in every case. Baker and Evans have no flight
  // and are absent from the flight report.
  AddField({{.last = "Adams", .scores = GrossOf(80), .handicap = 4, .groupId = 1, .flightId = 2},
            {.last = "Baker", .gender = kFemale, .scores = GrossOf(75), .groupId = 2},
            {.last = "Clark", .scores = GrossOf(78), .handicap = 2, .flightId = 1},
            {.last = "Davis", .gender = kFemale, .groupId = 1, .flightId = 2},
            {.last = "Evans", .scores = GrossOf(78), .handicap = 9, .groupId = 2}});
  struct Case {
    const char* name;
    std::uint16_t primary;
    std::uint16_t secondary;
    Lines lines;
  };
  const Case cases[] = {
      // Each block under a heading with its name.
      {"gender, then gross",
       1,
       2,
       {"# Men", "1 Clark f:Gold 78/2/76", "1 Evans g:Blue 78/9/69",
        "2 Adams g:Red f:Silver 80/4/76", "--", "# Women", "1 Baker F g:Blue 75/0/75",
        "0 Davis F g:Red f:Silver 0/0/0"}},
      // Clark has no group; Green adds a separator of its own, and no
      // heading.
      {"group, then net",
       2,
       3,
       {"# Blue", "1 Evans g:Blue 78/9/69", "2 Baker F g:Blue 75/0/75", "--", "--", "# Red",
        "1 Adams g:Red f:Silver 80/4/76", "0 Davis F g:Red f:Silver 0/0/0"}},
      {"flight, then player name",
       3,
       1,
       {"# Gold", "0 Clark f:Gold 78/2/76", "--", "# Silver", "0 Adams g:Red f:Silver 80/4/76",
        "0 Davis F g:Red f:Silver 0/0/0"}},
      {"player name",
       4,
       3,  // the stored secondary order does not count
       {"0 Adams g:Red f:Silver 80/4/76", "0 Baker F g:Blue 75/0/75", "0 Clark f:Gold 78/2/76",
        "0 Davis F g:Red f:Silver 0/0/0", "0 Evans g:Blue 78/9/69"}},
      {"gross score",
       5,
       1,
       {"1 Baker F g:Blue 75/0/75", "2 Clark f:Gold 78/2/76", "2 Evans g:Blue 78/9/69",
        "3 Adams g:Red f:Silver 80/4/76", "0 Davis F g:Red f:Silver 0/0/0"}},
      // A primary order out of range stands for the default: net score.
      {"primary order 0",
       0,
       1,
       {"1 Evans g:Blue 78/9/69", "2 Baker F g:Blue 75/0/75", "3 Clark f:Gold 78/2/76",
        "3 Adams g:Red f:Silver 80/4/76", "0 Davis F g:Red f:Silver 0/0/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreReportWidths widths;
    EXPECT_EQ(Build(Orders(c.primary, c.secondary), &widths), c.lines);
    // The expected value is taken from the first player's line, the second line when a heading
    // comes first: "# Men" is skipped and "1 Clark" gives ranked, while "0 Adams" under a player
    // name order gives not ranked. This works only while a player with a score leads each ranked
    // case.
    const std::string firstPlayer = c.lines.front()[0] == '#' ? c.lines[1] : c.lines.front();
    EXPECT_EQ(widths.ranked, firstPlayer[0] != '0');
  }
}

// Blue has no players and comes first, so it adds neither a heading nor a separator. Green,
// standing between two filled groups in the test above, does add a separator.
TEST_F(ScoreReportTest, AFirstGroupWithoutPlayersLeavesNoBlankLineAtTheTop) {
  AddGroup(1, "Blue");
  AddGroup(2, "Red");
  AddPlayer({.last = "Adams", .scores = GrossOf(80), .groupId = 2});
  EXPECT_EQ(Build(Orders(2, 3)), (Lines{"# Red", "1 Adams g:Red 80/0/80"}));
}

// The scores compare as numbers. Compared as text, 10000 would come before 9999.
TEST_F(ScoreReportTest, AScoreOf9999OnTheFirstLineStillRanksFirst) {
  AddPlayer({.last = "Adams", .scores = GrossOf(9999)});
  AddPlayer({.last = "Baker", .scores = GrossOf(10000)});
  EXPECT_EQ(Build(Orders(5, 2)), (Lines{"1 Adams 9999/0/9999", "2 Baker 10000/0/10000"}));
}

// With the handicaps taken off, Adams at 60 would lead Baker at 74. Under Scratch the lines hold a
// handicap of 0 and a net equal to the gross, so Baker's 75 leads.
TEST_F(ScoreReportTest, UnderScratchANetSortGivesTheGrossOrder) {
  SetHeader("Spring Cup", kScratch);
  AddPlayer({.last = "Adams", .scores = GrossOf(80), .handicap = 20});
  AddPlayer({.last = "Baker", .scores = GrossOf(75), .handicap = 1});
  EXPECT_EQ(Build(Orders(6, 3)), (Lines{"1 Baker 75/0/75", "2 Adams 80/0/80"}));
}

// The minimums are the lengths of the headings PLAYER, GROUP and FLIGHT: 6, 5 and 6. A group or
// flight width of 0 means the column is not in use and must stay 0, whereas the name column is
// always raised. Widths already above the minimum are kept.
TEST(ScoreReportLayout, MinimumWidthsRaiseOnlyTheColumnsInUse) {
  struct Case {
    ScoreReportWidths before;
    ScoreReportWidths after;
  };
  const Case cases[] = {
      {{0, 0, 0, false}, {6, 0, 0, false}},
      {{3, 2, 3, true}, {6, 5, 6, true}},
      {{20, 8, 9, false}, {20, 8, 9, false}},
  };
  for (const Case& c : cases) {
    ScoreReportWidths widths = c.before;
    RaiseScoreMinimumWidths(widths);
    EXPECT_EQ(widths.nameWidth, c.after.nameWidth);
    EXPECT_EQ(widths.groupWidth, c.after.groupWidth);
    EXPECT_EQ(widths.flightWidth, c.after.flightWidth);
  }
}

// The preview's metrics, and a line area from x 12 with no width: the
// columns at their full widths from x 13.
const LineMetrics kMetrics{8, 12, 16};
const DeviceRect kFromX12{12, 0, 12, 0};

// rankX, nameX, genderX, groupX, flightX, grossX, handicapX, netX.
std::vector<int> Places(const ScoreColumns& c) {
  return {c.rankX, c.nameX, c.genderX, c.groupX, c.flightX, c.grossX, c.handicapX, c.netX};
}

// Each step is a column's characters plus four, times 8: RANK takes 64 from 13 to 77, PLAYER 112
// to 189, M/F 56 to 245, GROUP 72 to 317. An unused column repeats the x of the one before it, so
// flightX is 245 like groupX and not 317, where GROSS starts. Without ranks rankX is 0 and the
// names start at 13.
TEST(ScoreReportLayout, ColumnsFollowEachOtherFourCharactersApart) {
  // RANK 4, PLAYER 10, M/F 3, GROUP 5, no FLIGHT, GROSS 5, HANDICAP 8.
  EXPECT_EQ(Places(LayoutScoreColumns(kFromX12, kMetrics, {10, 5, 0, true}, false)),
            (std::vector<int>{13, 77, 189, 245, 245, 317, 389, 485}));
  // No ranks, no group, no flight, Scratch: the score follows M/F.
  EXPECT_EQ(Places(LayoutScoreColumns(kFromX12, kMetrics, {6, 0, 0, false}, true)),
            (std::vector<int>{0, 13, 93, 93, 93, 149, 149, 149}));
}

TEST(ScoreReportLayout, TheHorizontalRangeIsTheContentsExcessInCharactersPlusOne) {
  const LineMetrics metrics = kMetrics;
  const ScoreColumns columns = LayoutScoreColumns(kFromX12, kMetrics, {10, 5, 0, true}, false);
  // The content runs from 13 to NET + 3 capitals: 485 + 36, 508 wide.
  struct Case {
    int areaWidth;
    int expected;
  };
  // The excess is divided by 8 in whole numbers before one is added: an area of 300 lacks 208,
  // giving 26 + 1 = 27. An area of 515 has 7 to spare, which still divides to 0 and gives 1, so
  // the range drops to 0 only from 516, a whole character wider than the content.
  const Case cases[] = {{552, 0}, {516, 0}, {515, 1}, {508, 1}, {500, 2}, {300, 27}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreHorizontalScrollMax(columns, metrics, c.areaWidth, false), c.expected)
        << "area " << c.areaWidth;
  }
  // Under Scratch the content ends five capitals past SCORE.
  const ScoreColumns scratch = LayoutScoreColumns(kFromX12, kMetrics, {6, 0, 0, false}, true);
  EXPECT_EQ(ScoreContentWidth(scratch, metrics, true), 149 + 60 - 13);
}

TEST(ScoreReportHeadings, NameTheColumnsInUse) {
  RecordingDevice device;
  const DeviceRect area{12, 0, 564, 19};
  // All widths are in use here, so all eight headings are drawn. The -8 moves each heading one
  // character to the left, as a scrolled preview does, while the clip stays the area itself.
  ASSERT_EQ(PaintScoreHeadings(device, area,
                               LayoutScoreColumns(kFromX12, kMetrics, {10, 5, 6, true}, false), -8,
                               3, false),
            0);
  EXPECT_EQ(device.texts(), (std::vector<std::string>{"RANK", "PLAYER", "M/F", "GROUP", "FLIGHT",
                                                      "GROSS", "HANDICAP", "NET"}));
  EXPECT_EQ(device.drawn()[0].x, 13 - 8);
  EXPECT_EQ(device.drawn()[0].y, 3);
  EXPECT_EQ(device.drawn()[0].clip, area);

  device.clear();
  const ScoreColumns scratch = LayoutScoreColumns(kFromX12, kMetrics, {6, 0, 0, false}, true);
  ASSERT_EQ(PaintScoreHeadings(device, area, scratch, 0, 3, true), 0);
  EXPECT_EQ(device.texts(), (std::vector<std::string>{"PLAYER", "M/F", "SCORE"}));
  // SCORE follows M/F directly, after its three characters and the gap of four, which is the
  // grossX of this layout.
  EXPECT_EQ(device.drawn()[2].x, scratch.genderX + 7 * 8);

  // A drawing call that fails makes the whole painting return 1, where 0 stands for success.
  device.FailAtCall(2);
  EXPECT_EQ(PaintScoreHeadings(device, area, scratch, 0, 3, true), 1);
}

class ScorePreview : public PreviewTest<ScoreReport> {};

TEST_F(ScorePreview, DrawsEachLineInItsColumnsEachBlocksNameAboveItAndNothingForASeparator) {
  AddGroup(1, "Blue");
  AddPlayer({.last = "Adams", .scores = GrossOf(80), .handicap = 4});
  AddPlayer({.last = "Baker", .gender = kFemale, .scores = GrossOf(75), .groupId = 1});
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({1, 3}));
  // The options have to be stored before this call, because the build takes its sort orders from
  // the misc file.
  OpenAndBuild();
  EXPECT_EQ(window_.caption, "Tournament Scores");
  ASSERT_EQ(report_.state().lineCount, 5);  // Men, Adams, the separator, Women, Baker
  Paint();
  // Adams gives five texts only: a man has no text under M/F, and a player without a group has
  // none under GROUP. The separator counts among the five lines but gives no text.
  EXPECT_EQ(LineTexts(),
            (std::vector<std::string>{"Men", "1", "Adams", "80", "4", "76",  //
                                      "Women", "1", "Baker", "F", "Blue", "75", "0", "75"}));
  const ScoreColumns& columns = report_.columns();
  const std::vector<DrawnText>& drawn = device_.drawn();
  // The places are counted from the end, so they do not depend on how many texts were drawn
  // earlier: Baker's line is the last seven texts and the heading Women the eighth from the end.
  const DrawnText& women = drawn[drawn.size() - 8];
  EXPECT_EQ(women.text, "Women");
  EXPECT_EQ(women.x, columns.rankX);
  EXPECT_EQ(women.y, 25 + 3 * 16);  // below the separator's empty line
  const DrawnText& baker = drawn[drawn.size() - 6];
  EXPECT_EQ(baker.text, "Baker");
  EXPECT_EQ(baker.x, columns.nameX);
  EXPECT_EQ(baker.y, 25 + 4 * 16);
  EXPECT_EQ(drawn[drawn.size() - 7].x, columns.rankX);
  EXPECT_EQ(drawn[drawn.size() - 5].x, columns.genderX);
  EXPECT_EQ(drawn[drawn.size() - 4].x, columns.groupX);
  EXPECT_EQ(drawn.back().x, columns.netX);
  EXPECT_EQ(HeadingTexts(), (std::vector<std::string>{"RANK", "PLAYER", "M/F", "GROUP", "GROSS",
                                                      "HANDICAP", "NET"}));
}

TEST_F(ScorePreview, UnderParBogeyTheResultTakesTheNetColumnWithItsSign) {
  SetHeader("Spring Cup", kParBogey);
  // The header object writes through to the open tournament's header, so par and stroke indexes
  // must be set before the build works out the results.
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  // Stroke indexes equal to the hole numbers put a player's strokes on the first holes. Adams gets
  // one on holes 1 and 2, where his 4 counts as 3 against par 4, and halves the rest: +2. Baker's
  // 5 counts as 4 on fifteen holes and loses the last three: -3.
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  HoleArray fours{};
  fours.fill(4);
  HoleArray fives{};
  fives.fill(5);
  AddPlayer({.last = "Adams", .scores = fours, .handicap = 2});   // two holes won
  AddPlayer({.last = "Baker", .scores = fives, .handicap = 15});  // three lost
  OpenAndBuild();
  Paint();
  EXPECT_EQ(HeadingTexts(),
            (std::vector<std::string>{"RANK", "PLAYER", "M/F", "GROSS", "HANDICAP", "RESULT"}));
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1", "Adams", "72", "2", "+2",  //
                                                   "2", "Baker", "90", "15", "-3"}));
  EXPECT_EQ(device_.drawn().back().x, report_.columns().netX);
}

// Both numbers are above 32767, so reading them as signed 16-bit values would show them negative.
// The net, 40000 less 40001, is held as 0. Sorted by player name, the line has no rank text.
TEST_F(ScorePreview, ShowsTheNumbersUnsignedAsTheScoreEntryLineDoes) {
  AddPlayer({.last = "Adams", .scores = GrossOf(40000), .handicap = 40001});
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  OpenAndBuild();
  Paint();
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"Adams", "40000", "40001", "0"}));
}

// The print job's part, as the printing side calls it: the layout on the
// page area, the headings two lines down, the lines from four lines down.
class ScorePrinting : public ScorePreview {
 protected:
  // A page area of 12 lines holds 6 lines on page 1 (below the title and
  // headings) and 8 on later pages, under a page-full mark at 144.
  static constexpr DeviceRect kPage{0, 0, 600, 192};

  // Goes through the PrintableReport interface in the job's order: layout, headings, then the
  // lines with the width the layout returned. Clearing the device first drops the preview's texts,
  // so page ends and texts count for this printing alone. Returns 0 on success.
  int Print() {
    device_.clear();
    PrintableReport& printable = report_;
    const int width = printable.LayOutOnPage(kPage, device_.metrics());
    EXPECT_EQ(width, 600);
    EXPECT_TRUE(printable.HasHeadings());
    if (printable.PaintHeadings(device_, kPage, 32) != 0) return 1;
    return printable.PrintLines(device_, kPage, 64, width);
  }
  std::vector<std::string> TextsOnPage(int page) const { return device_.textsOnPage(page); }
};

TEST_F(ScorePrinting, AReportThatFitsPageOneHasTheProductNameAloneAsItsFooter) {
  // Six lines at 64, 80, 96, 112, 128 and 144 fill page 1 exactly: a line that starts on the mark
  // at 144 still belongs to the page.
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddPlayer({.last = name});
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  OpenAndBuild();
  ASSERT_EQ(Print(), 0);
  EXPECT_EQ(device_.pageEnds(), 1);
  EXPECT_EQ(device_.drawn().back().text, "Vernmark");
  EXPECT_EQ(device_.drawn().back().y, 192 - 16);
}

TEST_F(ScorePrinting, OneMoreLineGivesTwoNumberedPagesWithHeadingsOnTheSecond) {
  // The seventh line would start at 160, past the mark, and so opens page 2. There the lines begin
  // at 32, two lines higher than on page 1.
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) AddPlayer({.last = name});
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  OpenAndBuild();
  ASSERT_EQ(Print(), 0);
  EXPECT_EQ(device_.pageEnds(), 2);
  EXPECT_EQ(TextsOnPage(1).back(), "Vernmark - Page 1");
  const std::vector<std::string> page2 = TextsOnPage(2);
  // RANK is missing because an order by player name gives no ranks. G has no scores, and its
  // gross, handicap and net are printed as zeros, not left blank.
  EXPECT_EQ(page2, (std::vector<std::string>{"PLAYER", "M/F", "GROSS", "HANDICAP", "NET", "G", "0",
                                             "0", "0", "Vernmark - Page 2"}));
  const DrawnText* g = nullptr;
  for (const DrawnText& drawn : device_.drawn())
    if (drawn.text == "G") g = &drawn;
  ASSERT_TRUE(g);
  EXPECT_EQ(g->y, 32);
  EXPECT_EQ(device_.drawn().front().y, 32);  // page 1's headings
}

TEST_F(ScorePrinting, ASeparatorStartsNoPageAndABlocksNameGoesWithItsFirstPlayer) {
  struct Case {
    const char* name;
    int men;
  };
  const Case cases[] = {
      // Men at 64, A to E down to the mark at 144, the separator at 160
      // past it, Women at 176: the separator starts no page, Women does.
      {"a separator past the mark", 5},
      // Men at 64, A to C, the separator at 128, Women on the mark at 144
      // with W below it: Women goes with W to page 2.
      {"a heading on the mark", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new tournament the players of the first case would still be in the field for the
    // second.
    NewTournament();
    for (int i = 0; i < c.men; ++i) AddPlayer({.last = std::string(1, static_cast<char>('A' + i))});
    AddPlayer({.last = "W", .gender = kFemale});
    StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({1, 1}));
    OpenAndBuild();
    // The four lines besides the men are the two headings, the separator and W, so five men give
    // nine lines.
    ASSERT_EQ(report_.state().lineCount, c.men + 4);
    ASSERT_EQ(Print(), 0);
    EXPECT_EQ(device_.pageEnds(), 2);
    const std::vector<std::string> page2 = TextsOnPage(2);
    ASSERT_GE(page2.size(), 7u);
    EXPECT_EQ(page2[5], "Women");  // under the five headings
    EXPECT_EQ(page2[6], "W");
    // Checks every text "Women" on either page, so a heading drawn at the foot of page 1 as well
    // would fail here.
    for (const DrawnText& drawn : device_.drawn())
      if (drawn.text == "Women") EXPECT_EQ(drawn.y, 32);
    // The preview is closed so that the next case opens and builds it anew.
    preview_.Close();
  }
}

TEST_F(ScorePrinting, AFailingDrawingCallOrPageEndStopsThePrinting) {
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) AddPlayer({.last = name});
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  OpenAndBuild();
  ASSERT_EQ(Print(), 0);
  // The complete printing is measured first, counting texts and page ends alike, so that the loop
  // can make each of these calls fail once. In each case the failure has to come back as 1, from
  // the headings or from the lines.
  const int calls = static_cast<int>(device_.drawn().size()) + device_.pageEnds();
  for (int call = 1; call <= calls; ++call) {
    device_.clear();
    device_.FailAtCall(call);
    PrintableReport& printable = report_;
    const int width = printable.LayOutOnPage(kPage, device_.metrics());
    int result = printable.PaintHeadings(device_, kPage, 32);
    if (result == 0) result = printable.PrintLines(device_, kPage, 64, width);
    EXPECT_EQ(result, 1) << "call " << call;
  }
}

class ScoreOptions : public ReportTest {
 protected:
  // Declared before the dialog, which takes it in its constructor: members are constructed in the
  // order of their declaration.
  FakeOptionButtons buttons_;
  ScoreOptionsDialog dialog_{&mainWindow_, buttons_, CurrentTournament().header, Counts()};
};

TEST_F(ScoreOptions, OpensOnTheStoredOrdersOrTheDefaults) {
  struct Case {
    const char* name;
    std::optional<MiscRecord> stored;
    std::set<int> checked;
    bool secondaryEnabled;
  };
  // The buttons 1148 to 1153 stand for the primary orders 1 to 6, and 1154 to 1156 for the
  // secondary orders 1 to 3. One value out of range discards both: 1 with 4 opens on 6 and 3,
  // although the primary order alone would do. The stray secondary 1 under gross gives way to 2,
  // gross's own.
  const Case cases[] = {
      {"never stored", std::nullopt, {1153, 1156}, false},
      {"group, then net", Orders(2, 3), {1149, 1156}, true},
      {"gross with a stray secondary", Orders(5, 1), {1152, 1155}, false},
      {"primary out of range", Orders(7, 1), {1153, 1156}, false},
      {"secondary out of range", Orders(1, 4), {1153, 1156}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What one case stores stays in the misc file for the next, so the case without a stored
    // record has to come first.
    if (c.stored) StoreMisc(kScoreReportOptionsRecord, *c.stored);
    FakeOptionButtons buttons;
    ScoreOptionsDialog dialog(&mainWindow_, buttons, CurrentTournament().header, Counts());
    EXPECT_TRUE(dialog.Open());
    dialog.SetSecondaryEnabled();
    EXPECT_EQ(buttons.checked, c.checked);
    EXPECT_EQ(buttons.disabled.empty(), c.secondaryEnabled);
  }
}

// The "net score" buttons say what the method ranks by, each keeping its
// letter (n and t) where the word has it, else taking a free one.
TEST_F(ScoreOptions, TheNetScoreButtonsSayPointsOrResultWhereTheMethodScoresThem) {
  const struct {
    std::uint16_t method;
    const char* primary;
    const char* secondary;
  } cases[] = {
      {kHandicap, "Sort by &net score", "Sort by ne&t score"},
      {kScratch, "Sort by &net score", "Sort by ne&t score"},
      {kNoMethod, "Sort by &net score", "Sort by ne&t score"},
      {kStableford, "Sort by poi&nts", "Sort by poin&ts"},
      {kParBogey, "Sort by res&ult", "Sort by resul&t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // The method is set before the dialog is made from the tournament's header.
    SetHeader("Spring Cup", c.method);
    FakeOptionButtons buttons;
    ScoreOptionsDialog dialog(&mainWindow_, buttons, CurrentTournament().header, Counts());
    EXPECT_TRUE(dialog.Open());
    // Comparing the whole map also shows that these two buttons are the only ones given a text,
    // and that they are given one even where the wording is the usual "net score".
    EXPECT_EQ(buttons.texts, (std::map<int, std::string>{{1153, c.primary}, {1156, c.secondary}}));
  }
}

TEST_F(ScoreOptions, AFailedReadOpensWithNothingCheckedAndEverythingEnabled) {
  host_.AnswerUnscripted(kIdOk);
  BreakDataDirectory();
  // Open reports the failure by its result and by a single box. With nothing read, not even the
  // default orders are checked.
  EXPECT_FALSE(dialog_.Open());
  ASSERT_EQ(host_.boxes().size(), 1u);
  EXPECT_EQ(host_.boxes()[0].caption, "System Error");
  EXPECT_TRUE(buttons_.checked.empty());
  EXPECT_TRUE(buttons_.disabled.empty());
}

TEST_F(ScoreOptions, APlayerNameGrossOrNetPrimaryOrderBringsItsOwnSecondaryOrder) {
  StoreMisc(kScoreReportOptionsRecord, Orders(2, 2));
  ASSERT_TRUE(dialog_.Open());
  struct Click {
    int primary;
    std::set<int> checked;
    bool secondaryEnabled;
  };
  // The order of the clicks matters: gender, flight and group keep the secondary order the click
  // before them left. Thus 1148 still has 1154 from 1151, and 1150 has 1155 from 1152.
  const Click clicks[] = {
      {1151, {1151, 1154}, false}, {1148, {1148, 1154}, true},  {1152, {1152, 1155}, false},
      {1150, {1150, 1155}, true},  {1153, {1153, 1156}, false}, {1149, {1149, 1156}, true},
  };
  for (const Click& click : clicks) {
    // The primary row is switched first, as a click on a radio button does, and the dialog is told
    // afterwards. PrimaryClicked then sets the secondary row and enables or disables it.
    buttons_.Click(click.primary, kPrimarySortButton1, kPrimarySortButton6);
    dialog_.PrimaryClicked(click.primary);
    EXPECT_EQ(buttons_.checked, click.checked) << "click " << click.primary;
    EXPECT_EQ(buttons_.disabled.empty(), click.secondaryEnabled) << "click " << click.primary;
  }
}

TEST_F(ScoreOptions, OkStoresTheOrdersUnlessTheirGroupsOrFlightsAreMissing) {
  ASSERT_TRUE(dialog_.Open());
  // The counts are changed after the dialog was made and opened, and Ok goes by the values at the
  // time it is called.
  Counts() = {3, 0, 0};
  buttons_.Click(1149, kPrimarySortButton1, kPrimarySortButton6);
  host_.Expect("Print Tournament Scores",
               "No groups have been defined.  Select a different Primary Sort Order.");
  EXPECT_FALSE(dialog_.Ok());
  buttons_.Click(1150, kPrimarySortButton1, kPrimarySortButton6);
  host_.Expect("Print Tournament Scores",
               "No flights have been defined.  Select a different Primary Sort Order.");
  EXPECT_FALSE(dialog_.Ok());
  EXPECT_EQ(host_.boxes()[0].style, kBoxIconStop);
  EXPECT_EQ(host_.boxes()[0].owner, &mainWindow_);
  // The refused orders leave the record as it was before anything was stored.
  EXPECT_EQ(ReadMisc(kScoreReportOptionsRecord).bytes, MiscRecord{}.bytes);  // nothing stored

  Counts() = {3, 1, 1};
  EXPECT_TRUE(dialog_.Ok());
  // The clicks above went to the buttons only, without PrimaryClicked, so the secondary order is
  // still the 3 the dialog opened with.
  EXPECT_EQ(ReadMisc(kScoreReportOptionsRecord).bytes, Orders(3, 3).bytes);
  buttons_.Click(1152, kPrimarySortButton1, kPrimarySortButton6);
  // Here the dialog is told of the click, which brings gross's own secondary order, so 5 is stored
  // with 2 and not with the earlier 3.
  dialog_.PrimaryClicked(1152);
  EXPECT_TRUE(dialog_.Ok());
  EXPECT_EQ(ReadMisc(kScoreReportOptionsRecord).bytes, Orders(5, 2).bytes);
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(ScoreOptions, HelpShowsTheOptionsTopic) {
  // Help works on a dialog that was never opened.
  dialog_.Help();
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests()[0].context, 1039u);
}

}  // namespace
}  // namespace vernmark::testing
