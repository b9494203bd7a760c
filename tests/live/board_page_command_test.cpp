// vernmark-report TOURNAMENT board: the board once as an HTML page, in the
// order of the tournament scores with the options given; html is the
// board's format and only the board's.
#include <gtest/gtest.h>

#include <sstream>

#include "report_command/report_command.h"
#include "reports/report_fixture.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

// Builds a small tournament, saves it under a number and runs the report command on it within the
// test's own process.
class BoardPageCommand : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SetHeader("Spring Open", kHandicap);
    AddGroup(1, "Blue");
    // Net is gross less handicap: 80 - 4 = 76 for Ames and 75 - 2 = 73 for Müller, so the order of
    // the scores is the reverse of both the order of entry and the order of names.
    AddPlayer({"Ames", "Bo", kMale, GrossOf(80), 4, 1});
    AddPlayer({"M\xFCller", "Jo", kFemale, GrossOf(75), 2, 1});
    // The working file is closed and then copied to tournament file 3, where the command finds it
    // by the name "Spring Open".
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(3), App().workingFileName), kOk);
    home_ = dir_.path();
  }

  // The arguments are taken by value, so --home can be put in front without changing the caller's
  // list. Both outputs are replaced on each run, whatever the status.
  int Run(std::vector<std::string> arguments, std::string& out, std::string& err) {
    arguments.insert(arguments.begin(), {"--home", home_});
    std::ostringstream o;
    std::ostringstream e;
    const int status = RunReportCommand(arguments, {}, o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  std::string home_;
};

TEST_F(BoardPageCommand, WritesTheBoardPageInTheScoresOrder) {
  std::string out;
  std::string err;
  ASSERT_EQ(Run({"Spring Open", "board"}, out, err), 0) << err;
  // The name is stored with the single byte FC, and the page has to carry it as UTF-8, C3 BC.
  const std::size_t mueller = out.find("<td>M\xC3\xBCller, Jo</td>");  // net 73
  const std::size_t ames = out.find("<td>Ames, Bo</td>");              // net 76
  ASSERT_NE(mueller, std::string::npos) << out;
  ASSERT_NE(ames, std::string::npos);
  EXPECT_LT(mueller, ames);
  EXPECT_NE(out.find("<h1>Spring Open</h1>"), std::string::npos);
  EXPECT_EQ(out.find("<script"), std::string::npos);
  EXPECT_EQ(out.find("http"), std::string::npos);  // nothing loaded from elsewhere

  // Sorting by name turns the two rows round, which shows that the option takes effect.
  ASSERT_EQ(Run({"Spring Open", "board", "--sort", "name", "--format", "html"}, out, err), 0);
  EXPECT_LT(out.find("<td>Ames, Bo</td>"), out.find("<td>M\xC3\xBCller, Jo</td>"));

  struct Refused {
    std::vector<std::string> arguments;
    const char* line;
  };
  // One case for each side of the rule: the board in another format, and another report as html.
  const Refused refused[] = {
      {{"Spring Open", "board", "--format", "csv"}, "the board is written as --format html"},
      {{"Spring Open", "scores", "--format", "html"}, "--format html is the format of the board"},
  };
  for (const Refused& r : refused) {
    // A refusal gives status 2 and its reason on the error stream, and leaves the output empty so
    // that no partial page is taken for a result.
    EXPECT_EQ(Run(r.arguments, out, err), 2);
    EXPECT_NE(err.find(r.line), std::string::npos) << err;
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
}  // namespace vernmark::testing
