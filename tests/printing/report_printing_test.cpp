// The three reports printed by the print job from their built previews:
// their layout with the printer's metrics on the page area, the pages and
// footers of each report's own page breaks, the title on each report's
// width, a report with no lines, and Cancel during the first page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "printing/print_cancel.h"
#include "printing/print_job.h"
#include "printing_fakes.h"
#include "reports/player_cards_report.h"
#include "reports/player_list_report.h"
#include "reports/report_fixture.h"
#include "reports/score_report.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Texts = std::vector<std::string>;

// The printer's metrics differ from the preview's (8 across, 16 down):
// charWidth 10 in a variable-pitch font (capsWidth 15), lineHeight 20. Its
// page area is {30, 100, 770, 400}: H = 300 holds 9 lines on page 1 (from
// y 180) and 11 on later pages (from y 140), under a page-full mark at 340.
// The scores have a head of one line under the title: their page 1 holds 8
// lines, from y 200.
constexpr PageSizes kPage{800, 440, 850, 460};
constexpr int kTop = 100;
constexpr int kFirstLineY = 180;
constexpr int kScoresFirstLineY = 200;
constexpr int kLaterFirstLineY = 140;
constexpr int kFirstColumnX = 31;
constexpr int kLineHeight = 20;

const Texts kOnePage{"Vernmark"};
const Texts kTwoPages{"Vernmark - Page 1", "Vernmark - Page 2"};
const Texts kScoreHeadings{"PLAYER", "M/F", "GROSS", "HANDICAP", "NET"};
// The head of the fixture's tournament: no course, no date.
const char* const kScoresHead = "Handicap - allowance 100%";

class ReportPrinting : public ReportTest {
 protected:
  // A tournament without groups, flights or players.
  void NewField() {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    std::filesystem::remove(App().workingFileName);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    SetHeader("Spring Cup", kHandicap);
    lastPlayerId_ = 0;
  }
  // Players prefix1 ... prefixN, in name order for up to nine.
  void AddPlayers(const std::string& prefix, int count, std::uint16_t gender = kMale,
                  std::uint16_t groupId = 0, std::uint16_t chosen = 0) {
    for (int i = 1; i <= count; ++i)
      AddPlayer({.last = prefix + std::to_string(i),
                 .gender = gender,
                 .groupId = groupId,
                 .reportSelected = chosen});
  }

  // Opens the report's preview over the tournament, lets it build, prints
  // it through the job as its Print button does, and closes the preview.
  template <typename Report>
  void Print() {
    Report report(CurrentTournament().header);
    ReportPreview preview(report, window_);
    preview.Open();
    preview.Build();
    printer_.clear();
    platform_.log.clear();
    platform_.pumps = 0;
    PrintJob() = PrintJobState{};
    PrintReport(platform_, report);
    preview.Close();
  }
  void PrintScores(std::uint16_t primary, std::uint16_t secondary) {
    StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({primary, secondary}));
    Print<ScoreReport>();
  }
  void PrintPlayerList(std::uint16_t order, bool groupDetail = false) {
    StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord({order, groupDetail, false}));
    Print<PlayerListReport>();
  }
  void PrintCards() { Print<PlayerCardsReport>(); }

  Texts Footers() const {
    Texts footers;
    for (const DrawnText& d : printer_.drawn())
      if (d.text.starts_with("Vernmark")) footers.push_back(d.text);
    return footers;
  }
  // The first text printed with these characters.
  DrawnText Find(const std::string& text) const {
    for (const DrawnText& d : printer_.drawn())
      if (d.text == text) return d;
    ADD_FAILURE() << "not printed: " << text;
    return {};
  }
  // The job reached its end and was not abandoned.
  bool JobEnded() const {
    const JobLog steps = platform_.Steps();
    return std::count(steps.begin(), steps.end(), "end doc") == 1 &&
           std::count(steps.begin(), steps.end(), "abandon") == 0;
  }

  RecordingDevice printer_{10, kLineHeight, true};
  FakeJobPlatform platform_{printer_, kPage};
};

TEST_F(ReportPrinting, TheScoresFillPageOneExactlyOrBreakBeforeTheNextPlayer) {
  AddPlayer({.last = "A", .gender = kFemale});
  AddPlayers("P", 7);
  PrintScores(4, 1);  // by player name: no ranks
  EXPECT_TRUE(JobEnded());
  EXPECT_EQ(printer_.pageEnds(), 1);
  EXPECT_EQ(Footers(), kOnePage);
  // The title on W / 2 at the top, the head under it, the headings three
  // lines down and the lines from five lines down, laid out from the page
  // area's left + 1 with the printer's character width.
  EXPECT_EQ(printer_.drawn().front().text, "Spring Cup");
  EXPECT_EQ(printer_.drawn().front().x, 740 / 2);
  EXPECT_EQ(printer_.drawn().front().y, kTop);
  EXPECT_EQ(printer_.drawn()[1].text, kScoresHead);
  EXPECT_EQ(printer_.drawn()[1].x, 740 / 2);
  EXPECT_EQ(printer_.drawn()[1].align, TextAlign::kCentre);
  EXPECT_EQ(printer_.drawn()[1].y, kTop + kLineHeight);
  EXPECT_EQ(Find("PLAYER").y, kTop + 3 * kLineHeight);
  EXPECT_EQ(Find("A").x, kFirstColumnX);
  EXPECT_EQ(Find("A").y, kScoresFirstLineY);
  EXPECT_EQ(Find("F").x, kFirstColumnX + 6 * 10 + 4 * 10);  // PLAYER's 6 and the gap
  EXPECT_EQ(Find("P7").y, PageFullMark({30, 100, 770, 400}, kLineHeight));

  AddPlayer({.last = "Q"});
  PrintScores(4, 1);
  EXPECT_TRUE(JobEnded());
  EXPECT_EQ(printer_.pageEnds(), 2);
  EXPECT_EQ(Footers(), kTwoPages);
  Texts page2 = kScoreHeadings;
  for (const char* text : {"Q", "0", "0", "0", "Vernmark - Page 2"}) page2.push_back(text);
  EXPECT_EQ(printer_.textsOnPage(2), page2);
  EXPECT_EQ(Find("NET").y, kTop + 3 * kLineHeight);  // page 1's headings
  EXPECT_EQ(printer_.drawn()[printer_.drawn().size() - page2.size()].y, kTop);
  EXPECT_EQ(Find("Q").y, kLaterFirstLineY);
}

TEST_F(ReportPrinting, AScoresSeparatorOnlyMovesDownAndStartsNoPageOfItsOwn) {
  struct Case {
    const char* what;
    int men;
    int women;
    std::uint16_t primary;  // 1 by gender; 2 by group, the second group empty
    const char* text;       // where this text lands
    int page;
    int y;
    int pages;
  };
  const int mark = kScoresFirstLineY + 7 * kLineHeight;
  const Case cases[] = {
      // Men, M1 ... M7 fill page 1; the separator past the mark starts
      // nothing, Women starts page 2 with W1.
      {"separator past the mark", 7, 1, 1, "W1", 2, kLaterFirstLineY + kLineHeight, 2},
      // Men, M1 ... M4, the separator, Women, W1 on the mark: W2 starts
      // page 2.
      {"separator above the mark", 4, 2, 1, "W1", 1, mark, 2},
      // Men, M1 ... M5, the separator, Women on the mark: Women goes to
      // page 2 with W1 rather than stay alone at the foot of page 1.
      {"heading on the mark", 5, 1, 1, "Women", 2, kLaterFirstLineY, 2},
      // A, M1 ... M7 and the separator of the empty group: one page.
      {"separator last", 7, 0, 2, "M7", 1, mark, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewField();
    AddGroup(1, "A");
    AddGroup(2, "B");
    AddPlayers("M", c.men, kMale, 1);
    AddPlayers("W", c.women, kFemale, 1);
    PrintScores(c.primary, 1);
    EXPECT_TRUE(JobEnded());
    EXPECT_EQ(printer_.pageEnds(), c.pages);
    EXPECT_EQ(Footers(), c.pages == 1 ? kOnePage : kTwoPages);
    EXPECT_EQ(Find(c.text).page, c.page);
    EXPECT_EQ(Find(c.text).y, c.y);
  }
}

TEST_F(ReportPrinting, ThePlayerListBreaksBeforeAnyLineBelowTheMarkBlankLinesToo) {
  AddGroup(1, "A");
  AddGroup(2, "B");
  AddPlayers("P", 6, kMale, 1);
  AddPlayer({.last = "Q", .groupId = 2});
  PrintPlayerList(2);
  // A, blank, P1 ... P6, blank | B, blank, Q: the blank line after P6 lies
  // on the mark, B below it.
  EXPECT_TRUE(JobEnded());
  EXPECT_EQ(printer_.pageEnds(), 2);
  EXPECT_EQ(printer_.textsOnPage(1), (Texts{"Spring Cup", "PLAYER", "A", "P1", "P2", "P3", "P4",
                                            "P5", "P6", "Vernmark - Page 1"}));
  EXPECT_EQ(printer_.textsOnPage(2), (Texts{"PLAYER", "B", "Q", "Vernmark - Page 2"}));
  EXPECT_EQ(Find("B").y, kLaterFirstLineY);
  EXPECT_EQ(Find("B").x, 740 / 2);
  EXPECT_EQ(Find("B").align, TextAlign::kCentre);
  EXPECT_EQ(Find("Q").y, kLaterFirstLineY + 2 * kLineHeight);

  // One more player in A pushes its blank line below the mark: that line
  // starts page 2 although it shows nothing.
  NewField();
  AddGroup(1, "A");
  AddGroup(2, "B");
  AddPlayers("P", 7, kMale, 1);
  AddPlayer({.last = "Q", .groupId = 2});
  PrintPlayerList(2);
  EXPECT_EQ(printer_.textsOnPage(2), (Texts{"PLAYER", "B", "Q", "Vernmark - Page 2"}));
  EXPECT_EQ(Find("B").y, kLaterFirstLineY + kLineHeight);
}

TEST_F(ReportPrinting, APlayerListHeadingGoesToTheNextPageWithItsDetailsAndFirstPlayer) {
  struct Case {
    const char* what;
    int players;       // in A
    bool groupDetail;  // B's starting hole "10" under its name
    Texts page2;
  };
  const Case cases[] = {
      // A, blank, P1 ... P5, blank, B on the mark, blank, Q.
      {"the heading on the mark", 5, false, {"PLAYER", "B", "Q", "Vernmark - Page 2"}},
      // A, blank, P1 ... P4, blank, B, 10 on the mark, blank, Q.
      {"its detail on the mark", 4, true, {"PLAYER", "B", "10", "Q", "Vernmark - Page 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewField();
    AddGroup(1, "A");
    AddGroup(2, "B", "10");
    AddPlayers("P", c.players, kMale, 1);
    AddPlayer({.last = "Q", .groupId = 2});
    PrintPlayerList(2, c.groupDetail);
    EXPECT_TRUE(JobEnded());
    EXPECT_EQ(printer_.pageEnds(), 2);
    EXPECT_EQ(printer_.textsOnPage(2), c.page2);
    EXPECT_EQ(Find("B").page, 2);
    EXPECT_EQ(Find("B").y, kLaterFirstLineY);
    // Page 1 ends with the last player of A.
    const Texts page1 = printer_.textsOnPage(1);
    EXPECT_EQ(page1.rbegin()[1], "P" + std::to_string(c.players));
  }
}

TEST_F(ReportPrinting, EachCardHasAPageOfItsOwnUnderTheTitleWithTheProductNameBelow) {
  AddGroup(1, "Blue", "10", "9:30");
  AddPlayer({.last = "Adams", .groupId = 1, .reportSelected = 1});
  AddPlayer({.last = "Baker", .reportSelected = 0});
  AddPlayer({.last = "Clark", .reportSelected = 1});
  AddPlayer({.last = "Dunn", .reportSelected = 1});
  PrintCards();
  EXPECT_TRUE(JobEnded());
  EXPECT_EQ(printer_.pageEnds(), 3);
  EXPECT_EQ(Footers(), (Texts{"Vernmark", "Vernmark", "Vernmark"}));
  const char* const names[] = {"NAME: Adams", "NAME: Clark", "NAME: Dunn"};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const Texts texts = printer_.textsOnPage(page);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Spring Cup");
    EXPECT_EQ(texts[1], names[page - 1]);
    EXPECT_EQ(texts.back(), "Vernmark");
    const DrawnText name = Find(names[page - 1]);
    EXPECT_EQ(name.page, page);
    EXPECT_EQ(name.x, kFirstColumnX);
    // Under the headings' place on page 1; three lines under the title later.
    EXPECT_EQ(name.y, page == 1 ? kFirstLineY : kTop + 3 * kLineHeight);
  }
  for (const DrawnText& d : printer_.drawn()) {
    if (d.text == "Spring Cup") {
      EXPECT_EQ(d.y, kTop);
      EXPECT_EQ(d.x, 740 / 2);
    }
  }
  EXPECT_EQ(Find("TEE TIME: 9:30").page, 1);
  EXPECT_TRUE(printer_.textsOnPage(4).empty());
}

TEST_F(ReportPrinting, TheTitleIsCentredOnEachReportsOwnWidth) {
  // A name of 102 characters: 1020 across with the printer's font.
  AddPlayer({.last = std::string(50, 'L'), .first = std::string(50, 'F'), .reportSelected = 1});
  struct Case {
    const char* what;
    std::function<void()> print;
    int reportWidth;
  };
  const Case cases[] = {
      {"scores: the page area", [this] { PrintScores(4, 1); }, 740},
      // The name gives way: the columns fit the page area.
      {"player list: the page area", [this] { PrintPlayerList(1); }, 740},
      {"cards: the longest line", [this] { PrintCards(); }, (6 + 102) * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.print();
    EXPECT_TRUE(JobEnded());
    EXPECT_EQ(printer_.drawn().front().text, "Spring Cup");
    EXPECT_EQ(printer_.drawn().front().x, c.reportWidth / 2);
    // The footer stays in the middle of the page area.
    EXPECT_EQ(printer_.drawn().back().x, 30 + 740 / 2);
  }
}

TEST_F(ReportPrinting, AReportWithNoLinesPrintsOnePageWithTitleHeadingsAndFooter) {
  AddGroup(1, "A");
  AddPlayer({.last = "Adams"});  // in no group or flight, not chosen
  struct Case {
    const char* what;
    std::function<void()> print;
    Texts texts;
  };
  Texts scores{"Spring Cup", kScoresHead};
  scores.insert(scores.end(), kScoreHeadings.begin(), kScoreHeadings.end());
  scores.push_back("Vernmark");
  const Case cases[] = {
      {"scores by group", [this] { PrintScores(2, 1); }, scores},
      {"player list by flight",
       [this] {
         host_.Expect("Print Player List",
                      "WARNING: 1 players in this tournament have not been assigned to a flight "
                      "and therefore do not appear on this report.");
         PrintPlayerList(3);
       },
       Texts{"Spring Cup", "PLAYER", "Vernmark"}},
      {"cards of nobody", [this] { PrintCards(); }, Texts{"Spring Cup", "Vernmark"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.print();
    EXPECT_TRUE(JobEnded());
    EXPECT_EQ(printer_.pageEnds(), 1);
    EXPECT_EQ(printer_.texts(), c.texts);
  }
}

TEST_F(ReportPrinting, CancelDuringTheFirstPagePrintsNothingFurther) {
  AddPlayers("P", 9, kMale, 0, 1);
  AddPlayers("Q", 9, kMale, 0, 1);
  const std::function<void()> reports[] = {
      [this] { PrintScores(4, 1); },
      [this] { PrintPlayerList(1); },
      [this] { PrintCards(); },
  };
  for (const auto& print : reports) {
    platform_.cancelAtPump = 8;  // the eighth text fails: the job stops there
    print();
    EXPECT_EQ(platform_.Steps(),
              (JobLog{"select", "repaint", "disable", "cancel box: Printing \"Spring Cup\" ...",
                      "start doc: Vernmark - Spring Open", "enable", "destroy box", "enable",
                      "abandon"}));
    EXPECT_EQ(printer_.drawn().size(), 7u);
    EXPECT_EQ(printer_.pageEnds(), 0);
    EXPECT_EQ(platform_.pumps, 8);  // no event pass after the cancel
    EXPECT_TRUE(platform_.previewEnabled);
    EXPECT_FALSE(platform_.cancelBoxShown);
  }
}

}  // namespace
}  // namespace vernmark::testing
