// The preview every report shares, shown with the player list in name
// order (one line per player): the build and its work file, the geometry,
// the scroll ranges and codes, painting only what can be seen, closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "records/system_calls.h"
#include "report_fixture.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/preview_scrolling.h"
#include "reports/score_report.h"

namespace vernmark::testing {
namespace {

class Preview : public PreviewTest<PlayerListReport> {
 protected:
  void AddPlayers(int count) {
    for (int i = 1; i <= count; ++i) {
      AddPlayer({.last = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i)});
    }
  }
  // Every player in group G and flight F, with the details of both shown:
  // seven columns whose headings alone, with their gaps, are 688 wide and
  // so wider than the line area (552) however far PLAYER gives way.
  void ShowEveryDetail() {
    AddGroup(1, "G", "1", "8:00", "x");
    AddFlight(1, "F", "y");
    StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord({kListAlphabetically, true, true}));
  }
  void AddDetailedPlayer(const std::string& last, const std::string& first = "") {
    AddPlayer({.last = last, .first = first, .groupId = 1, .flightId = 1});
  }
  // A frame whose line area has room for the given whole lines (and a
  // little more, not a whole line).
  void RoomFor(int lines) { window_.frame = {8, 20, 568, 20 + 5 + lines * 16 + 10 + 5}; }
  const PreviewState& state() const { return report_.state(); }
  std::vector<std::string> PlayersShown() {
    Paint();
    return LineTexts();
  }
};

TEST_F(Preview, ShowsItsCaptionOnOpeningAndNothingUntilBuilt) {
  AddPlayers(2);
  preview_.Open();
  EXPECT_EQ(window_.caption, "Player List");
  EXPECT_TRUE(TempFiles() == std::vector<std::string>{"00000000.TMP"});
  PaintAll();
  EXPECT_TRUE(device_.drawn().empty());
  preview_.Build();
  EXPECT_TRUE(state().viewBuilt);
  EXPECT_EQ(window_.updates, 1);
  PaintAll();
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"P01", "P02"}));
  EXPECT_EQ(HeadingTexts(), (std::vector<std::string>{"PLAYER"}));
}

TEST_F(Preview, PlacesTheHeadingStripAboveTheFrameAndTheLinesInsideIt) {
  OpenAndBuild();
  EXPECT_EQ(state().headerArea, (DeviceRect{12, 0, 564, 19}));
  EXPECT_EQ(state().headerTextY, 3);  // its last line: 19 - 16
  EXPECT_EQ(state().bodyArea, (DeviceRect{12, 25, 564, 277}));
  preview_.Close();
  // A frame too near the top puts the heading text at the strip's top.
  window_.frame.top = 10;
  OpenAndBuild();
  EXPECT_EQ(state().headerTextY, 0);
}

TEST_F(Preview, AnEmptyReportScrollsNeitherDownNorMoreThanOneCharacterAcross) {
  OpenAndBuild();
  EXPECT_EQ(state().lineCount, 0);
  EXPECT_EQ(state().vScrollMax, 0);
  EXPECT_EQ(state().hScrollMax, 1);
  EXPECT_EQ(window_.ranges[kPreviewVerticalScrollBar], 0);
  EXPECT_EQ(window_.ranges[kPreviewHorizontalScrollBar], 1);
  EXPECT_EQ(window_.positions[kPreviewHorizontalScrollBar], 0);
}

TEST_F(Preview, TenLinesWithRoomForFourScrollBySixLines) {
  AddPlayers(10);
  RoomFor(4);
  OpenAndBuild();
  EXPECT_EQ(state().vScrollMax, 6);
  // The line cut by the area's bottom shows in part.
  EXPECT_EQ(PlayersShown(), (std::vector<std::string>{"P01", "P02", "P03", "P04", "P05", "P06"}));

  preview_.ScrollVertically(kScrollPageDown);
  EXPECT_EQ(state().vScrollPos, 4);
  preview_.ScrollVertically(kScrollBottom);
  EXPECT_EQ(state().vScrollPos, 6);
  EXPECT_EQ(window_.positions[kPreviewVerticalScrollBar], 6);
  EXPECT_EQ(PlayersShown(), (std::vector<std::string>{"P07", "P08", "P09", "P10"}));

  window_.scrolls.clear();
  preview_.ScrollVertically(kScrollLineDown);
  EXPECT_EQ(state().vScrollPos, 6);
  EXPECT_TRUE(window_.scrolls.empty());  // nothing moves
  preview_.ScrollVertically(kScrollTop);
  EXPECT_EQ(state().vScrollPos, 0);
}

TEST_F(Preview, AResizedWindowKeepsTheRangesAndAreasOfItsNewFrame) {
  // Ten lines, every detail and a name of 102 characters: W = 688 across
  // the line area of 552 once PLAYER has given way as far as it can.
  ShowEveryDetail();
  for (int i = 1; i <= 9; ++i) AddDetailedPlayer("P0" + std::to_string(i));
  AddDetailedPlayer(std::string(50, 'W'), std::string(50, 'F'));
  RoomFor(4);
  preview_.Resize();  // before the build: nothing is laid out yet
  EXPECT_TRUE(window_.ranges.empty());
  OpenAndBuild();
  preview_.ScrollVertically(kScrollBottom);
  preview_.ScrollHorizontally(kScrollThumbPosition, 15);
  ASSERT_EQ(state().vScrollPos, 6);
  ASSERT_EQ(state().hScrollPos, 15);

  struct Case {
    DeviceRect frame;
    DeviceRect bodyArea;
    int vMax, vPos, hMax, hPos;
  };
  const Case cases[] = {
      // Room for 8 lines, 200 wider: the columns fit once PLAYER gives way,
      // and the positions are cut to the new ranges.
      {{8, 20, 768, 20 + 5 + 8 * 16 + 10 + 5}, {12, 25, 764, 163}, 2, 2, 1, 1},
      // Back to the first size: the ranges grow, the positions stay.
      {{8, 20, 568, 20 + 5 + 4 * 16 + 10 + 5}, {12, 25, 564, 99}, 6, 2, 18, 1},
      // The whole report fits: no vertical range, the one character across.
      {{8, 20, 1008, 400}, {12, 25, 1004, 395}, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    window_.frame = c.frame;
    window_.invalidated.clear();
    preview_.Resize();
    EXPECT_EQ(state().bodyArea, c.bodyArea);
    EXPECT_EQ(state().headerArea, (DeviceRect{12, 0, c.frame.right - 4, 19}));
    EXPECT_EQ(state().vScrollMax, c.vMax);
    EXPECT_EQ(state().vScrollPos, c.vPos);
    EXPECT_EQ(state().hScrollMax, c.hMax);
    EXPECT_EQ(state().hScrollPos, c.hPos);
    EXPECT_EQ(window_.ranges[kPreviewVerticalScrollBar], c.vMax);
    EXPECT_EQ(window_.positions[kPreviewVerticalScrollBar], c.vPos);
    EXPECT_EQ(window_.ranges[kPreviewHorizontalScrollBar], c.hMax);
    EXPECT_EQ(window_.positions[kPreviewHorizontalScrollBar], c.hPos);
    EXPECT_EQ(window_.invalidated, (std::vector<DeviceRect>{state().headerArea, c.bodyArea}));
  }
  // The lines follow the new area: all ten show from the top, seven texts
  // each.
  EXPECT_EQ(PlayersShown().size(), 70u);
}

TEST_F(Preview, VerticalRequestsMoveByTheirStepsWithinTheRange) {
  AddPlayers(40);
  OpenAndBuild();  // room for 15 lines: positions 0 to 25
  ASSERT_EQ(state().vScrollMax, 25);
  struct Step {
    int request;
    int thumb;
    int expected;
  };
  const Step steps[] = {
      {kScrollLineDown, 0, 1},   {kScrollPageDown, 0, 16},      {kScrollPageDown, 0, 25},
      {kScrollLineDown, 0, 25},  {kScrollPageUp, 0, 10},        {kScrollLineUp, 0, 9},
      {kScrollThumbTrack, 3, 3}, {kScrollThumbPosition, 20, 3}, {kScrollThumbTrack, 99, 25},
      {kScrollEndScroll, 0, 25}, {kScrollPageUp, 0, 10},        {kScrollPageUp, 0, 0},
      {kScrollLineUp, 0, 0},     {kScrollBottom, 0, 25},
  };
  for (const Step& step : steps) {
    preview_.ScrollVertically(step.request, step.thumb);
    EXPECT_EQ(state().vScrollPos, step.expected) << "request " << step.request;
  }
}

TEST_F(Preview, HorizontalRequestsMoveOnlyWhenTheThumbIsReleased) {
  // Every detail makes the report wider than the line area.
  ShowEveryDetail();
  for (const char c : {'A', 'B'}) AddDetailedPlayer(std::string(50, c), std::string(50, 'F'));
  OpenAndBuild();
  // W = 688 across an area 552 wide: 136 / 8 + 1.
  ASSERT_EQ(state().hScrollMax, 18);
  struct Step {
    int request;
    int thumb;
    int expected;
  };
  const Step steps[] = {
      {kScrollLineDown, 0, 1},  {kScrollPageDown, 0, 9},    {kScrollLineUp, 0, 8},
      {kScrollPageUp, 0, 0},    {kScrollThumbTrack, 10, 0}, {kScrollThumbPosition, 10, 10},
      {kScrollTop, 0, 10},      {kScrollBottom, 0, 10},     {kScrollThumbPosition, 99, 18},
      {kScrollPageDown, 0, 18}, {kScrollLineUp, 0, 17},
  };
  for (const Step& step : steps) {
    preview_.ScrollHorizontally(step.request, step.thumb);
    EXPECT_EQ(state().hScrollPos, step.expected) << "request " << step.request;
  }
}

TEST_F(Preview, AnAreaLowerThanALineStillPagesByOneLine) {
  AddPlayers(3);
  window_.frame = {8, 20, 568, 40};  // a line area 10 high
  OpenAndBuild();
  ASSERT_EQ(state().vScrollMax, 3);
  preview_.ScrollVertically(kScrollPageDown);
  EXPECT_EQ(state().vScrollPos, 1);
  preview_.ScrollVertically(kScrollPageDown);
  preview_.ScrollVertically(kScrollPageUp);
  EXPECT_EQ(state().vScrollPos, 1);
}

TEST_F(Preview, ScrollingAcrossMovesTheHeadingsWithTheLinesAndDownTheLinesAlone) {
  ShowEveryDetail();
  for (int i = 1; i <= 20; ++i)
    AddDetailedPlayer("P" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  OpenAndBuild();
  preview_.ScrollHorizontally(kScrollPageDown);
  ASSERT_EQ(window_.scrolls.size(), 2u);
  EXPECT_EQ(window_.scrolls[0].area, state().headerArea);
  EXPECT_EQ(window_.scrolls[1].area, state().bodyArea);
  EXPECT_EQ(window_.scrolls[0].dx, -64);
  EXPECT_EQ(window_.scrolls[1].dx, -64);
  EXPECT_EQ(window_.positions[kPreviewHorizontalScrollBar], 8);
  PaintAll();
  // Headings and lines both start 8 characters further left.
  EXPECT_EQ(device_.drawn().front().text, "PLAYER");
  EXPECT_EQ(device_.drawn().front().x, 13 - 64);
  EXPECT_EQ(device_.drawn().front().y, 3);
  const auto firstLine =
      std::find_if(device_.drawn().begin(), device_.drawn().end(),
                   [this](const DrawnText& d) { return d.clip == state().bodyArea; });
  ASSERT_NE(firstLine, device_.drawn().end());
  EXPECT_EQ(firstLine->text, "P01");
  EXPECT_EQ(firstLine->x, 13 - 64);

  window_.scrolls.clear();
  preview_.ScrollVertically(kScrollLineDown);
  ASSERT_EQ(window_.scrolls.size(), 1u);
  EXPECT_EQ(window_.scrolls[0].area, state().bodyArea);
  EXPECT_EQ(window_.scrolls[0].dy, -16);
  PaintAll();
  EXPECT_EQ(device_.drawn().front().y, 3);  // the heading strip stays
  EXPECT_EQ(LineTexts().front(), "P02");
}

TEST_F(Preview, PaintingReadsOnlyTheLinesThatCanShow) {
  // The same view over a short and a long report reads the same records:
  // those that start less than a line above or below the area.
  auto readsOfOnePaint = [this](int players) {
    AddPlayers(players);
    OpenAndBuild();
    preview_.ScrollVertically(kScrollThumbTrack, 3);
    sys::Faults::Reset();
    Paint();
    const int calls = sys::Faults::CallCount();
    EXPECT_EQ(LineTexts().size(), 17u);  // lines 4 to 20
    EXPECT_EQ(LineTexts().front(), "P04");
    preview_.Close();
    return calls;
  };
  const int fewLines = readsOfOnePaint(20);
  const int manyLines = readsOfOnePaint(70);
  EXPECT_EQ(manyLines, fewLines);
  // A repaint of the bottom strip reads the lines near it only.
  OpenAndBuild();
  device_.clear();
  preview_.Paint(device_, {12, 250, 564, 277});
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"P15", "P16", "P17"}));
}

TEST_F(Preview, ClosingDeletesTheWorkFileAndTheNextOpeningReusesItsName) {
  AddPlayers(3);
  OpenAndBuild();
  const std::string first = state().workFileName;
  EXPECT_EQ(first, Temp("00000001.TMP"));
  EXPECT_EQ(TempFiles(), (std::vector<std::string>{"00000000.TMP", "00000001.TMP"}));
  EXPECT_EQ(preview_.Close(), 0);
  EXPECT_EQ(TempFiles(), (std::vector<std::string>{"00000000.TMP"}));
  OpenAndBuild();
  EXPECT_EQ(state().workFileName, first);
  EXPECT_EQ(preview_.Close(), 0);
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(Preview, HelpShowsThePreviewsTopic) {
  preview_.Help();
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests()[0].command, HelpCommand::kContext);
  EXPECT_EQ(host_.helpRequests()[0].context, 1030u);
  EXPECT_EQ(host_.helpRequests()[0].owner, window_.handle());
}

// Every failing call of a build, in each of the three reports, leaves an
// empty preview that still closes cleanly, deletes whatever work file it
// made and leaves the working file as it was.
template <typename Report>
class BuildFaults : public PreviewTest<Report> {};
using Reports = ::testing::Types<ScoreReport, PlayerListReport, PlayerCardsReport>;
TYPED_TEST_SUITE(BuildFaults, Reports);

TYPED_TEST(BuildFaults, LeaveAnEmptyPreviewThatClosesCleanly) {
  this->AddGroup(1, "A");
  this->AddPlayer({.last = "P01", .scores = this->GrossOf(72), .groupId = 1, .reportSelected = 1});
  this->AddPlayer({.last = "P02", .reportSelected = 1});
  // The working file's records with the choice of the cards taken out.
  auto records = [this] {
    std::vector<TournamentRecord> all;
    for (RecordNumber r = 1; r <= 4; ++r) {
      TournamentRecord record = this->ReadWorking(r);
      if (record.kind() == kPlayerKind) PlayerRecord(record).setReportSelected(0);
      all.push_back(record);
    }
    return all;
  };
  const std::vector<TournamentRecord> working = records();
  const PreviewState& state = this->report_.state();
  sys::Faults::Reset();
  this->OpenAndBuild();
  const int buildCalls = sys::Faults::CallCount();
  ASSERT_GT(state.lineCount, 0);
  ASSERT_EQ(this->preview_.Close(), 0);
  this->host_.AnswerUnscripted(kIdOk);
  for (int call = 1; call <= buildCalls; ++call) {
    SCOPED_TRACE("failing call " + std::to_string(call));
    // The choice of the cards is made afresh each time.
    for (RecordNumber r = 3; r <= 4; ++r) {
      TournamentRecord player = this->ReadWorking(r);
      PlayerRecord(player).setReportSelected(1);
      ASSERT_EQ(FileWrite(App().workingFile, player.data(), kTournamentRecordSize, r), kOk);
    }
    this->host_.clear();
    this->preview_.Open();
    sys::Faults::Reset();
    sys::Faults::FailAtCall(call);
    this->preview_.Build();
    sys::Faults::Reset();
    const bool failed = !this->host_.boxes().empty();
    if (failed) {
      EXPECT_EQ(this->host_.boxes()[0].caption, "System Error");
      EXPECT_EQ(state.lineCount, 0);
      this->PaintAll();
      EXPECT_TRUE(this->device_.drawn().empty());
    }
    EXPECT_TRUE(state.viewBuilt);
    EXPECT_EQ(this->host_.waitDepth(), 0);
    this->preview_.Close();
    EXPECT_EQ(this->TempFiles(), (std::vector<std::string>{"00000000.TMP"}));
    // Nothing but the choice of the cards ever changes in the working file.
    EXPECT_TRUE(records() == working);
    EXPECT_EQ(ReadAllBytes(App().workingFileName).size(), 4u * kTournamentRecordSize);
  }
}

}  // namespace
}  // namespace vernmark::testing
