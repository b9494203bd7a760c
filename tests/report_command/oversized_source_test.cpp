// vernmark-report refuses a tournament file larger than any the format can
// describe before it copies a byte of it, named by path or by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "report_command/report_command.h"
#include "support/core_fixture.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_file_size.h"

namespace vernmark::testing {
namespace {

class OversizedSourceTest : public CoreTest {};

TEST_F(OversizedSourceTest, ALargerFileIsRefusedAsUnreadable) {
  TournamentRecord header;
  header.setKind(kHeaderKind);
  SetTournamentSignature(header);
  HeaderRecord(header).setTournamentName("Huge Open");
  HeaderRecord(header).setScoringMethod(kScratch);
  const std::string path = TournamentFilePath(0);
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
  ASSERT_EQ(FileWrite(handle, header.data(), kTournamentRecordSize, 1), kOk);
  ASSERT_EQ(FileClose(handle), kOk);
  std::filesystem::resize_file(path, kMaxTournamentFileBytes + kTournamentRecordSize);  // sparse

  for (const std::string& tournament : {path, std::string("Huge Open")}) {
    SCOPED_TRACE(tournament);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        RunReportCommand({"--home", dir_.path(), tournament, "scores"}, {}, out, err);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "vernmark-report: cannot load " + path + ": Cannot read source file.\n");
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace vernmark::testing
