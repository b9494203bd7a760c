// The player list: its options dialog, its lines alphabetically and in
// blocks by group or flight with their details, the count of players left
// out and its warning, its columns and headings, and its lines in the
// preview and on paper.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "fake_option_buttons.h"
#include "report_fixture.h"
#include "reports/player_list_layout.h"
#include "reports/player_list_options.h"
#include "reports/player_list_paint.h"
#include "reports/player_list_report.h"
#include "reports/preview_scrolling.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

// "(c) text" for a centred line, "(c)" for a blank one; a player's line as
// its seven fields joined by "|", without the empty ones at the end.
std::string Describe(const PlayerListLine& line) {
  if (line.centred()) {
    std::string text = "(c)";
    for (std::size_t f = 0; f < kListFieldCount; ++f)
      if (!line.field(f).empty()) text += " " + line.field(f);
    return text;
  }
  std::string text = line.field(0);
  std::string pending;
  for (std::size_t f = 1; f < kListFieldCount; ++f) {
    pending += "|" + line.field(f);
    if (!line.field(f).empty()) {
      text += pending;
      pending.clear();
    }
  }
  return text;
}

PlayerListOptions Options(std::uint16_t order, bool groupDetail = false,
                          bool flightDetail = false) {
  PlayerListOptions options;
  options.sortOrder = order;
  options.includeGroupDetail = groupDetail;
  options.includeFlightDetail = flightDetail;
  return options;
}

// Two groups with details and one without players, two flights, and five
// players: one in no group or flight, one in a group that no longer exists.
template <typename Base>
class WithListField : public Base {
 protected:
  void AddField() {
    this->AddGroup(1, "A", "1", "9:00", "Cart");
    this->AddGroup(2, "B", "10", "", "");
    this->AddGroup(3, "C");
    this->AddFlight(1, "Gold", "Front tees");
    this->AddFlight(2, "Silver");
    this->AddPlayer({.last = "P1", .groupId = 1, .flightId = 2});
    this->AddPlayer({.last = "P2", .groupId = 1});
    this->AddPlayer({.last = "P3", .groupId = 2, .flightId = 1});
    this->AddPlayer({.last = "P4"});
    this->AddPlayer({.last = "P5", .groupId = 9});
  }
};

class PlayerListTest : public WithListField<ReportTest> {
 protected:
  Lines Build(const PlayerListOptions& options, PlayerListBuild* build = nullptr) {
    const FileHandle workFile = OpenWorkFile();
    PlayerListBuild collected;
    EXPECT_EQ(BuildPlayerList(options, workFile, collected), kOk);
    if (build) *build = collected;
    Lines lines;
    for (const PlayerListLine& line : LinesOf<PlayerListLine>(workFile))
      lines.push_back(Describe(line));
    return lines;
  }
};

TEST_F(PlayerListTest, EachOrderGivesItsBlocksAndDetails) {
  AddField();
  struct Case {
    const char* name;
    PlayerListOptions options;
    Lines lines;
    unsigned unassigned;
  };
  const Case cases[] = {
      {"by group",
       Options(2),
       {"(c) A", "(c)", "P1|||||Silver", "P2", "(c)", "(c) B", "(c)", "P3|||||Gold", "(c)", "(c) C",
        "(c)"},
       1},
      {"by group with details",
       Options(2, true, true),
       {"(c) A", "(c) 1", "(c) 9:00", "(c) Cart", "(c)", "P1|||||Silver", "P2", "(c)", "(c) B",
        "(c) 10", "(c)", "P3|||||Gold|Front tees", "(c)", "(c) C", "(c)"},
       1},
      {"by flight with details",
       Options(3, true, true),
       {"(c) Gold", "(c) Front tees", "(c)", "P3|B|10", "(c)", "(c) Silver", "(c)",
        "P1|A|1|9:00|Cart"},
       3},
      // The lost group shows as an empty group.
      {"alphabetically", Options(1), {"P1|A||||Silver", "P2|A", "P3|B||||Gold", "P4", "P5"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerListBuild build;
    EXPECT_EQ(Build(c.options, &build), c.lines);
    EXPECT_EQ(build.unassigned, c.unassigned);
  }
}

TEST_F(PlayerListTest, WidthsCoverEveryLineAndRiseToTheirHeadings) {
  AddField();
  PlayerListBuild build;
  Build(Options(2, true, false), &build);
  // The group names come from the heading lines; the flight's other
  // information is not asked for.
  EXPECT_EQ(build.widths, (PlayerListWidths{2, 1, 2, 4, 4, 6, 0}));
  PlayerListWidths widths = build.widths;
  PlayerListMinimumWidths(Options(2, true, false), widths);
  EXPECT_EQ(widths, (PlayerListWidths{6, 5, 13, 8, 10, 6, 0}));
  // Without the group detail its columns keep their widths.
  widths = {2, 1, 2, 4, 4, 6, 3};
  PlayerListMinimumWidths(Options(1, false, true), widths);
  EXPECT_EQ(widths, (PlayerListWidths{6, 5, 2, 4, 4, 6, 10}));
}

TEST(PlayerListColumns, PlaceThePresentColumnsFourCharactersApart) {
  // A line area from x 12 with room for every column.
  const DeviceRect area{12, 25, 1000, 277};
  struct Case {
    const char* name;
    PlayerListOptions options;
    PlayerListWidths widths;
    PlayerListPositions positions;
  };
  const Case cases[] = {
      // 13, then 10, 5, 13, 8, 10, 6, 10 characters and a gap of 4 each.
      {"every column",
       Options(1, true, true),
       {10, 5, 13, 8, 10, 6, 10},
       {{13, 125, 197, 333, 429, 541, 621}, 733}},
      {"no details",
       Options(1),
       {10, 5, 13, 8, 10, 6, 10},
       {{13, 125, 125, 125, 125, 197, 197}, 277}},
      {"no tee time",
       Options(1, true),
       {10, 5, 13, 0, 10, 6, 0},
       {{13, 125, 197, 197, 333, 445, 445}, 525}},
      {"by group",
       Options(2, true, true),
       {10, 5, 13, 8, 10, 6, 10},
       {{13, 13, 13, 13, 13, 125, 205}, 317}},
      {"by flight, nobody in a flight",
       Options(3, false, true),
       {6, 5, 0, 0, 0, 6, 10},
       {{13, 93, 93, 93, 93, 93, 93}, 165}},
      {"alphabetically, nobody in a flight",
       Options(1),
       {6, 5, 0, 0, 0, 0, 0},
       {{13, 93, 93, 93, 93, 93, 93}, 165}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerListColumns(c.options, area, 8, c.widths), c.positions);
  }
}

TEST(PlayerListHeadings, NameThePresentColumns) {
  const DeviceRect area{12, 0, 564, 19};
  struct Case {
    PlayerListPositions positions;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {{{13, 125, 197, 333, 429, 541, 621}, 733},
       {"PLAYER", "GROUP", "STARTING HOLE", "TEE TIME", "OTHER INFO", "FLIGHT", "OTHER INFO"}},
      {{{13, 125, 197, 197, 333, 445, 445}, 525},
       {"PLAYER", "GROUP", "STARTING HOLE", "OTHER INFO", "FLIGHT"}},
      {{{13, 13, 13, 13, 13, 125, 205}, 317}, {"PLAYER", "FLIGHT", "OTHER INFO"}},
      {{{13, 93, 93, 93, 93, 93, 93}, 165}, {"PLAYER", "GROUP"}},
  };
  for (const Case& c : cases) {
    RecordingDevice device;
    ASSERT_EQ(DrawPlayerListHeadings(device, area, c.positions, -16, 3), 0);
    EXPECT_EQ(device.texts(), c.headings);
    EXPECT_EQ(device.drawn()[1].x, c.positions.x[kListPlayerName] == c.positions.x[1]
                                       ? c.positions.x[kListFlightName] - 16
                                       : c.positions.x[kListGroupName] - 16);
    EXPECT_EQ(device.drawn()[0].y, 3);
  }
}

class PlayerListPreview : public WithListField<PreviewTest<PlayerListReport>> {};

TEST_F(PlayerListPreview, CentresHeadingAndDetailLinesAcrossTheReport) {
  AddField();
  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(Options(2, true)));
  host_.Expect("Print Player List",
               "WARNING: 1 players in this tournament have not been assigned to a group and "
               "therefore do not appear on this report.");
  OpenAndBuild();
  ASSERT_EQ(host_.boxes().size(), 1u);
  EXPECT_EQ(host_.boxes()[0].style, kBoxIconInformation);
  EXPECT_EQ(host_.boxes()[0].owner, window_.handle());
  preview_.ScrollHorizontally(kScrollLineDown);
  Paint();
  const std::vector<DrawnText>& drawn = device_.drawn();
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"A", "1", "9:00", "Cart", "P1", "Silver", "P2",
                                                   "B", "10", "P3", "Gold", "C"}));
  const int width = report_.state().reportWidth;
  EXPECT_EQ(width, 552);  // the content is narrower than the area
  for (const DrawnText& text : drawn) {
    if (text.text == "A" || text.text == "9:00" || text.text == "C") {
      EXPECT_EQ(text.align, TextAlign::kCentre) << text.text;
      EXPECT_EQ(text.x, -8 + width / 2) << text.text;  // from the window's edge, not the area's
    }
    if (text.text == "P1" || text.text == "Silver") {
      EXPECT_EQ(text.align, TextAlign::kLeft);
    }
    if (text.text == "Silver") {
      EXPECT_EQ(text.x, report_.positions().x[kListFlightName] - 8);
    }
  }
  EXPECT_EQ(HeadingTexts(), (std::vector<std::string>{"PLAYER", "FLIGHT"}));
}

TEST_F(PlayerListPreview, WarnsOfEveryPlayerWithoutAFlightOnce) {
  AddField();
  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(Options(3)));
  host_.Expect("Print Player List",
               "WARNING: 3 players in this tournament have not been assigned to a flight and "
               "therefore do not appear on this report.");
  OpenAndBuild();
  // Alphabetically nobody is left out and nothing is said.
  preview_.Close();
  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(Options(1)));
  OpenAndBuild();
  EXPECT_EQ(host_.boxes().size(), 1u);
}

class PlayerListPrinting : public PlayerListPreview {
 protected:
  static constexpr DeviceRect kPage{0, 0, 400, 192};  // 6 lines on page 1, 8 on later ones
  int Print() {
    device_.clear();
    PrintableReport& printable = report_;
    const int width = printable.LayOutOnPage(kPage, device_.metrics());
    if (printable.PaintHeadings(device_, kPage, 32) != 0) return 1;
    return printable.PrintLines(device_, kPage, 64, width);
  }
};

TEST_F(PlayerListPrinting, EveryLineCountsTowardsThePageBlankLinesToo) {
  AddGroup(1, "A");
  AddGroup(2, "B");
  for (const char* name : {"P1", "P2", "P3", "P4"}) AddPlayer({.last = name, .groupId = 1});
  AddPlayer({.last = "P5", .groupId = 2});
  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(Options(2)));
  OpenAndBuild();
  // A, blank, P1 to P4 | blank, B, blank, P5: the blank line after P4
  // lies below the page-full mark and starts page 2.
  ASSERT_EQ(report_.state().lineCount, 10);
  ASSERT_EQ(Print(), 0);
  EXPECT_EQ(device_.pageEnds(), 2);
  EXPECT_EQ(device_.textsOnPage(1),
            (std::vector<std::string>{"PLAYER", "A", "P1", "P2", "P3", "P4", "Vernmark - Page 1"}));
  EXPECT_EQ(device_.textsOnPage(2),
            (std::vector<std::string>{"PLAYER", "B", "P5", "Vernmark - Page 2"}));
  for (const DrawnText& text : device_.drawn()) {
    if (text.text == "B") {
      EXPECT_EQ(text.y, 48);
      EXPECT_EQ(text.x, 200);  // W is the page area's width here
    }
  }
}

TEST_F(PlayerListPrinting, ALongNameGivesWayToThePageAndAWiderReportCentresOnItsOwnWidth) {
  AddGroup(1, "A", "1", "8:00", "x");
  AddFlight(1, "F");
  AddPlayer(
      {.last = std::string(50, 'L'), .first = std::string(50, 'F'), .groupId = 1, .flightId = 1});
  PrintableReport& printable = report_;
  struct Case {
    const char* name;
    PlayerListOptions options;
    int width;
    const char* centred;  // the block's heading
  };
  const Case cases[] = {
      // PLAYER and FLIGHT: the name gives way to fit the page; W is the
      // page area's.
      {"by group", Options(2), 400, "A"},
      // PLAYER, GROUP, STARTING HOLE, TEE TIME, OTHER INFO: their headings
      // alone and the gaps are 496 wide from x 1.
      {"by flight with the group's details", Options(3, true), 496, "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(c.options));
    OpenAndBuild();
    EXPECT_EQ(printable.LayOutOnPage(kPage, device_.metrics()), c.width);
    ASSERT_EQ(Print(), 0);
    EXPECT_EQ(device_.drawn()[c.width == 400 ? 2 : 5].text, c.centred);
    EXPECT_EQ(device_.drawn()[c.width == 400 ? 2 : 5].x, c.width / 2);
    const DrawnText& name = device_.drawn()[c.width == 400 ? 3 : 6];
    EXPECT_TRUE(name.text.starts_with("LLL") && name.text.ends_with("...")) << name.text;
    EXPECT_EQ(device_.drawn().back().text, "Vernmark");
    preview_.Close();
  }
}

class PlayerListOptionsTest : public ReportTest {
 protected:
  FakeOptionButtons buttons_;
  PlayerListOptionsDialog dialog_{&mainWindow_, buttons_, Counts()};
};

TEST_F(PlayerListOptionsTest, OpensOnTheStoredOptions) {
  struct Case {
    const char* name;
    std::optional<PlayerListOptions> stored;
    std::set<int> checked;
  };
  const Case cases[] = {
      {"never stored", std::nullopt, {1144}},
      {"by group with group detail", Options(2, true), {1145, 1142}},
      {"by flight with flight detail", Options(3, false, true), {1146, 1143}},
      {"an order out of range", Options(7, true, true), {1144, 1142, 1143}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(*c.stored));
    FakeOptionButtons buttons;
    PlayerListOptionsDialog(&mainWindow_, buttons, Counts()).Open();
    EXPECT_EQ(buttons.checked, c.checked);
  }
  host_.AnswerUnscripted(kIdOk);
  BreakDataDirectory();
  FakeOptionButtons untouched;
  untouched.checked = {1146};
  PlayerListOptionsDialog(&mainWindow_, untouched, Counts()).Open();
  EXPECT_EQ(untouched.checked, (std::set<int>{1146}));
}

TEST_F(PlayerListOptionsTest, OkStoresTheOptionsUnlessTheirGroupsOrFlightsAreMissing) {
  Counts() = {4, 0, 0};
  buttons_.checked = {1145, 1142};
  host_.Expect("Print Player List",
               "No groups have been defined. Selected a different Sort Order.");
  EXPECT_FALSE(dialog_.Ok());
  buttons_.checked = {1146};
  host_.Expect("Print Player List",
               "No flights have been defined. Selected a different Sort Order.");
  EXPECT_FALSE(dialog_.Ok());
  EXPECT_EQ(host_.boxes()[1].style, kBoxIconStop);
  EXPECT_EQ(ReadMisc(kPlayerListOptionsRecord).bytes, MiscRecord{}.bytes);

  Counts() = {4, 1, 1};
  buttons_.checked = {1145, 1142};
  EXPECT_TRUE(dialog_.Ok());
  MiscRecord stored = ReadMisc(kPlayerListOptionsRecord);
  EXPECT_EQ(stored.bytes, PlayerListOptionsRecord(Options(2, true)).bytes);
  EXPECT_EQ(stored.sortWord(), 2);
  EXPECT_EQ(stored.includeGroupDetail(), 1u);
  buttons_.checked = {1143};  // no order checked: alphabetically
  EXPECT_TRUE(dialog_.Ok());
  EXPECT_EQ(ReadMisc(kPlayerListOptionsRecord).bytes,
            PlayerListOptionsRecord(Options(1, false, true)).bytes);
  dialog_.Help();
  EXPECT_EQ(host_.helpRequests().at(0).context, 1029u);
}

}  // namespace
}  // namespace vernmark::testing
