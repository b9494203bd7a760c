// --bom: the CSV of vernmark-report starts with the UTF-8 byte order mark,
// on standard output and in a file given by -o, followed by the very bytes
// it writes without it; with any other format it is a usage error.
#include <gtest/gtest.h>

#include <sstream>

#include "report_command/report_command.h"
#include "report_command/report_request.h"
#include "reports/report_fixture.h"
#include "support/temp_dir.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

struct Result {
  // -1 is no exit status of the command, so a result never filled in cannot pass for success.
  int status = -1;
  std::string out;
  std::string err;
};

// A saved tournament "Open" with the player "García, Ana" (Windows-1252).
class CsvByteOrderMarkTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SetHeader("Open", kHandicap);
    // The literal is split because a hex escape takes in every hex digit after it, and the letter
    // a is one.
    AddPlayer({.last = "Garc\xED" "a", .first = "Ana", .scores = GrossOf(80), .handicap = 8});
    AppContext& app = App();
    // The players are in the open working file. It is closed, copied to the path of tournament 1
    // so that the command can find it as a saved one, and opened again for the fixture.
    ASSERT_EQ(FileClose(app.workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(1), app.workingFileName), kOk);
    ASSERT_EQ(FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite), kOk);
  }

  Result Report(std::vector<std::string> arguments) {
    // The home and the tournament's name go in front, so each test gives only the report and its
    // options.
    arguments.insert(arguments.begin(), {"--home", dir_.path(), "Open"});
    std::ostringstream out;
    std::ostringstream err;
    Result result;
    result.status = RunReportCommand(arguments, {}, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }
};

TEST_F(CsvByteOrderMarkTest, TheMarkComesFirstAndTheCsvFollowsUnchanged) {
  const std::string mark = "\xEF\xBB\xBF";
  for (const char* report : {"scores", "players", "cards"}) {
    SCOPED_TRACE(report);
    const Result plain = Report({report, "--format", "csv"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The single Windows-1252 byte ED must come out as the two UTF-8 bytes C3 AD. This also makes
    // sure the comparison below covers text beyond ASCII.
    ASSERT_NE(plain.out.find("Garc\u00EDa, Ana"), std::string::npos);
    // The option stands before the report's name here and after the format further down, and the
    // format is given in both spellings: its place must not matter.
    const Result marked = Report({"--bom", report, "--format=csv"});
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, mark + plain.out);
  }
  TempDir out;
  const std::string file = out.path() + "scores.csv";
  ASSERT_EQ(Report({"scores", "--format", "csv", "--bom", "-o", file}).status, 0);
  EXPECT_EQ(ReadText(file), mark + Report({"scores", "--format", "csv"}).out);
}

TEST_F(CsvByteOrderMarkTest, WithAnotherFormatItIsAUsageError) {
  TempDir out;
  // The first case names no format at all, so the default counts as another format; the last has
  // --bom ahead of the format it conflicts with.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"scores", "--bom"}, {"players", "--format", "text", "--bom"},
        {"cards", "--bom", "--format", "pdf"}}) {
    SCOPED_TRACE(arguments.back());
    std::vector<std::string> withOutput = arguments;
    // The output goes to an empty directory, so the listing below shows that the arguments are
    // refused before any file is made.
    withOutput.insert(withOutput.end(), {"-o", out.path() + "report"});
    const Result result = Report(withOutput);
    // Status 2 marks a usage error.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "vernmark-report: --bom is an option of --format csv (see vernmark-report --help)\n");
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(ListNames(out.path()).empty());
  }
  EXPECT_NE(ReportCommandHelp().find("--bom"), std::string::npos);
}

}  // namespace
}  // namespace vernmark::testing
