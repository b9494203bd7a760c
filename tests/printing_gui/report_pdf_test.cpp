// The three reports printed as a user prints them: the main window's Print
// command, its options dialog, the preview over the tournament and its
// Print button, "PDF File" through the real QPrinter; the file read back
// with poppler for its pages, the tournament name at the top, the footers
// and the first and the last player. And a results report of 150 players
// over the pages that the job's page area and line height give.
#include <QListWidget>
#include <filesystem>

#include "platform/dialog_button_ids.h"
#include "printed_report_fixture.h"
#include "printing/printer_list.h"
#include "printing/qt_printer_setup.h"
#include "reports/score_report_build.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using Texts = std::vector<std::string>;

class ReportPdfTest : public PrintedReportTest {
 protected:
  // Blue (Adams, Clark), Red (Baker, Young), the flight Gold (Adams,
  // Young); nets 70, 72, 77, 78 in name order.
  void AddField() {
    AddGroup(1, "Blue", "1", "9:00");
    AddGroup(2, "Red", "10", "9:10");
    AddFlight(1, "Gold");
    AddPlayer({.last = "Adams",
               .first = "Al",
               .scores = GrossOf(80),
               .handicap = 10,
               .groupId = 1,
               .flightId = 1});
    AddPlayer({.last = "Baker",
               .first = "Bea",
               .gender = kFemale,
               .scores = GrossOf(77),
               .handicap = 5,
               .groupId = 2});
    AddPlayer({.last = "Clark", .first = "Cy", .scores = GrossOf(85), .handicap = 8, .groupId = 1});
    AddPlayer({.last = "Young",
               .first = "Yvonne",
               .gender = kFemale,
               .scores = GrossOf(90),
               .handicap = 12,
               .groupId = 2,
               .flightId = 1});
    ASSERT_EQ(CountRecords(), kOk);
  }
};

TEST_F(ReportPdfTest, EachReportPrintsFromItsPreviewToAPdfFile) {
  AddField();
  const auto chooseAdamsClarkYoung = [](QDialog& choice) {
    auto* list = ControlAs<QListWidget>(&choice, 1131);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    for (int entry : {0, 2, 3}) list->item(entry)->setSelected(true);
  };
  struct Case {
    const char* file;
    void (*command)(QWidget*);
    std::function<void(QDialog&)> choose;
    int okId;
    int pages;
    const char* head;  // under the title on page 1 (the results only)
    Texts headings;    // under the title and head on page 1 (the cards have none)
    Texts first;     // the columns of the first line below them
    Texts last;      // and of the last line above the footer on the last page
  };
  const Case cases[] = {
      {"scores.pdf",
       ScoresCommand,
       {},
       kOkButton,
       1,
       "Handicap - allowance 100%",
       Texts{"RANK", "PLAYER", "M/F", "GROUP", "FLIGHT", "GROSS", "HANDICAP", "NET"},
       Texts{"1", "Adams, Al", "Blue", "Gold", "80", "10", "70"},
       Texts{"4", "Young, Yvonne", "F", "Red", "Gold", "90", "12", "78"}},
      {"players.pdf",
       PlayerListCommand,
       {},
       kOkButton,
       1,
       nullptr,
       Texts{"PLAYER", "GROUP", "FLIGHT"},
       Texts{"Adams, Al", "Blue", "Gold"},
       Texts{"Young, Yvonne", "Red", "Gold"}},
      {"cards.pdf", CardsCommand, chooseAdamsClarkYoung, kPreviewPrintButton, 3, nullptr, Texts{},
       Texts{"NAME: Adams, Al"}, Texts{"NET SCORE: 78"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string pdf = Path(c.file);
    PrintToPdf(c.command, c.choose, c.okId, pdf);
    const PdfFacts facts = ReadPdfFacts(pdf);
    EXPECT_EQ(facts.title, "Vernmark - Spring Cup");
    ASSERT_EQ(facts.pages, c.pages);
    for (int page = 1; page <= facts.pages; ++page) {
      SCOPED_TRACE(page);
      const Texts lines = ReadPdfLines(pdf, page);
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines.front(), "Spring Cup");
      EXPECT_EQ(lines.back(), "Vernmark");
    }
    const Texts firstPage = ReadPdfLines(pdf, 1);
    const Texts lastPage = ReadPdfLines(pdf, facts.pages);
    std::size_t firstLine = 1;
    if (c.head != nullptr) EXPECT_EQ(firstPage[firstLine++], c.head);
    if (!c.headings.empty()) {
      EXPECT_EQ(Words(firstPage[firstLine++]), c.headings);
    }
    EXPECT_EQ(Columns(firstPage[firstLine]), c.first);
    EXPECT_EQ(Columns(lastPage.rbegin()[1]), c.last);
  }
  EXPECT_EQ(ReadPdfLines(Path("cards.pdf"), 2)[1], "NAME: Clark, Cy");
  // Only the work file of the tournament is left in TEMP: each preview
  // deleted its report work file.
  EXPECT_EQ(TempFiles(), (Texts{"00000000.TMP"}));
}

TEST_F(ReportPdfTest, AResultsReportOf150PlayersFillsThePagesItsPageAreaGives) {
  AddRankedField(150);
  const std::string pdf = Path("results.pdf");
  PrintToPdf(ScoresCommand, {}, kOkButton, pdf);

  const JobPage page = PageOfPrinter(PdfFilePrinter(), Path("probe.pdf"));
  const int pages = PagesFor(150, page, 1);  // the head takes a line of page 1
  ASSERT_GE(pages, 2);
  const PdfFacts facts = ReadPdfFacts(pdf);
  EXPECT_EQ(facts.title, "Vernmark - Spring Cup");
  ASSERT_EQ(facts.pages, pages);

  Texts players;
  for (int n = 1; n <= pages; ++n) {
    SCOPED_TRACE(n);
    const Texts lines = ReadPdfLines(pdf, n);
    ASSERT_GE(lines.size(), 3u);
    // The title and the head on page 1 only; the headings at the top of
    // every page.
    const std::size_t headings = n == 1 ? 2 : 0;
    if (n == 1) {
      EXPECT_EQ(lines.front(), "Spring Cup");
      EXPECT_EQ(lines[1], "Handicap - allowance 100%");
    }
    EXPECT_EQ(Words(lines[headings]), (Texts{"RANK", "PLAYER", "M/F", "GROSS", "HANDICAP", "NET"}));
    EXPECT_EQ(lines.back(), "Vernmark - Page " + std::to_string(n));
    for (std::size_t i = headings + 1; i + 1 < lines.size(); ++i) {
      const Texts columns = Columns(lines[i]);
      ASSERT_EQ(columns.size(), 5u) << lines[i];
      EXPECT_EQ(columns[0], std::to_string(players.size() + 1));
      players.push_back(columns[1]);
    }
  }
  // Every player once, in rank order, none cut off at a page's end.
  ASSERT_EQ(players.size(), 150u);
  EXPECT_EQ(players.front(), "Player 001");
  EXPECT_EQ(players.back(), "Player 150");
}

// A Stableford day in two flights with countback, printed by flight as a
// club prints it, with one player whose name is 20, 36 or 52 characters
// long, on A4 and on Letter: every line keeps its POINTS and COUNTBACK,
// and the long name is shortened with "..." where it does not fit.
TEST_F(ReportPdfTest, ALongNameNeverPushesTheResultColumnsOffTheSheet) {
  struct Name {
    const char* first;
    const char* last;
  };
  const Name names[] = {{"Anna-Lena", "Whitworth"},
                        {"Max-Alexander", "Featherstone-Cholmond"},
                        {"Maximilian-Alexander", "Featherstonehaugh-Cholmondeley"}};
  const QPageSize::PageSizeId sheets[] = {QPageSize::A4, QPageSize::Letter};
  for (const Name& name : names) {
    for (const QPageSize::PageSizeId sheet : sheets) {
      const std::string longName = std::string(name.last) + ", " + name.first;
      SCOPED_TRACE(longName + (sheet == QPageSize::A4 ? " on A4" : " on Letter"));
      NewTournament("Saturday Stableford", kStableford);
      const HeaderRecord header(CurrentTournament().header);
      header.setCourseName("Vernmark Links");
      header.setAllowance(95);
      HoleArray fours{};
      fours.fill(4);
      header.setPar(fours);
      header.setStrokeIndexes(kMale,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
      TournamentRecord stored = CurrentTournament().header;
      ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
      AddGroup(1, "Hole 10B");
      AddFlight(1, "Gold");
      AddFlight(2, "Silver");
      HoleArray lateBirdie = fours;
      lateBirdie[0] = 5;
      lateBirdie[9] = 3;
      AddPlayer({.last = "Cole",
                 .first = "Di",
                 .scores = lateBirdie,
                 .handicap = 12,
                 .groupId = 1,
                 .flightId = 1});
      AddPlayer({.last = "Dunn",
                 .first = "Ed",
                 .scores = fours,
                 .handicap = 12,
                 .groupId = 1,
                 .flightId = 1});
      AddPlayer({.last = name.last,
                 .first = name.first,
                 .scores = fours,
                 .handicap = 18,
                 .groupId = 1,
                 .flightId = 2});
      ASSERT_EQ(CountRecords(), kOk);
      StoreMisc(kScoreReportOptionsRecord,
                ScoreReportOptionsRecord({kSortByFlight, kThenByNetScore, true}));
      QPageLayout layout = MakePrinter(PdfFilePrinter())->pageLayout();
      layout.setPageSize(QPageSize(sheet));
      KeepPdfFilePageLayout(layout);
      const std::string pdf = Path("fitted.pdf");
      std::filesystem::remove(pdf);
      PrintToPdf(ScoresCommand, {}, kOkButton, pdf);

      const Texts lines = ReadPdfLines(pdf, 1);
      ASSERT_EQ(lines.size(), 9u);
      EXPECT_EQ(lines[1], "Vernmark Links - Stableford - allowance 95%");
      EXPECT_EQ(Words(lines[2]), (Texts{"RANK", "PLAYER", "M/F", "GROUP", "FLIGHT", "GROSS",
                                        "HANDICAP", "POINTS", "COUNTBACK"}));
      EXPECT_EQ(lines[3], "Gold");
      EXPECT_EQ(Columns(lines[4]),
                (Texts{"1", "Cole, Di", "Hole 10B", "Gold", "72", "12", "48", "last 9"}));
      EXPECT_EQ(Columns(lines[5]),
                (Texts{"2", "Dunn, Ed", "Hole 10B", "Gold", "72", "12", "48", "last 9"}));
      EXPECT_EQ(lines[6], "Silver");
      const Texts last = Columns(lines[7]);
      ASSERT_EQ(last.size(), 7u) << lines[7];
      EXPECT_EQ((Texts{last[0], last[2], last[3], last[4], last[5], last[6]}),
                (Texts{"1", "Hole 10B", "Silver", "72", "18", "54"}));
      // The whole name, or its beginning and the dots.
      if (last[1] != longName) {
        ASSERT_TRUE(last[1].ends_with("...")) << last[1];
        EXPECT_EQ(longName.rfind(last[1].substr(0, last[1].size() - 3), 0), 0u) << last[1];
        EXPECT_GE(last[1].size(), 12u);
      }
      if (longName.size() == 52) EXPECT_NE(last[1], longName);
    }
  }
}

}  // namespace
}  // namespace vernmark::testing
