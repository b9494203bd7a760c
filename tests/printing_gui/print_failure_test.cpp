// Printing to "PDF File" when the file cannot be written whole: every call
// of the system-call seam failing or cut short in turn, and the disk
// filling at positions all through the document. Each run either puts the
// complete document in place with no message, or leaves the old file as it
// was, nothing beside it, the preview usable and one box that names the
// file and the reason.
#include "printing/pdf_check.h"
#include "printing/qt_report_printing.h"
#include "printing_gui_fixture.h"
#include "records/system_calls.h"
#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

class PrintFailureTest : public PrintingGuiTest {
 protected:
  void SetUp() override {
    PrintingGuiTest::SetUp();
    host_.AnswerUnscripted(kIdOk);
  }
  // Prints three lines to the file over an old one; before runs once the
  // dialogs are answered, just before the job.
  void PrintOverOldFile(const std::function<void()>& before) {
    WriteAllBytes(pdf_, {'o', 'l', 'd'});
    host_.clear();
    ChoosePrinterOnNextModal(kPdfFileEntry, [this, before](QWidget* dialog) {
      SaveAs(pdf_)(dialog);
      before();
    });
    PagedListReport report(3);
    PrintReportFromPreview(preview_, report);
  }
  // The old file or the whole new one, and a box exactly when it failed.
  void ExpectWholeOrOld(bool printed) {
    const std::string bytes = ReadText(pdf_);
    if (printed) {
      EXPECT_TRUE(host_.boxes().empty());
      EXPECT_TRUE(IsCompletePdf(bytes));
    } else {
      EXPECT_EQ(bytes, "old");
      ASSERT_EQ(host_.boxes().size(), 1u);
      const RecordedBox& box = host_.boxes().front();
      EXPECT_EQ(box.caption, "System Error");
      EXPECT_EQ(box.style, kBoxIconStop);
      const std::string start = "The report could not be printed to \"" + pdf_ + "\": ";
      EXPECT_EQ(box.text.rfind(start, 0), 0u) << box.text;
      EXPECT_GT(box.text.size(), start.size() + 1) << box.text;  // a reason
    }
    EXPECT_TRUE(preview_->isEnabled());
    EXPECT_TRUE(CancelBoxGone(preview_));
    EXPECT_EQ(ListNames(dir_.path()),
              (std::vector<std::string>{"DATA", "TEMP", "home", "results.pdf"}));
  }

  std::string pdf_ = Path("results.pdf");
};

TEST_F(PrintFailureTest, EveryFailingOrShortWriteKeepsTheOldFileAndSaysWhy) {
  int keptOld = 0;
  for (const bool cutShort : {false, true}) {
    for (int call = 1;; ++call) {
      SCOPED_TRACE((cutShort ? "cut short at call " : "failing at call ") + std::to_string(call));
      PrintOverOldFile([&] {
        if (cutShort) {
          sys::Faults::ShortWriteAtCall(call);
        } else {
          sys::Faults::FailAtCall(call);
        }
      });
      const bool failed = !sys::Faults::FailedCall().empty();
      sys::Faults::Reset();
      // A directory that cannot be synced after the rename undoes nothing.
      const bool printed = !failed || ReadText(pdf_) != "old";
      ExpectWholeOrOld(printed);
      if (!printed) ++keptOld;
      if (!failed) break;
    }
  }
  // Each walk reached the lookup of the file, the work file's creation,
  // mode, write, sync, size and close, the read back and the rename.
  EXPECT_GE(keptOld, 2 * 10);
}

TEST_F(PrintFailureTest, ADiskFillingAnywhereInTheDocumentKeepsTheOldFileAndSaysWhy) {
  PrintOverOldFile([] {});
  const std::size_t size = ReadText(pdf_).size();
  ASSERT_GT(size, 1000u);
  std::vector<std::size_t> room{0, 1, size - 64, size - 6, size - 1};
  for (int eighth = 1; eighth < 8; ++eighth) room.push_back(size * eighth / 8);
  for (const std::size_t bytes : room) {
    SCOPED_TRACE("room for " + std::to_string(bytes) + " of " + std::to_string(size) + " bytes");
    std::optional<FileSizeLimit> limit;
    PrintOverOldFile([&] { limit.emplace(bytes); });
    limit.reset();
    ExpectWholeOrOld(false);
    EXPECT_NE(host_.texts().front().find("File too large"), std::string::npos);
  }
  // With room for the whole document it prints.
  std::optional<FileSizeLimit> limit;
  PrintOverOldFile([&] { limit.emplace(size); });
  limit.reset();
  ExpectWholeOrOld(true);
}

}  // namespace
}  // namespace vernmark::testing
