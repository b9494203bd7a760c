// A file written for the user: the test that a PDF document is complete,
// and the work file put in place of an old file, with every call of the
// system-call seam failing or cut short in turn.
#include "printing/file_output.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "printing/pdf_check.h"
#include "records/system_calls.h"
#include "support/run_state.h"
#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

// A small PDF as Qt writes one: numbered objects, the cross-reference
// table with each object's offset, the trailer, startxref and %%EOF.
std::string SamplePdf() {
  const std::vector<std::string> objects = {
      "<<\n/Title (Spring Open)\n>>", "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
      "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>",
      "<<\n/Type /Page\n/Parent 3 0 R\n/MediaBox [0 0 595 842]\n>>"};
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t table = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<<\n/Size 5 \n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
         std::to_string(table) + " \n%%EOF\n";
  return pdf;
}

TEST(CompletePdf, AWholeDocumentPassesAndOneCutShortAnywhereFails) {
  const std::string pdf = SamplePdf();
  EXPECT_TRUE(IsCompletePdf(pdf));
  EXPECT_TRUE(IsCompletePdf(pdf + "\r\n"));
  for (std::size_t length = 0; length + 1 < pdf.size(); ++length) {
    EXPECT_FALSE(IsCompletePdf(pdf.substr(0, length))) << length;
  }
  // The last line end is all that may be missing.
  EXPECT_TRUE(IsCompletePdf(pdf.substr(0, pdf.size() - 1)));
}

TEST(CompletePdf, ADocumentWithAHoleOrBytesAfterItsEndFails) {
  const std::string pdf = SamplePdf();
  std::string holed = pdf;
  const std::size_t page = holed.find("4 0 obj");
  holed.replace(page, 7, std::string(7, '\0'));  // a block the disk never got
  std::string shifted = pdf;
  shifted.insert(shifted.find("3 0 obj"), " ");  // the objects after it moved
  std::string noRoot = pdf;
  noRoot.replace(noRoot.find("/Root"), 5, "/Rxxx");
  for (const std::string* broken : {&holed, &shifted, &noRoot}) {
    EXPECT_FALSE(IsCompletePdf(*broken));
  }
  EXPECT_FALSE(IsCompletePdf(pdf + "1 0 obj\n"));
  EXPECT_FALSE(IsCompletePdf("%PDF-1.4\n%%EOF\n"));
}

class FileOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRunState(); }
  void TearDown() override { ResetRunState(); }
  std::string Path(const std::string& name) const { return dir_.path() + name; }
  TempDir dir_;
};

bool Write(const std::string& path, const std::string& bytes, OutputKind kind,
           const std::string& temporary, std::string& failure) {
  FileOutput output(path, temporary);
  const bool done =
      output.Begin() && output.work().Write(bytes.data(), bytes.size()) && output.Deliver(kind);
  failure = output.failure().empty() ? output.work().failure() : output.failure();
  return done;
}

// Every call of the seam made to fail, and every write cut short, in turn,
// written to the file and through a symbolic link to it: the old file is
// either replaced by the whole new one, with its permission bits, or stays
// as it was; no work file is left beside it and a failure always has its
// reason.
TEST_F(FileOutputTest, EveryFailureKeepsTheOldFileWholeAndLeavesNoWorkFile) {
  const std::string pdf = SamplePdf();
  const std::string target = Path("results.pdf");
  const std::string link = Path("latest.pdf");
  ASSERT_EQ(::symlink("results.pdf", link.c_str()), 0);
  for (const auto& [path, cutShort] : {std::pair{target, false}, std::pair{target, true},
                                       std::pair{link, false}, std::pair{link, true}}) {
    for (int call = 1;; ++call) {
      SCOPED_TRACE(path + (cutShort ? ": cut short at call " : ": failing at call ") +
                   std::to_string(call));
      WriteAllBytes(target, {'o', 'l', 'd'});
      ::chmod(target.c_str(), 0600);
      if (cutShort) {
        sys::Faults::ShortWriteAtCall(call);
      } else {
        sys::Faults::FailAtCall(call);
      }
      std::string failure;
      const bool done = Write(path, pdf, OutputKind::kPdf, dir_.path(), failure);
      const bool failed = !sys::Faults::FailedCall().empty();
      sys::Faults::Reset();
      if (done) {
        EXPECT_EQ(ReadText(target), pdf);
      } else {
        EXPECT_EQ(ReadText(target), "old");
        EXPECT_FALSE(failure.empty());
      }
      struct stat info {};
      ASSERT_EQ(::stat(target.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0600u);
      EXPECT_EQ(ListNames(dir_.path()), (std::vector<std::string>{"latest.pdf", "results.pdf"}));
      if (!failed) break;
    }
  }
}

TEST_F(FileOutputTest, AnIncompletePdfNeverReplacesAFileButPlainBytesNeedNoDocument) {
  const std::string target = Path("results.pdf");
  WriteAllBytes(target, {'o', 'l', 'd'});
  const std::string cut = SamplePdf().substr(0, 200);
  std::string failure;
  EXPECT_FALSE(Write(target, cut, OutputKind::kPdf, dir_.path(), failure));
  EXPECT_EQ(failure, "the PDF document is incomplete");
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_TRUE(Write(target, cut, OutputKind::kBytes, dir_.path(), failure));
  EXPECT_EQ(ReadText(target), cut);
  EXPECT_EQ(ListNames(dir_.path()), std::vector<std::string>{"results.pdf"});
}

}  // namespace
}  // namespace vernmark::testing
