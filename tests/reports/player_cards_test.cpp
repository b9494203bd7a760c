// The individual players report: the choice of players and its marks in
// the working file, the cards with and without the back nine, the clearing
// of the choice after the build, the title and the dashed rule in the
// preview, and a page per card on paper.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/player_cards_build.h"
#include "reports/player_cards_paint.h"
#include "reports/player_cards_report.h"
#include "reports/player_choice.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

class FakeChoiceList : public ChoiceListView {
 public:
  void Clear() override {
    entries.clear();
    selected.clear();
  }
  bool Append(const std::string& entry) override {
    entries.push_back(entry);
    selected.push_back(false);
    return true;
  }
  int SelectedIndex() const override {
    for (std::size_t i = 0; i < selected.size(); ++i)
      if (selected[i]) return static_cast<int>(i);
    return kNoSelection;
  }
  void Select(int index) override { selected.at(static_cast<std::size_t>(index)) = true; }
  bool IsSelected(int index) const override { return selected.at(static_cast<std::size_t>(index)); }
  void SelectAll(bool on) override { selected.assign(selected.size(), on); }

  std::vector<std::string> entries;
  std::vector<bool> selected;
};

const HoleArray kFrontNine36{4, 5, 4, 3, 4, 5, 4, 3, 4};
const char* const kFront36 = "FRONT NINE: 4   5   4   3   4   5   4   3   4   ";
const char* const kFrontNone = "FRONT NINE: 0   0   0   0   0   0   0   0   0   ";

class PlayerCardsTest : public ReportTest {
 protected:
  // Adams (chosen, with group and flight), Baker (not chosen, scored on the
  // back nine), Clark (chosen, neither group nor flight, no scores).
  void AddField() {
    AddGroup(1, "A", "1", "9:00", "Cart");
    AddFlight(1, "Gold", "Front tees");
    AddPlayer({.last = "Adams",
               .first = "Al",
               .scores = kFrontNine36,
               .handicap = 10,
               .groupId = 1,
               .flightId = 1,
               .reportSelected = 1});
    AddPlayer({.last = "Baker",
               .scores = Holes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}),
               .reportSelected = 0});
    AddPlayer({.last = "Clark", .handicap = 5, .reportSelected = 1});
  }
  Lines Build(std::uint16_t* longest = nullptr) {
    const FileHandle workFile = OpenWorkFile();
    std::uint16_t longestLine = 0;
    EXPECT_EQ(BuildPlayerCards(CurrentTournament().header, workFile, longestLine), kOk);
    if (longest) *longest = longestLine;
    Lines lines;
    for (const PlayerCardLine& line : LinesOf<PlayerCardLine>(workFile))
      lines.push_back(line.lineType() == PlayerCardLine::kSeparator ? "==" : line.text());
    return lines;
  }
};

TEST_F(PlayerCardsTest, ACardShowsGroupFlightHolesAndScore) {
  AddField();
  std::uint16_t longest = 0;
  EXPECT_EQ(Build(&longest), (Lines{"NAME: Adams, Al",
                                    "",
                                    "GROUP: A",
                                    "STARTING HOLE: 1",
                                    "TEE TIME: 9:00",
                                    "OTHER INFO: Cart",
                                    "",
                                    "FLIGHT: Gold",
                                    "OTHER INFO: Front tees",
                                    "",
                                    kFront36,
                                    "GROSS SCORE: 36",
                                    "HANDICAP: 10",
                                    "NET SCORE: 26",  //
                                    "==",             //
                                    "NAME: Clark",
                                    "",
                                    kFrontNone,
                                    "GROSS SCORE: 0",
                                    "HANDICAP: 5",
                                    "NET SCORE: 0"}));
  EXPECT_EQ(longest, 48);  // the front nine line
}

TEST_F(PlayerCardsTest, AnyChosenScoreOnTheBackNineGivesEveryCardItsBackNineLine) {
  AddField();
  TournamentRecord clark = ReadWorking(6);
  PlayerRecord(clark).setScores(Holes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}));
  ASSERT_EQ(FileWrite(App().workingFile, clark.data(), kTournamentRecordSize, 6), kOk);
  const Lines lines = Build();
  EXPECT_EQ(lines[11], "BACK NINE:   0   0   0   0   0   0   0   0   0   ");
  EXPECT_EQ(lines[12], "GROSS SCORE: 36");
  EXPECT_EQ(lines.back(), "NET SCORE: 1");  // Clark: 6 less 5
  EXPECT_EQ(lines[lines.size() - 4], "BACK NINE:   0   0   0   0   0   0   0   0   6   ");
}

TEST_F(PlayerCardsTest, UnderScratchACardEndsWithTheScoreAlone) {
  SetHeader("Spring Cup", kScratch);
  AddPlayer({.last = "Adams", .scores = kFrontNine36, .handicap = 10, .reportSelected = 1});
  EXPECT_EQ(Build(), (Lines{"NAME: Adams", "", kFront36, "SCORE: 36"}));
}

// Under Par/Bogey each nine's holes won, halved and lost stand under their
// scores in the card's hole grid, and the result takes the net score's
// place. A hole of ten strokes widens its column on every row.
TEST_F(PlayerCardsTest, UnderParBogeyACardShowsEachHolesResultAndTheTotal) {
  SetHeader("Spring Cup", kParBogey);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  // A stroke on indexes 1 and 2: hole 1 won with 4, hole 2 halved with 5,
  // hole 3 lost with 10, four birdies on holes 10 to 13, hole 18 left blank.
  AddPlayer({.last = "Adams",
             .scores = {4, 5, 10, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 0},
             .handicap = 2,
             .reportSelected = 1});
  EXPECT_EQ(Build(), (Lines{"NAME: Adams", "",
                            "HOLE:       1   2   3    4   5   6   7   8   9   ",
                            "FRONT NINE: 4   5   10   4   4   4   4   4   4   ",
                            "  RESULT:   +   0   -    0   0   0   0   0   0   ",
                            "HOLE:        10   11   12   13   14   15   16   17   18   ",
                            "BACK NINE:   3    3    3    3    4    4    4    4    0    ",
                            "  RESULT:    +    +    +    +    0    0    0    0    -    ",
                            "GROSS SCORE: 71", "HANDICAP: 2", "RESULT: +3"}));
}

class PlayerChoice : public PlayerCardsTest {
 protected:
  void SetUp() override {
    PlayerCardsTest::SetUp();
    AddField();
    (void)ClearPlayerChoice();
    dialog_.Fill();
  }
  FakeChoiceList list_;
  PlayerChoiceDialog dialog_{&mainWindow_, list_};
};

TEST_F(PlayerChoice, MarksEveryPlayerAsChosenOrNot) {
  EXPECT_EQ(list_.entries, (std::vector<std::string>{"Adams, Al", "Baker", "Clark"}));
  EXPECT_EQ(list_.SelectedIndex(), kNoSelection);
  list_.Select(1);
  EXPECT_TRUE(dialog_.Print());
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{0, 1, 0}));
  dialog_.SelectAll();
  EXPECT_TRUE(dialog_.Print());
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{1, 1, 1}));
  dialog_.UnselectAll();
  list_.Select(2);
  list_.Select(0);
  EXPECT_TRUE(dialog_.Print());
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{1, 0, 1}));
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(PlayerChoice, RefusesToPrintWithNobodyChosen) {
  list_.Select(0);
  ASSERT_TRUE(dialog_.Print());
  dialog_.UnselectAll();
  host_.Expect("Print Individual Player", "You must select at least one player.");
  EXPECT_FALSE(dialog_.Print());
  EXPECT_EQ(host_.boxes()[0].style, kBoxIconStop);
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{0, 0, 0}));
  dialog_.Help();
  EXPECT_EQ(host_.helpRequests().at(0).context, 1045u);
}

class PlayerCardsPreview : public PreviewTest<PlayerCardsReport> {};

TEST_F(PlayerCardsPreview, ClearsTheChoiceSoTheWorkingFileIsAsSavedAgain) {
  AddGroup(1, "A");
  for (const char* name : {"Adams", "Baker", "Clark"}) AddPlayer({.last = name, .groupId = 1});
  const Bytes saved = ReadAllBytes(App().workingFileName);
  FakeChoiceList list;
  PlayerChoiceDialog choice(&mainWindow_, list);
  choice.Fill();
  list.Select(0);
  list.Select(2);
  ASSERT_TRUE(choice.Print());
  EXPECT_NE(ReadAllBytes(App().workingFileName), saved);

  preview_.Open();
  EXPECT_EQ(window_.caption, "");  // this report names itself when it builds
  preview_.Build();
  EXPECT_EQ(window_.caption, "Individual Players");
  EXPECT_EQ(report_.state().lineCount, 17);  // two cards of eight lines and a separator
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{0, 0, 0}));
  EXPECT_EQ(ReadAllBytes(App().workingFileName), saved);
}

TEST_F(PlayerCardsPreview, ShowsTheTitleAboveAndADashedRuleBetweenCards) {
  AddPlayer({.last = "Adams", .reportSelected = 1});
  AddPlayer({.last = "Baker", .reportSelected = 1});
  OpenAndBuild();
  const PreviewState& state = report_.state();
  EXPECT_EQ(state.reportWidth, 552);
  EXPECT_EQ(state.hScrollMax, 1);
  Paint();
  ASSERT_FALSE(device_.drawn().empty());
  const DrawnText& title = device_.drawn().front();
  EXPECT_EQ(title.text, "Spring Cup");
  EXPECT_EQ(title.align, TextAlign::kCentre);
  EXPECT_EQ(title.x, 276);
  EXPECT_EQ(title.y, state.headerTextY);
  EXPECT_EQ(title.clip, state.headerArea);

  const std::string dashes(149 - 2 * 8, '-');
  EXPECT_EQ(LineTexts(), (Lines{"NAME: Adams", kFrontNone, "GROSS SCORE: 0", "HANDICAP: 0",
                                "NET SCORE: 0", dashes, "NAME: Baker", kFrontNone, "GROSS SCORE: 0",
                                "HANDICAP: 0", "NET SCORE: 0"}));
  for (const DrawnText& text : device_.drawn()) {
    if (text.text == dashes) {
      EXPECT_EQ(text.align, TextAlign::kCentre);
      EXPECT_EQ(text.x, 276);
      EXPECT_EQ(text.y, 25 + 6 * 16);
    } else if (text.clip == state.bodyArea) {
      EXPECT_EQ(text.x, 13);
    }
  }
}

// A Stableford card on par 4s with the stroke index of each hole its
// number: the hole numbers above each nine, the points under the scores.
TEST_F(PlayerCardsPreview, AStablefordCardDrawsEachHolesScoreAndPointsUnderItsNumber) {
  SetHeader("Spring Cup", kStableford);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray fours{};
  fours.fill(4);
  header.setPar(fours);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  TournamentRecord stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  HoleArray scores = fours;
  scores[0] = 3;
  scores[8] = 10;
  scores[17] = 5;
  AddPlayer({.last = "Adams", .scores = scores, .handicap = 2, .reportSelected = 1});
  OpenAndBuild();
  Lines rows;
  for (const PlayerCardLine& line : LinesOf<PlayerCardLine>(report_.state().workFile)) {
    if (line.lineType() == PlayerCardLine::kHoleRow) rows.push_back(line.text());
  }
  // As text too the rows stand hole under hole.
  EXPECT_EQ(rows, (Lines{"HOLE:       1   2   3   4   5   6   7   8   9    ",
                         "FRONT NINE: 3   4   4   4   4   4   4   4   10   ",
                         "  POINTS:   4   3   2   2   2   2   2   2   0    ",
                         "HOLE:        10   11   12   13   14   15   16   17   18   ",
                         "BACK NINE:   4    4    4    4    4    4    4    4    5    ",
                         "  POINTS:    2    2    2    2    2    2    2    2    1    "}));
  Paint();
  // Each hole's three texts centred on one x, the holes 40 apart after a
  // label column of 13 capitals (12 wide each); the labels from x0.
  const PreviewState& state = report_.state();
  std::map<int, Lines> byX;
  for (const DrawnText& text : device_.drawn()) {
    if (text.clip != state.bodyArea) continue;
    if (text.align == TextAlign::kLeft) {
      EXPECT_EQ(text.x, 13) << text.text;
      continue;
    }
    byX[text.x].push_back(text.text);
  }
  ASSERT_EQ(byX.size(), 9u);
  int hole = 0;
  for (const auto& [x, texts] : byX) {
    EXPECT_EQ(x, HoleCellCentre(13, state.metrics, hole));
    EXPECT_EQ(x, 13 + 13 * 12 + hole * 40 + 20);
    EXPECT_EQ(texts.size(), 6u);  // front and back: numbers, scores, points
    EXPECT_EQ(texts[0], std::to_string(hole + 1));
    EXPECT_EQ(texts[3], std::to_string(hole + 10));
    ++hole;
  }
  EXPECT_EQ(byX.begin()->second, (Lines{"1", "3", "4", "10", "4", "2"}));
  EXPECT_EQ(byX.rbegin()->second, (Lines{"9", "10", "0", "18", "5", "1"}));
}

TEST(PlayerCardsRule, HasTheDashesOfTheSmallerOfWAnd149LessTwoCharacters) {
  EXPECT_EQ(SeparatorDashes(552, 8), 133);
  EXPECT_EQ(SeparatorDashes(100, 8), 84);
  EXPECT_EQ(SeparatorDashes(10, 8), 0);
}

TEST_F(PlayerCardsPreview, PrintsEveryCardOnAPageOfItsOwnUnderTheTitle) {
  for (const char* name : {"Adams", "Baker", "Clark"})
    AddPlayer({.last = name, .reportSelected = 1});
  OpenAndBuild();
  const DeviceRect page{0, 0, 400, 400};
  device_.clear();
  PrintableReport& printable = report_;
  EXPECT_FALSE(printable.HasHeadings());
  const int width = printable.LayOutOnPage(page, device_.metrics());
  EXPECT_EQ(width, 400);
  ASSERT_EQ(printable.PrintLines(device_, page, 64, width), 0);
  EXPECT_EQ(device_.pageEnds(), 3);
  for (int p = 1; p <= 3; ++p) {
    const Lines texts = device_.textsOnPage(p);
    EXPECT_EQ(texts.back(), "Vernmark") << "page " << p;
    if (p > 1) {
      EXPECT_EQ(texts.front(), "Spring Cup") << "page " << p;
    }
  }
  for (const DrawnText& text : device_.drawn()) {
    if (text.text == "NAME: Adams") {
      EXPECT_EQ(text.y, 64);
    }
    if (text.text == "NAME: Baker" || text.text == "NAME: Clark") {
      EXPECT_EQ(text.y, 48);  // three lines down, under the title
      EXPECT_EQ(text.x, 1);
    }
    if (text.text == "Spring Cup") {
      EXPECT_EQ(text.y, 0);
      EXPECT_EQ(text.x, 200);
      EXPECT_EQ(text.align, TextAlign::kCentre);
    }
  }
  // One card is one page whose footer is the product name.
  device_.clear();
  preview_.Close();
  for (RecordNumber r = 3; r <= 4; ++r) {
    TournamentRecord record = ReadWorking(r);
    PlayerRecord(record).setReportSelected(0);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
  }
  TournamentRecord adams = ReadWorking(2);
  PlayerRecord(adams).setReportSelected(1);
  ASSERT_EQ(FileWrite(App().workingFile, adams.data(), kTournamentRecordSize, 2), kOk);
  OpenAndBuild();
  printable.LayOutOnPage(page, device_.metrics());
  ASSERT_EQ(printable.PrintLines(device_, page, 64, width), 0);
  EXPECT_EQ(device_.pageEnds(), 1);
  EXPECT_EQ(device_.texts().back(), "Vernmark");
}

}  // namespace
}  // namespace vernmark::testing
