// Printing through a real CUPS scheduler (private-cups run Matrix Laser):
// the printer list, a job as it reaches its queue, a results report
// printed from its preview, a cancelled job that never does, and the page
// setup kept among the user's options.
#include <cups/cups.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QThread>

#include "platform/dialog_button_ids.h"
#include "printed_report_fixture.h"
#include "printing/cups_queues.h"
#include "printing/pdf_check.h"
#include "records/system_calls.h"
#include "printing/printer_selection.h"
#include "printing/qt_report_printing.h"
#include "printing/qt_select_printer_dialog.h"
#include "printing_gui_fixture.h"
#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

// The scheduler's folder: where its socket lies.
std::string CupsFolder() {
  return QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath().toStdString() + "/";
}
std::string JobFolder() {
  return CupsFolder() + "out/";
}
QString QueueEntry(const std::string& queue) {
  return QString::fromStdString(" " + queue + "  (capture:" + CupsFolder() + "out)");
}

// The titles of every job the queue was given.
std::vector<std::string> JobTitles(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  std::vector<std::string> titles;
  for (int i = 0; i < count; ++i) titles.push_back(jobs[i].title);
  cupsFreeJobs(count, jobs);
  return titles;
}

// The file of the queue's job with that number, once the backend has
// written it whole.
std::string WaitForJobFile(int job) {
  const std::string path = JobFolder() + "job-" + std::to_string(job) + ".prn";
  QElapsedTimer clock;
  clock.start();
  while (!PathIsThere(path) && clock.elapsed() < 20000) QThread::msleep(50);
  EXPECT_TRUE(PathIsThere(path)) << path;
  return path;
}

int LastJobNumber(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  int last = 0;
  for (int i = 0; i < count; ++i) last = std::max(last, jobs[i].id);
  cupsFreeJobs(count, jobs);
  return last;
}

// The job's work file is gone whatever became of the job.
void ExpectNoJobWorkFile() {
  for (const std::string& name : ListNames(QDir::tempPath().toStdString() + "/"))
    EXPECT_FALSE(name.starts_with("vernmark-job-")) << name;
}

// The user's home folder is the one private-cups gives: the client library
// reads it once, at its first call.
class CupsPrintingTest : public PrintingGuiTest {
 protected:
  CupsPrintingTest() : PrintingGuiTest(false) {}
  void SetUp() override {
    PrintingGuiTest::SetUp();
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER")) << "run under private-cups";
  }
  void TearDown() override {
    ExpectNoJobWorkFile();
    PrintingGuiTest::TearDown();
  }
};

TEST_F(CupsPrintingTest, TheListShowsBothQueuesThenPdfFileWithTheDefaultSelected) {
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QueueEntry("Laser"));
    EXPECT_EQ(list->itemText(1), QueueEntry("Matrix"));
    EXPECT_EQ(list->itemText(2), " PDF File  (FILE:)");
    EXPECT_EQ(list->currentIndex(), 1);
    ClickControl(dialog, 1);
  });
  CupsPrinterSource printers;
  const int chosen = RunSelectPrinterDialog(preview_, printers);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(ChosenPrinter(printers, chosen)->name, "Matrix");
}

TEST_F(CupsPrintingTest, APrintedReportReachesItsQueueAsOneJobWithAllItsPages) {
  const std::vector<std::string> before = JobTitles("Laser");
  ChoosePrinterOnNextModal(QueueEntry("Laser"));
  PagedListReport report(150);
  PrintReportFromPreview(preview_, report);

  const std::vector<std::string> after = JobTitles("Laser");
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), "Vernmark - Spring Open");
  const std::string job = WaitForJobFile(LastJobNumber("Laser"));
  const PdfFacts facts = ReadPdfFacts(job);
  EXPECT_EQ(facts.title, "Vernmark - Spring Open");
  ASSERT_GE(facts.pages, 2);
  const std::string lastPage = ReadPdfPage(job, facts.pages);
  EXPECT_NE(lastPage.find("Line 150"), std::string::npos);
  EXPECT_NE(lastPage.find("Vernmark - Page " + std::to_string(facts.pages)), std::string::npos);
  EXPECT_NE(ReadPdfPage(job, 1).find("Spring Open"), std::string::npos);
}

// A results report printed from its preview, as the main window's Print
// command opens it, in the home folder that private-cups gives.
class CupsReportTest : public PrintedReportTest {
 protected:
  CupsReportTest() : PrintedReportTest(false) {}
  void TearDown() override {
    ExpectNoJobWorkFile();
    PrintedReportTest::TearDown();
  }
};

TEST_F(CupsReportTest, AResultsReportReachesTheQueueAsOneJobWithThePagesItsPageAreaGives) {
  AddRankedField(150);
  const std::vector<std::string> before = JobTitles("Laser");
  PrintFromCommand(ScoresCommand, {}, kOkButton, QueueEntry("Laser"));

  const std::vector<std::string> after = JobTitles("Laser");
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), "Vernmark - Spring Cup");
  // The results' head takes a line of page 1.
  const int pages = PagesFor(150, PageOfPrinter({"Laser", kCupsDriver, ""}), 1);
  ASSERT_GE(pages, 2);
  const std::string job = WaitForJobFile(LastJobNumber("Laser"));
  ASSERT_EQ(ReadPdfFacts(job).pages, pages);
  const std::vector<std::string> first = ReadPdfLines(job, 1);
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first.front(), "Spring Cup");
  EXPECT_EQ(first[1], "Handicap - allowance 100%");
  EXPECT_EQ(Columns(first[3]).at(1), "Player 001");
  const std::vector<std::string> last = ReadPdfLines(job, pages);
  ASSERT_GE(last.size(), 3u);
  EXPECT_EQ(Columns(last.rbegin()[1]).at(1), "Player 150");
  EXPECT_EQ(last.back(), "Vernmark - Page " + std::to_string(pages));
}

TEST_F(CupsPrintingTest, ACancelledJobNeverReachesTheQueue) {
  const std::vector<std::string> before = JobTitles("Matrix");
  ChoosePrinterOnNextModal(QueueEntry("Matrix"));
  WatchingReport report(150, preview_, true);
  PrintReportFromPreview(preview_, report);
  EXPECT_TRUE(report.seen.boxShown);
  EXPECT_TRUE(PrintJob().printCancelled);
  EXPECT_EQ(JobTitles("Matrix"), before);
  EXPECT_TRUE(preview_->isEnabled());
}

TEST_F(CupsPrintingTest, OptionsKeepThePageSetupAmongTheUsersOptionsOfTheQueue) {
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    list->setCurrentIndex(list->findText(QueueEntry("Laser")));
    OnNextModal([](QWidget* setup) {
      auto* landscape = setup->findChild<QRadioButton*>("landscape");
      ASSERT_NE(landscape, nullptr);
      landscape->click();
      qobject_cast<QDialog*>(setup)->accept();
    });
    ClickControl(dialog, 1081);
    ClickControl(dialog, 2);
  });
  CupsPrinterSource printers;
  EXPECT_EQ(RunSelectPrinterDialog(preview_, printers), 0);

  // Where every program of the desktop finds it: the user's lpoptions.
  EXPECT_EQ(OptionValue(ReadQueueOptions("Laser"), "orientation-requested"), "4");
  EXPECT_NE(
      ReadText(qEnvironmentVariable("HOME").toStdString() + "/.cups/lpoptions").find("Dest Laser"),
      std::string::npos);
  EXPECT_EQ(OptionValue(ReadQueueOptions("Matrix"), "orientation-requested"), "");

  // And the next job on that queue prints in landscape.
  ChoosePrinterOnNextModal(QueueEntry("Laser"));
  PagedListReport report(3);
  PrintReportFromPreview(preview_, report);
  const PdfFacts facts = ReadPdfFacts(WaitForJobFile(LastJobNumber("Laser")));
  EXPECT_EQ(facts.pageSize, "842 x 595 pts (A4)");
}

// A job that cannot be sent, on a queue that rejects jobs or a CUPS that
// does not answer, is told with the queue and the reason; nothing reaches
// the queue and the preview prints again afterwards.
TEST_F(CupsPrintingTest, AQueueThatRefusesJobsOrACupsThatDoesNotAnswerIsTold) {
  host_.AnswerUnscripted(kIdOk);
  const std::vector<std::string> before = JobTitles("Laser");
  PagedListReport report(3);
  ASSERT_EQ(std::system("cupsreject Laser"), 0);
  ChoosePrinterOnNextModal(QueueEntry("Laser"));
  PrintReportFromPreview(preview_, report);
  ASSERT_EQ(std::system("cupsaccept Laser"), 0);

  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    list->setCurrentIndex(list->findText(QueueEntry("Laser")));
    cupsSetServer("/nowhere/cups.sock");  // CUPS stops while the dialog is open
    ClickControl(dialog, 1);
  });
  PrintReportFromPreview(preview_, report);
  cupsSetServer(nullptr);

  const std::vector<std::string> texts = host_.texts();
  ASSERT_EQ(texts.size(), 2u);
  for (const std::string& text : texts) {
    EXPECT_EQ(text.rfind("The report could not be printed on Laser: ", 0), 0u) << text;
    EXPECT_EQ(host_.boxes().front().caption, "System Error");
  }
  EXPECT_EQ(texts[0],
            "The report could not be printed on Laser: Destination \"Laser\" is not accepting "
            "jobs.");
  EXPECT_EQ(JobTitles("Laser"), before);
  EXPECT_TRUE(preview_->isEnabled());

  host_.clear();
  ChoosePrinterOnNextModal(QueueEntry("Laser"));
  PrintReportFromPreview(preview_, report);
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_EQ(JobTitles("Laser").size(), before.size() + 1);
}

// The job's file failing at every call of the seam, cut short at every
// write, and the temporary folder filling anywhere in the document: a
// broken file never reaches the queue, and every failure is told.
TEST_F(CupsPrintingTest, AJobWhoseFileIsNotWholeIsNeverSent) {
  host_.AnswerUnscripted(kIdOk);
  PagedListReport report(3);
  std::size_t jobs = JobTitles("Matrix").size();
  // Prints once with the action run just before the job; true when a job
  // reached the queue, which holds a complete document.
  auto print = [&](const std::function<void()>& before) {
    host_.clear();
    ChoosePrinterOnNextModal(QueueEntry("Matrix"), {});
    before();
    PrintReportFromPreview(preview_, report);
    const std::size_t now = JobTitles("Matrix").size();
    const bool sent = now > jobs;
    jobs = now;
    EXPECT_EQ(host_.boxes().size(), sent ? 0u : 1u);
    if (sent) {
      EXPECT_TRUE(IsCompletePdf(ReadText(WaitForJobFile(LastJobNumber("Matrix")))));
    } else if (!host_.texts().empty()) {
      EXPECT_EQ(host_.texts().front().rfind("The report could not be printed on Matrix: ", 0), 0u)
          << host_.texts().front();
    }
    EXPECT_TRUE(preview_->isEnabled());
    return sent;
  };
  int refused = 0;
  for (const bool cutShort : {false, true}) {
    for (int call = 1;; ++call) {
      SCOPED_TRACE((cutShort ? "cut short at call " : "failing at call ") + std::to_string(call));
      const bool sent = print([&] {
        if (cutShort) {
          sys::Faults::ShortWriteAtCall(call);
        } else {
          sys::Faults::FailAtCall(call);
        }
      });
      const std::string failedCall = sys::Faults::FailedCall();
      sys::Faults::Reset();
      // Only closing the file read back, or deleting the sent file, fails
      // after the job is sent; a file that could not be deleted is then
      // the only trace.
      if (failedCall.empty()) {
        EXPECT_TRUE(sent);
      }
      if (sent) {
        EXPECT_TRUE(failedCall.empty() || failedCall == "CloseFile" || failedCall == "DeleteFile")
            << failedCall;
      } else {
        ++refused;
      }
      if (failedCall == "DeleteFile") {
        const std::string folder = QDir::tempPath().toStdString() + "/";
        for (const std::string& name : ListNames(folder))
          if (name.starts_with("vernmark-job-")) std::filesystem::remove(folder + name);
      }
      if (failedCall.empty()) break;
    }
  }
  // The creation, mode, write, sync, size and close of the job's file, and
  // its read back, each stopped the job.
  EXPECT_GE(refused, 2 * 7);
  for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{2000}, rlim_t{6000}}) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    std::optional<FileSizeLimit> limit;
    EXPECT_FALSE(print([&] { limit.emplace(room); }));
    EXPECT_NE(host_.texts().front().find("File too large"), std::string::npos);
  }
}

}  // namespace
}  // namespace vernmark::testing
