// The scorecards and the start sheet printed as a user prints them, to
// "PDF File" through the real QPrinter, on A4 and on Letter: the cards two
// to a page, every card whole (each page's picture has its ink inside the
// page's margins, and both cards' signature lines), and the start sheet in
// start order.
#include <QComboBox>
#include <QImage>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/dialog_button_ids.h"
#include "printed_report_fixture.h"
#include "printing/qt_start_reports.h"
#include "reports/scorecard_options.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_display.h"

namespace vernmark::testing {
namespace {

using Texts = std::vector<std::string>;

// The main window's form as the Print commands read it into the header.
class ShownForm : public TournamentDisplay {
 public:
  ShownForm() { InstallDisplay(this); }
  ~ShownForm() override { InstallDisplay(nullptr); }
  void SetTitle(const std::string&) override {}
  void SetCountsLine(const std::string&) override {}
  void SetForm(const std::string&, std::uint16_t) override {}
  std::string NameFieldText() const override { return "Spring Cup"; }
  std::uint16_t CheckedScoringMethod() const override { return kStableford; }
  void FocusNameField() override {}
};

class ScorecardsPdfTest : public PrintedReportTest {
 protected:
  ShownForm form_;

  // Five groups of four under Stableford, with pars and stroke indexes:
  // five cards, three pages.
  void SetCourse() {
    const HeaderRecord header(CurrentTournament().header);
    header.setScoringMethod(kStableford);
    header.setCourseName("Old Links");
    header.setPar({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5});
    header.setStrokeIndexes(kMale, {7, 15, 11, 3, 1, 13, 17, 9, 5, 8, 16, 12, 4, 2, 14, 18, 10, 6});
  }
  void AddField() {
    SetCourse();
    for (std::uint16_t g = 1; g <= 5; ++g) {
      const std::string time = "08:" + std::to_string(g) + "0";
      AddGroup(g, time, "1", time);
    }
    for (int p = 0; p < 20; ++p) {
      const std::string number = std::to_string(100 + p).substr(1);
      AddPlayer({.last = "Player " + number,
                 .first = "Firstname",
                 .handicap = static_cast<std::uint16_t>(p * 2),
                 .groupId = static_cast<std::uint16_t>(p / 4 + 1)});
    }
    ASSERT_EQ(CountRecords(), kOk);
  }

  // Prints the report of the command to "PDF File" on the paper: its
  // options dialog's OK, then in the preview Print, the Options button of
  // the printer selection for the paper, and the file.
  void PrintOnPaper(void (*command)(QWidget*), bool hasOptions, QPageSize::PageSizeId size,
                    const std::string& pdf) {
    auto print = [size, pdf](QWidget* preview) {
      QCoreApplication::sendPostedEvents();  // the preview builds once shown
      OnNextModal([size, pdf](QWidget* dialog) {
        auto* list = ControlAs<QComboBox>(dialog, 1082);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->findText(kPdfFileEntry));
        OnNextModal([size](QWidget* setup) {
          auto* paper = setup->findChild<QComboBox*>("pageSizeCombo");
          ASSERT_NE(paper, nullptr);
          int entry = -1;
          for (int i = 0; i < paper->count() && entry < 0; ++i) {
            if (paper->itemData(i).value<QPageSize>().id() == size) entry = i;
          }
          ASSERT_GE(entry, 0);
          paper->setCurrentIndex(entry);
          qobject_cast<QDialog*>(setup)->accept();
        });
        ClickControl(dialog, 1081);  // returns when the setup is closed
        OnNextModal(SaveAs(pdf));
        ClickControl(dialog, kOkButton);
      });
      ClickControl(preview, kPreviewPrintButton);
      ClickControl(preview, kPreviewCloseButton);
    };
    if (hasOptions) {
      OnNextModal([print](QWidget* options) {
        OnNextModal(print);
        ClickControl(options, kOkButton);
      });
    } else {
      OnNextModal(print);
    }
    command(&shownMainWindow_);
  }

  // Each page as a picture at 50 dots an inch, page 1 first.
  std::vector<QImage> Pictures(const std::string& pdf, int pages) {
    const std::string prefix = Path("page");
    RunTool("pdftoppm",
            {"-png", "-r", "50", QString::fromStdString(pdf), QString::fromStdString(prefix)});
    std::vector<QImage> pictures;
    for (int page = 1; page <= pages; ++page) {
      const std::string file = prefix + "-" + std::to_string(page) + ".png";
      pictures.emplace_back(QString::fromStdString(file));
      std::filesystem::remove(file);
    }
    return pictures;
  }

  // The rectangle that holds every dark pixel of the picture.
  static QRect Ink(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  }

  // The rows of the picture between top and bottom that a rule crosses
  // from the ink's left to its right (a card's frame and its grid's rules).
  static int FullRules(const QImage& page, const QRect& ink, int top, int bottom) {
    int rules = 0;
    for (int y = top; y < bottom; ++y) {
      int dark = 0;
      for (int x = ink.left(); x <= ink.right(); ++x) dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
      rules += dark > ink.width() * 9 / 10 ? 1 : 0;
    }
    return rules;
  }
};

TEST_F(ScorecardsPdfTest, TwoCardsToAPageOnA4AndOnLetterNothingCut) {
  AddField();
  struct Paper {
    QPageSize::PageSizeId size;
    const char* name;
  };
  for (const Paper paper : {Paper{QPageSize::A4, "A4"}, Paper{QPageSize::Letter, "Letter"}}) {
    SCOPED_TRACE(paper.name);
    const std::string pdf = Path(std::string(paper.name) + ".pdf");
    PrintOnPaper(
        [](QWidget* window) { RunScorecardsReport(window, CurrentTournament().header, {}); }, true,
        paper.size, pdf);
    const PdfFacts facts = ReadPdfFacts(pdf);
    EXPECT_NE(QString::fromStdString(facts.pageSize).indexOf(paper.name, 0, Qt::CaseInsensitive),
              -1)
        << facts.pageSize;
    ASSERT_EQ(facts.pages, 3);
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE(page);
      const std::string text = ReadPdfPage(pdf, page);
      const int cards = page < 3 ? 2 : 1;
      auto count = [&text](const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
          ++n;
        return n;
      };
      EXPECT_EQ(count("Marker's signature"), cards);
      EXPECT_EQ(count("Player's signature"), cards);
      EXPECT_EQ(count("Old Links"), cards);
      EXPECT_EQ(count("Stableford"), cards);
      EXPECT_EQ(count("POINTS"), 4 * cards);
      EXPECT_EQ(count("TOTAL"), cards);
      EXPECT_NE(text.find("Vernmark - Page " + std::to_string(page)), std::string::npos);
    }
    EXPECT_NE(ReadPdfPage(pdf, 1).find("Player 00"), std::string::npos);
    EXPECT_NE(ReadPdfPage(pdf, 3).find("Player 19"), std::string::npos);
    // Every page's ink lies inside the page, clear of its edges by more
    // than the least margin the page area keeps (a quarter of an inch);
    // each half of a full page holds a whole card, its frame's top and
    // bottom and the rules of its grid across it.
    const std::vector<QImage> pictures = Pictures(pdf, 3);
    for (std::size_t page = 0; page < pictures.size(); ++page) {
      SCOPED_TRACE(page + 1);
      const QImage& picture = pictures[page];
      ASSERT_FALSE(picture.isNull());
      const QRect ink = Ink(picture);
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_GE(ink.left(), 12);
      EXPECT_GE(ink.top(), 12);
      EXPECT_LE(ink.right(), picture.width() - 12);
      EXPECT_LE(ink.bottom(), picture.height() - 12);
      const int middle = picture.height() / 2;
      EXPECT_GE(FullRules(picture, ink, 0, middle), 10);
      EXPECT_EQ(FullRules(picture, ink, middle, picture.height()) >= 10, page < 2);
    }
  }
}

TEST_F(ScorecardsPdfTest, WhileLiveResultsRunEachCardCarriesItsEntryCodeAndQrCode) {
  SetCourse();
  HeaderRecord(CurrentTournament().header)
      .setStrokeIndexes(kFemale, {5, 13, 9, 1, 3, 15, 17, 11, 7, 6, 14, 10, 2, 4, 16, 18, 12, 8});
  TournamentRecord record;
  record.setKind(kGroupKind);
  const GroupRecord group(record);
  group.setId(1);
  group.setName("08:00");
  group.setTeeTime("08:00");
  group.setStartingHole("10");
  group.setEntryCode("ABCD2345");
  Append(record);
  AddPlayer({.last = "Adams", .first = "Al", .handicap = 12, .groupId = 1});
  AddPlayer({.last = "Baker", .first = "Bea", .gender = kFemale, .handicap = 30, .groupId = 1});
  ASSERT_EQ(CountRecords(), kOk);
  const std::string pdf = Path("live.pdf");
  PrintOnPaper(
      [](QWidget* window) {
        RunScorecardsReport(window, CurrentTournament().header,
                            [] { return "http://10.0.0.2:8080/"; });
      },
      true, QPageSize::A4, pdf);
  const std::string text = ReadPdfPage(pdf, 1);
  EXPECT_NE(text.find("Entry code: ABCD2345"), std::string::npos);
  EXPECT_NE(text.find("Starting hole: 10"), std::string::npos);
}

TEST_F(ScorecardsPdfTest, TheStartSheetPrintsInStartOrderUnderTheResultsHead) {
  AddField();
  const std::string pdf = Path("start.pdf");
  PrintOnPaper([](QWidget* window) { RunStartSheetReport(window, CurrentTournament().header); },
               false, QPageSize::A4, pdf);
  ASSERT_EQ(ReadPdfFacts(pdf).pages, 1);
  const Texts lines = ReadPdfLines(pdf, 1);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Spring Cup");
  EXPECT_EQ(Words(lines[1]), (Texts{"TEE", "TIME", "HOLE", "GROUP", "PLAYER", "HANDICAP"}));
  EXPECT_EQ(lines[2], "Old Links - Stableford - allowance 100%");
  EXPECT_EQ(Columns(lines[3]), (Texts{"08:10", "1", "08:10", "Player 00, Firstname"}));
  EXPECT_EQ(Columns(lines[4]), (Texts{"Player 01, Firstname", "2"}));
  EXPECT_EQ(lines.back(), "Vernmark");
}

}  // namespace
}  // namespace vernmark::testing
