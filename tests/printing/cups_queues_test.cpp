// The system's printers when no CUPS server answers: the built-in PDF
// printer alone, and every queue operation fails without harm.
#include "printing/cups_queues.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

class NoCupsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* server = std::getenv("CUPS_SERVER")) saved_ = server;
    ::setenv("CUPS_SERVER", (dir_.path() + "no-server.sock").c_str(), 1);
    cupsSetServer(nullptr);  // the client library reads CUPS_SERVER again
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("CUPS_SERVER", saved_->c_str(), 1);
    } else {
      ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
  }

  TempDir dir_;
  std::optional<std::string> saved_;
};

TEST_F(NoCupsServerTest, TheListHoldsThePdfFilePrinterAloneWithNoDefault) {
  const PrinterTable table = ReadCupsPrinterTable();
  EXPECT_EQ(table.defaultName, "");
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_EQ(table.entries[0], (PrinterEntry{"PDF File", "PDF", "FILE:"}));
  EXPECT_EQ(PrinterEntryText(table.entries[0]), " PDF File  (FILE:)");
}

TEST_F(NoCupsServerTest, QueueOptionsAndJobsFailWithCupsReason) {
  EXPECT_TRUE(ReadQueueOptions("Laser").empty());
  EXPECT_FALSE(SaveQueueOptions("Laser", {{"media", "A4"}}));
  std::string failure;
  EXPECT_EQ(SubmitPrintFile("Laser", dir_.path() + "job.pdf", "Vernmark", {}, failure), 0);
  EXPECT_FALSE(failure.empty());
}

}  // namespace
}  // namespace vernmark::testing
