// Printing a report from its preview to "PDF File" through the real
// QPrinter, read back with poppler.
#include <QRadioButton>
#include <algorithm>

#include "printing/qt_report_printing.h"
#include "printing_gui_fixture.h"
#include "support/temp_dir.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// Each test queues the answers to the dialogs, prints through PrintReportFromPreview, and then
// checks the file on disk or the state of the preview. The answers must be queued before the print
// call, because the modal dialogs open and close inside it. WatchingReport notes in its seen
// member what the preview and cancel box looked like during the job, since both have changed back
// by the time the call returns.
const QString kPdfFile = QStringLiteral(" PDF File  (FILE:)");

class PdfPrintingTest : public PrintingGuiTest {
 protected:
  // Prints the report to "PDF File", answering the save dialog with the path.
  void PrintToPdf(PrintableReport& report, const std::string& path, QString* proposed = nullptr) {
    ChoosePrinterOnNextModal(kPdfFile, SaveAs(path, proposed));
    PrintReportFromPreview(preview_, report);
  }
  // Lines of a page's text that hold something, without their blanks.
  static std::vector<std::string> Lines(const std::string& text) {
    // Blank lines are dropped and the rest trimmed, so that positions such as lines[1] or
    // rbegin()[1] count printed lines whatever spacing the PDF's text comes back with.
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split(u'\n')) {
      if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed().toStdString());
    }
    return lines;
  }
};

TEST_F(PdfPrintingTest, AReportOfSeveralPagesPrintsItsTitleHeadingsLinesAndNumberedFooters) {
  const std::string pdf = Path("results.pdf");
  QString proposed;
  // The last argument lets this job run to its end; with true the report cancels it while it
  // prints.
  WatchingReport report(150, preview_, false);
  PrintToPdf(report, pdf, &proposed);

  EXPECT_EQ(proposed.toStdString(), Documents() + "Spring Open - Tournament Scores.pdf");
  const PdfFacts facts = ReadPdfFacts(pdf);
  EXPECT_EQ(facts.title, "Vernmark - Spring Open");
  // A single page would leave the later-page branch below untried, and its footer would carry no
  // page number.
  ASSERT_GE(facts.pages, 2);
  for (int page = 1; page <= facts.pages; ++page) {
    SCOPED_TRACE(page);
    const std::vector<std::string> lines = Lines(ReadPdfPage(pdf, page));
    ASSERT_GE(lines.size(), 3u);
    if (page == 1) {
      EXPECT_EQ(lines[0], "Spring Open");
      EXPECT_EQ(lines[1], "Heading");
      EXPECT_EQ(lines[2], "Line 1");
    } else {
      // The title belongs to page 1 alone, while the headings are repeated on each page.
      EXPECT_EQ(lines[0], "Heading");
    }
    EXPECT_EQ(lines.back(), "Vernmark - Page " + std::to_string(page));
  }
  // The footer is the last line of the page, so rbegin()[1] is the last report line, here the
  // 150th of 150.
  EXPECT_EQ(Lines(ReadPdfPage(pdf, facts.pages)).rbegin()[1], "Line 150");

  // While it printed the preview was disabled under the cancel box, and
  // stayed open.
  EXPECT_FALSE(report.seen.previewEnabled);
  EXPECT_TRUE(report.seen.previewStayedOpen);
  EXPECT_TRUE(report.seen.boxShown);
  EXPECT_TRUE(report.seen.boxEnabled);
  EXPECT_TRUE(report.seen.boxOwnedByPreview);
  EXPECT_TRUE(report.seen.boxModeless);
  EXPECT_EQ(report.seen.boxText, "Printing \"Spring Open\" ...");
  EXPECT_TRUE(preview_->isEnabled());
  EXPECT_TRUE(CancelBoxGone(preview_));
  EXPECT_TRUE(preview_->close());  // the job no longer holds it open
  // The work file took the chosen name: nothing else is left beside it.
  EXPECT_EQ(ListNames(dir_.path()),
            (std::vector<std::string>{"DATA", "TEMP", "home", "results.pdf"}));
}

TEST_F(PdfPrintingTest, AOnePageReportHasTheProductNameAloneAsItsFooter) {
  const std::string pdf = Path("short.pdf");
  PagedListReport report(3);
  PrintToPdf(report, pdf);
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 1);
  const std::vector<std::string> lines = Lines(ReadPdfPage(pdf, 1));
  EXPECT_EQ(lines, (std::vector<std::string>{"Spring Open", "Heading", "Line 1", "Line 2", "Line 3",
                                             "Vernmark"}));
}

TEST_F(PdfPrintingTest, CancelInTheSaveDialogOrInThePrinterDialogPrintsNothing) {
  WatchingReport report(3, preview_, false);
  ChoosePrinterOnNextModal(kPdfFile, SaveAs(""));
  PrintReportFromPreview(preview_, report);
  // Only the printer dialog gets an answer this time: its cancel must end the command before a
  // save dialog opens.
  OnNextModal([](QWidget* dialog) { ClickControl(dialog, 2); });
  PrintReportFromPreview(preview_, report);

  EXPECT_EQ(report.seen.boxText, "");  // no job began
  EXPECT_TRUE(ListNames(Documents()).empty());
  EXPECT_TRUE(preview_->isEnabled());
}

TEST_F(PdfPrintingTest, WithoutADocumentsFolderTheHomeFolderIsProposed) {
  // This remove deletes a folder only when it is empty, so it must come before anything is saved
  // there.
  std::filesystem::remove(Documents());
  QString proposed;
  WatchingReport report(3, preview_, false);
  ChoosePrinterOnNextModal(kPdfFile, SaveAs("", &proposed));
  PrintReportFromPreview(preview_, report);
  EXPECT_EQ(proposed.toStdString(), home_ + "/Spring Open - Tournament Scores.pdf");
}

TEST_F(PdfPrintingTest, CancelDuringTheFirstPageLeavesNoFileAndEnablesThePreview) {
  const std::string name(50, 'N');  // the longest tournament name
  HeaderRecord(CurrentTournament().header).setTournamentName(name);
  const std::string pdf = Path("cancelled.pdf");
  WatchingReport report(150, preview_, true);
  PrintToPdf(report, pdf);

  EXPECT_TRUE(report.seen.boxShown);
  // With 50 characters of name the box text comes to 10 + 50 + 5 = 65 characters, which the box
  // must show without cutting.
  EXPECT_EQ(report.seen.boxText.toStdString(), "Printing \"" + name + "\" ...");
  EXPECT_TRUE(report.seen.boxTextShownWhole);
  EXPECT_TRUE(PrintJob().printCancelled);
  EXPECT_TRUE(preview_->isEnabled());
  EXPECT_TRUE(CancelBoxGone(preview_));
  // These three folders belong to the fixture, so an exact match rules out both cancelled.pdf and
  // a leftover work file under another name.
  EXPECT_EQ(ListNames(dir_.path()), (std::vector<std::string>{"DATA", "TEMP", "home"}));
}

TEST_F(PdfPrintingTest, ANewFileReplacesAnOldOneOnlyWhenItIsComplete) {
  const std::string pdf = Path("results.pdf");
  // The old content is no PDF: reading it back unchanged shows that the cancelled job never
  // touched the file, and one page read later shows that the finished job replaced it.
  WriteAllBytes(pdf, {'o', 'l', 'd'});
  WatchingReport cancelled(150, preview_, true);
  PrintToPdf(cancelled, pdf);
  EXPECT_EQ(ReadText(pdf), "old");

  PagedListReport report(3);
  PrintToPdf(report, pdf);
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 1);
}

TEST_F(PdfPrintingTest, OptionsChooseThePdfFilesPageLayoutForTheRestOfTheRun) {
  const std::string first = Path("first.pdf");
  OnNextModal([first](QWidget* dialog) {
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    list->setCurrentIndex(list->findText(kPdfFile));
    OnNextModal([](QWidget* setup) {
      auto* landscape = setup->findChild<QRadioButton*>("landscape");
      ASSERT_NE(landscape, nullptr);
      landscape->click();
      qobject_cast<QDialog*>(setup)->accept();
    });
    ClickControl(dialog, 1081);  // returns when the setup is closed
    // Queued only after the setup dialog has closed, so that the next modal dialog is the save
    // dialog opened by the click below.
    OnNextModal(SaveAs(first));
    ClickControl(dialog, 1);
  });
  PagedListReport report(3);
  PrintReportFromPreview(preview_, report);
  EXPECT_EQ(ReadPdfFacts(first).pageSize, "842 x 595 pts (A4)");

  const std::string second = Path("second.pdf");
  // This print never opens the options, so the landscape page, A4's 595 x 842 with its sides
  // swapped, can only come from the choice made for the first file.
  PrintToPdf(report, second);
  EXPECT_EQ(ReadPdfFacts(second).pageSize, "842 x 595 pts (A4)");
}

}  // namespace
}  // namespace vernmark::testing
