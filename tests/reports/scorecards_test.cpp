// The scorecards: the strokes received on each hole as the cards mark them
// (the scoring's own rule), the cards a field makes per group and per
// player, what a card shows under each method, and two cards to a page
// within the page area on paper.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "drawing/qr_modules.h"
#include "report_fixture.h"
#include "reports/card_strokes.h"
#include "reports/scorecards_report.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Lines = std::vector<std::string>;

const StrokeIndexes kMen{7, 15, 11, 3, 1, 13, 17, 9, 5, 8, 16, 12, 4, 2, 14, 18, 10, 6};
const StrokeIndexes kWomen{5, 13, 9, 1, 3, 15, 17, 11, 7, 6, 14, 10, 2, 4, 16, 18, 12, 8};
const HoleArray kPar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5};

class ScorecardsTest : public PreviewTest<ScorecardsReport> {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    const HeaderRecord header(CurrentTournament().header);
    header.setPar(kPar);
    header.setStrokeIndexes(kMale, kMen);
    header.setCourseName("Old Links");
  }
  void SetMethod(std::uint16_t method) {
    HeaderRecord(CurrentTournament().header).setScoringMethod(method);
  }

  std::vector<CardContent> Cards() {
    std::vector<CardContent> cards;
    for (const ScorecardLine& line : LinesOf<ScorecardLine>(report_.state().workFile)) {
      if (line.lineType() != ScorecardLine::kCardHead) continue;
      cards.emplace_back();
      EXPECT_EQ(ReadCard(report_.state().workFile, line.cardStart(), cards.back()), kOk);
    }
    return cards;
  }
  static Lines Names(const CardContent& card) {
    Lines names;
    for (const CardPlayer& player : card.players) names.push_back(player.name);
    return names;
  }

  // Prints every card on a page of the size and returns the card boxes'
  // frames' tops (the thick top rule of each card) by page.
  int Print(const DeviceRect& page) {
    device_.clear();
    PrintableReport& printable = report_;
    const int width = printable.LayOutOnPage(page, device_.metrics());
    return printable.PrintLines(device_, page, 4 * 16, width);
  }
};

// The strokes a handicap receives on a hole of that index, worked out on
// their own: h div 18 on every hole and one more on the h mod 18 hardest;
// a plus handicap gives back from index 18 down.
int Expected(int handicap, int index) {
  if (handicap >= 0) return handicap / 18 + (index <= handicap % 18 ? 1 : 0);
  const int plus = -handicap;
  return -(plus / 18 + (index > 18 - plus % 18 ? 1 : 0));
}

TEST_F(ScorecardsTest, EachHoleIsMarkedWithTheStrokesItsHandicapReceives) {
  SetMethod(kHandicap);
  AddGroup(1, "G", "1", "08:00");
  // Typed handicaps 0 to 40; a Handicap Index of +2.2 and +19.0 on a
  // course rated as its par with slope 113 gives Playing Handicaps of +2
  // and +19 at 100 %, and +20 at 105 %.
  HeaderRecord(CurrentTournament().header).setAllowance(105);
  for (const int typed : {0, 5, 18, 22, 36, 40}) {
    AddPlayer({.last = "H" + std::to_string(100 + typed),
               .handicap = static_cast<std::uint16_t>(typed),
               .groupId = 1});
  }
  const HeaderRecord header(CurrentTournament().header);
  header.setCourseRating(kMale, 720);
  header.setSlopeRating(kMale, 113);
  for (const std::int16_t index : {-19, -190}) {
    TournamentRecord record =
        PlayerOf({.last = index == -19 ? "Plus2" : "Plus20", .groupId = 1, .id = ++lastPlayerId_});
    PlayerRecord(record).setHandicapIndex(index);
    Append(record);
  }
  OpenAndBuild();
  const std::vector<CardContent> cards = Cards();
  ASSERT_EQ(cards.size(), 2u);  // eight players, four to a card
  std::map<std::string, int> handicaps{{"H100", 0},  {"H105", 5},  {"H118", 18},  {"H122", 22},
                                       {"H136", 36}, {"H140", 40}, {"Plus2", -2}, {"Plus20", -20}};
  std::size_t seen = 0;
  for (const CardContent& card : cards) {
    for (const CardPlayer& player : card.players) {
      SCOPED_TRACE(player.name);
      ASSERT_TRUE(player.handicap);
      EXPECT_EQ(*player.handicap, handicaps.at(player.name));
      for (std::size_t hole = 0; hole < kHoleCount; ++hole)
        EXPECT_EQ(player.strokes[hole], Expected(*player.handicap, kMen[hole])) << hole + 1;
      ++seen;
    }
  }
  EXPECT_EQ(seen, 8u);

  // On the drawn cards each hole's box of a player's row holds its marks:
  // a dot per stroke received, "+" per stroke given back.
  const DeviceRect box{0, 0, 1200, 600};
  const CardCourse course = CardCourseOf(CurrentTournament().header);
  for (const CardContent& card : cards) {
    device_.clear();
    ASSERT_TRUE(DrawScorecard(device_, course, card, box, device_.metrics(), "", box));
    std::map<int, int> holeAt;  // a hole's column by its left edge, from the HOLE row
    for (const DrawnText& text : device_.drawn()) {
      const int number = std::atoi(text.text.c_str());
      if (number >= 1 && number <= 18 && text.text == std::to_string(number) && holeAt.size() < 18)
        holeAt.emplace(text.clip.left, number);
    }
    ASSERT_EQ(holeAt.size(), 18u);
    std::map<std::pair<int, int>, std::string> marks;  // (row's top, hole) -> marks
    for (const DrawnText& text : device_.drawn()) {
      if (text.text.find_first_not_of("\x95+") != std::string::npos) continue;
      ASSERT_EQ(holeAt.count(text.clip.left), 1u) << text.text;
      marks[{text.clip.top, holeAt[text.clip.left]}] = text.text;
    }
    for (const CardPlayer& player : card.players) {
      SCOPED_TRACE(player.name);
      // The player's row: where the player's name is drawn.
      const auto name =
          std::find_if(device_.drawn().begin(), device_.drawn().end(),
                       [&](const DrawnText& text) { return text.text == player.name; });
      ASSERT_NE(name, device_.drawn().end());
      for (int hole = 1; hole <= 18; ++hole) {
        const auto found = marks.find({name->clip.top, hole});
        const std::string shown = found == marks.end() ? "" : found->second;
        EXPECT_EQ(shown, StrokeMarks(player.strokes[static_cast<std::size_t>(hole - 1)])) << hole;
      }
    }
  }
}

// In a four-ball the players carry the strokes of the team allowance:
// typed 20 and 10 at 85 % are 17 and 9 (8.5 rounds up); a player in no
// team keeps his own 20.
TEST_F(ScorecardsTest, AFourBallsPlayersReceiveTheirStrokesAtTheTeamAllowance) {
  SetMethod(kStableford);
  HeaderRecord(CurrentTournament().header).setTeamFormat(kBestScores);
  AddGroup(1, "G", "1", "08:00");
  for (const auto& [name, typed, team] :
       {std::tuple{"Ames", 20, 3}, std::tuple{"Brown", 10, 3}, std::tuple{"Cole", 20, 0}}) {
    const RecordNumber r = AddPlayer(
        {.last = name, .handicap = static_cast<std::uint16_t>(typed), .groupId = 1});
    TournamentRecord record = ReadWorking(r);
    PlayerRecord(record).setTeam(static_cast<std::uint16_t>(team));
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
  }
  OpenAndBuild();
  const std::vector<CardContent> cards = Cards();
  ASSERT_EQ(cards.size(), 1u);
  std::map<std::string, int> handicaps;
  for (const CardPlayer& player : cards[0].players) handicaps[player.name] = *player.handicap;
  EXPECT_EQ(handicaps, (std::map<std::string, int>{{"Ames", 17}, {"Brown", 9}, {"Cole", 20}}));
}

TEST_F(ScorecardsTest, StrokeMarksAreDotsReceivedAndPlusesGivenBack) {
  EXPECT_EQ(StrokeMarks(0), "");
  EXPECT_EQ(StrokeMarks(1), "\x95");
  EXPECT_EQ(StrokeMarks(3), "\x95\x95\x95");
  EXPECT_EQ(StrokeMarks(-1), "+");
  EXPECT_EQ(StrokeMarks(-2), "++");
}

TEST_F(ScorecardsTest, AGroupTakesACardOfUpToFourAndAPlayerWithoutAGroupOneOfHisOwn) {
  SetMethod(kStableford);
  AddGroup(1, "Early", "1", "08:00");
  AddGroup(2, "Late", "10", "08:00");
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddPlayer({.last = name, .groupId = 1});
  AddPlayer({.last = "G", .groupId = 2});
  AddPlayer({.last = "H"});
  OpenAndBuild();
  std::vector<CardContent> cards = Cards();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(Names(cards[0]), (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(Names(cards[1]), (Lines{"E", "F"}));
  EXPECT_EQ(cards[1].group, "Early");
  EXPECT_EQ(cards[2].group, "Late");  // 08:00 from hole 10 after hole 1
  EXPECT_EQ(cards[2].startingHole, "10");
  EXPECT_EQ(Names(cards[3]), (Lines{"H"}));
  EXPECT_EQ(cards[3].group, "");
  // Each card takes its fixed number of lines.
  EXPECT_EQ(report_.state().lineCount, 4 * kScorecardLines);

  preview_.Close();
  report_.SetCardsFor(CardsFor::kPlayers);
  OpenAndBuild();
  cards = Cards();
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_EQ(Names(cards[4]), (Lines{"E"}));
  EXPECT_EQ(cards[4].teeTime, "08:00");
}

TEST_F(ScorecardsTest, ACardShowsWhatItsMethodScoresBy) {
  AddGroup(1, "G", "1", "08:00");
  HeaderRecord(CurrentTournament().header).setStrokeIndexes(kFemale, kWomen);
  AddPlayer({.last = "Amy", .gender = kFemale, .handicap = 18, .groupId = 1});
  AddPlayer({.last = "Bob", .handicap = 9, .groupId = 1});
  struct Case {
    std::uint16_t method;
    bool handicaps;
    const char* row;  // under each player's strokes, or nullptr
  };
  for (const Case c : {Case{kStableford, true, "POINTS"}, Case{kParBogey, true, "RESULT"},
                       Case{kHandicap, true, nullptr}, Case{kScratch, false, nullptr},
                       Case{kPeoriaRules, false, nullptr}}) {
    SCOPED_TRACE(c.method);
    SetMethod(c.method);
    preview_.Close();
    OpenAndBuild();
    const std::vector<CardContent> cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].players[0].handicap.has_value(), c.handicaps);
    device_.clear();
    const DeviceRect box{0, 0, 1200, 600};
    ASSERT_TRUE(DrawScorecard(device_, CardCourseOf(CurrentTournament().header), cards[0], box,
                              device_.metrics(), "", box));
    const Lines texts = device_.texts();
    auto shows = [&](const std::string& text) {
      return std::count(texts.begin(), texts.end(), text);
    };
    EXPECT_EQ(shows("POINTS"), c.row != nullptr && std::string(c.row) == "POINTS" ? 2 : 0);
    EXPECT_EQ(shows("RESULT"), c.row != nullptr && std::string(c.row) == "RESULT" ? 2 : 0);
    // A woman plays off the women's indexes, which differ: both rows.
    EXPECT_EQ(shows("INDEX MEN"), 1);
    EXPECT_EQ(shows("INDEX WOMEN"), 1);
    EXPECT_EQ(shows("OUT"), 1);
    EXPECT_EQ(shows("IN"), 1);
    EXPECT_EQ(shows("TOTAL"), 1);
    EXPECT_EQ(shows("36"), 2);  // each nine's par
    EXPECT_EQ(shows("72"), 1);
    EXPECT_EQ(shows("Marker's signature"), 1);
    EXPECT_EQ(shows("Player's signature"), 1);
    if (c.handicaps) {
      // Amy's 18 is a stroke on every hole by the women's indexes.
      EXPECT_EQ(
          cards[0].players[0].strokes, HoleStrokes{} = [] {
            HoleStrokes all{};
            all.fill(1);
            return all;
          }());
    }
  }
}

TEST_F(ScorecardsTest, ThePagesQrCodeAndEntryCodeComeOnlyWithLiveResults) {
  SetMethod(kHandicap);
  TournamentRecord record = GroupOf(1, "G");
  GroupRecord(record).setEntryCode("ABCD2345");
  Append(record);
  AddPlayer({.last = "Amy", .groupId = 1});
  OpenAndBuild();
  const std::vector<CardContent> cards = Cards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].entryCode, "ABCD2345");
  const DeviceRect box{0, 0, 1200, 600};
  device_.clear();
  ASSERT_TRUE(DrawScorecard(device_, CardCourseOf(CurrentTournament().header), cards[0], box,
                            device_.metrics(), "", box));
  EXPECT_TRUE(device_.filled().empty());
  Lines texts = device_.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Entry code: ABCD2345"), 0);

  device_.clear();
  ASSERT_TRUE(DrawScorecard(device_, CardCourseOf(CurrentTournament().header), cards[0], box,
                            device_.metrics(), "http://10.0.0.2:8080/", box));
  texts = device_.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Entry code: ABCD2345"), 1);
  // The code's modules, filled in a square at the card's top right.
  const QrModules code = QrModulesOf("http://10.0.0.2:8080/score#code=ABCD2345");
  ASSERT_GT(code.width, 0);
  long long area = 0;
  for (const RecordingDevice::FilledRect& filled : device_.filled()) {
    EXPECT_GT(filled.rect.left, box.width() * 5 / 6);
    EXPECT_LT(filled.rect.bottom, box.height() / 3);
    area += static_cast<long long>(filled.rect.width()) * filled.rect.height();
  }
  long long dark = 0;
  for (std::uint8_t m : code.dark) dark += m;
  const int module = std::min(1199 / 7, 599 / 3) / (code.width + 2 * kQrQuietZone);
  EXPECT_EQ(area, dark * module * module);
}

TEST_F(ScorecardsTest, PaperTakesTwoCardsToAPageEachWithinThePageArea) {
  SetMethod(kStableford);
  AddGroup(1, "G1", "1", "08:00");
  AddGroup(2, "G2", "1", "08:10");
  AddGroup(3, "G3", "1", "08:20");
  for (std::uint16_t g = 1; g <= 3; ++g) {
    for (const char* name : {"A", "B", "C", "D"})
      AddPlayer({.last = std::string(name) + std::to_string(g), .groupId = g});
  }
  OpenAndBuild();
  ASSERT_EQ(report_.build().cards, 3u);
  // The page areas of A4 and Letter at 72 units an inch, inside margins.
  for (const DeviceRect page : {DeviceRect{24, 80, 571, 810}, DeviceRect{24, 80, 588, 760}}) {
    SCOPED_TRACE(page.bottom);
    ASSERT_EQ(Print(page), 0);
    EXPECT_EQ(device_.pageEnds(), 2);
    EXPECT_EQ(device_.textsOnPage(1).back(), "Vernmark - Page 1");
    EXPECT_EQ(device_.textsOnPage(2).back(), "Vernmark - Page 2");
    EXPECT_EQ(device_.textsOnPage(2).front(), "Spring Cup");  // the title of a later page
    // Every rule within the page area; the two cards of page 1 apart, the
    // second below the first.
    std::map<int, std::vector<int>> frameTops;  // page -> tops of the cards' frames
    for (const RecordingDevice::DrawnLine& line : device_.lines()) {
      EXPECT_GE(std::min(line.x1, line.x2), page.left);
      EXPECT_LT(std::max(line.x1, line.x2), page.right);
      EXPECT_GE(std::min(line.y1, line.y2), page.top);
      EXPECT_LT(std::max(line.y1, line.y2), page.bottom);
      EXPECT_EQ(line.clip, page);
      if (line.weight == LineWeight::kThick && line.y1 == line.y2 && line.x1 == page.left &&
          line.x2 == page.right - 1) {
        frameTops[line.page].push_back(line.y1);
      }
    }
    const DeviceRect first = ScorecardsReport::CardOnPage(page, 16, 0);
    const DeviceRect second = ScorecardsReport::CardOnPage(page, 16, 1);
    EXPECT_EQ(first.height(), second.height());
    EXPECT_GT(second.top, first.bottom);
    EXPECT_LE(second.bottom, page.bottom - 2 * 16);
    EXPECT_GE(first.top, page.top + 2 * 16);
    EXPECT_EQ(std::count(frameTops[1].begin(), frameTops[1].end(), first.top), 1);
    EXPECT_EQ(std::count(frameTops[1].begin(), frameTops[1].end(), second.top), 1);
    EXPECT_EQ(std::count(frameTops[2].begin(), frameTops[2].end(), first.top), 1);
    EXPECT_EQ(std::count(frameTops[2].begin(), frameTops[2].end(), second.top), 0);
  }
}

TEST_F(ScorecardsTest, ThePreviewDrawsTheCardsItsLinesShowAndAFailedCallStopsIt) {
  SetMethod(kHandicap);
  AddGroup(1, "G1", "1", "08:00");
  AddGroup(2, "G2", "1", "08:10");
  AddPlayer({.last = "A", .groupId = 1});
  AddPlayer({.last = "B", .groupId = 2});
  OpenAndBuild();
  PaintAll();
  Lines texts = device_.texts();
  // The first card shows (the area holds 15 lines of its 26); the second not yet.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "B"), 0);
  preview_.ScrollVertically(7);  // to the bottom
  PaintAll();
  texts = device_.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "B"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Spring Cup"),
            2);  // the title, and card B's head

  device_.clear();
  device_.FailAtCall(3);
  preview_.Paint(device_, report_.state().bodyArea);
  EXPECT_LE(device_.drawn().size() + device_.lines().size(), 2u);
}

}  // namespace
}  // namespace vernmark::testing
