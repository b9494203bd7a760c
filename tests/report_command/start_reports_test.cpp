// vernmark-report's startsheet and scorecards, as a user runs them: the
// start sheet's columns in start order as CSV and text, the cards' CSV
// with the strokes received on each hole, the cards as PDF, and the
// options and formats they refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "records/data_paths.h"
#include "reports/report_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

// Builds one saved tournament in the fixture's home and runs the report program on it, as a user
// would from a shell. SetUp fills the header, groups and players in the working file, then copies
// that file to the place of tournament 1. The tests go through Command, which points the program
// at that home, and compare its exit status, error text and output, most of them as whole strings.
// The expected rows therefore depend on the holes, handicaps and groups set here, and a change to
// one player can alter several tests.
class StartReportsCommandTest : public ReportTest {
 protected:
  // "Shotgun Saturday" under Stableford: groups on holes 1, 4A and 4B
  // (4A after 1 though later by name, 4B after 4A), a plus handicap, and a
  // player in no group.
  void SetUp() override {
    ReportTest::SetUp();
    SetHeader("Shotgun Saturday", kStableford);
    // The setters change the header in memory; it reaches the disk only with the FileWrite to
    // record 1 below.
    const HeaderRecord header(CurrentTournament().header);
    header.setCourseName("Old Links");
    header.setPar({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5});
    // The position is the hole and the value its stroke index: hole 5 has index 1 and hole 16
    // index 18. The expected stroke strings follow from this list.
    header.setStrokeIndexes(kMale, {7, 15, 11, 3, 1, 13, 17, 9, 5, 8, 16, 12, 4, 2, 14, 18, 10, 6});
    // Ratings are in tenths, so 720 is 72.0, the sum of the pars. With a Slope of 113 and an
    // allowance of 100 an index passes through unchanged: 1.0 x 113 / 113 + (72.0 - 72) = 1.
    header.setCourseRating(kMale, 720);
    header.setSlopeRating(kMale, 113);
    header.setAllowance(100);
    AddGroup(1, "Hole 01", "1", "08:00");
    AddGroup(2, "Hole 04A", "4A", "08:00");
    AddGroup(3, "Hole 04B", "4B", "08:00");
    // Ames is first by name and first added but starts from 4A, so neither order would give the
    // expected start sheet.
    AddPlayer({.last = "Ames", .first = "Bo", .handicap = 20, .groupId = 2});
    AddPlayer({.last = "Bell", .first = "Cy", .handicap = 4, .groupId = 1});
    AddPlayer({.last = "Cole", .first = "Di", .handicap = 0, .groupId = 3});
    AddPlayer({.last = "Dunn", .first = "Ed", .handicap = 11});
    // A Handicap Index of +1.0: a Playing Handicap of +1.
    TournamentRecord record;
    record.setKind(kPlayerKind);
    const PlayerRecord plus(record);
    plus.setId(++lastPlayerId_);
    plus.setLastName("Eng");
    plus.setFirstName("Flo");
    plus.setGender(kMale);
    plus.setGroupId(1);
    // Tenths again, with a plus handicap stored as a negative number: -10 is +1.0, while 10 would
    // be an ordinary 1.0.
    plus.setHandicapIndex(-10);
    Append(record);
    TournamentRecord stored = CurrentTournament().header;
    ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
    // Closed before the copy so that everything written is in the file, then reopened to leave the
    // fixture with an open working file.
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(1), App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    // Command names this directory as TMPDIR, so it has to exist before the program runs.
    std::filesystem::create_directories(dir_.path() + "tmp");
  }

  ProgramRun Command(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--home", dir_.path()});
    // A fixed environment keeps the caller's locale and temporary directory out of the results.
    return RunReportProgram(arguments,
                            {"TMPDIR=" + dir_.path() + "tmp", "PATH=/usr/bin:/bin", "LANG=C.UTF-8"},
                            dir_.path() + ".stdout");
  }
};

// The count of 1 is Dunn alone. The start sheet gives this warning, but the scorecards do not,
// since he gets a row there.
constexpr const char* kNoGroupWarning =
    "vernmark-report: WARNING: 1 players in this tournament have not been assigned to a group and "
    "therefore do not appear on this report.\n";

TEST_F(StartReportsCommandTest, TheStartSheetListsEachPlayerInStartOrder) {
  const ProgramRun csv = Command({"Shotgun Saturday", "startsheet", "--format", "csv"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.err, kNoGroupWarning);
  // Every field is quoted and rows end in CR LF. Eng's row repeats the time, hole and group, and
  // Cole's handicap of 0 is an empty field.
  EXPECT_EQ(csv.out,
            "\"TEE TIME\",\"HOLE\",\"GROUP\",\"PLAYER\",\"HANDICAP\"\r\n"
            "\"08:00\",\"1\",\"Hole 01\",\"Bell, Cy\",\"4\"\r\n"
            "\"08:00\",\"1\",\"Hole 01\",\"Eng, Flo\",\"+1\"\r\n"
            "\"08:00\",\"4A\",\"Hole 04A\",\"Ames, Bo\",\"20\"\r\n"
            "\"08:00\",\"4B\",\"Hole 04B\",\"Cole, Di\",\"\"\r\n");

  const ProgramRun text = Command({"Shotgun Saturday", "startsheet"});
  EXPECT_EQ(text.status, 0);
  // Without --format the sheet is text. Here the second player of a group leaves the first three
  // columns blank, and Cole's line ends at the name without trailing spaces.
  EXPECT_EQ(text.out,
            "TEE TIME    HOLE    GROUP       PLAYER      HANDICAP\n"
            "      Old Links - Stableford - allowance 100%\n"
            "\n"
            "08:00       1       Hole 01     Bell, Cy    4\n"
            "                                Eng, Flo    +1\n"
            "\n"
            "08:00       4A      Hole 04A    Ames, Bo    20\n"
            "\n"
            "08:00       4B      Hole 04B    Cole, Di\n");
}

TEST_F(StartReportsCommandTest, TheScorecardsCsvHasEachPlayersStrokesOnEveryHole) {
  const ProgramRun run = Command({"Shotgun Saturday", "scorecards", "--format", "csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string heading = "\"GROUP\",\"TEE TIME\",\"HOLE\",\"PLAYER\",\"HANDICAP\"";
  for (int hole = 1; hole <= 18; ++hole) heading += ",\"STROKES " + std::to_string(hole) + "\"";
  // 20: one stroke a hole and a second on indexes 1 and 2 (holes 5 and
  // 14); 4 on indexes 1 to 4 (holes 4, 5, 13, 14); 11 on indexes 1 to 11;
  // +1 gives back on index 18 (hole 16). Dunn, in no group, has a card of
  // his own.
  auto row = [](const std::string& start, const std::string& strokes) {
    std::string line = start;
    // One character stands for one hole, which keeps the 18 columns readable; '-' becomes -1, a
    // stroke given back.
    for (char c : strokes)
      line += std::string(",\"") + (c == '-' ? "-1" : std::string(1, c)) + "\"";
    return line + "\r\n";
  };
  // Dunn's 11 strokes fall on holes 1, 3, 4, 5, 8, 9, 10, 13, 14, 17 and 18, whose indexes are 11
  // or lower. Cole's 0 is printed here, unlike on the start sheet.
  EXPECT_EQ(run.out,
            heading + "\r\n" +
                row("\"Hole 01\",\"08:00\",\"1\",\"Bell, Cy\",\"4\"", "000110000000110000") +
                row("\"Hole 01\",\"08:00\",\"1\",\"Eng, Flo\",\"+1\"", "000000000000000-00") +
                row("\"Hole 04A\",\"08:00\",\"4A\",\"Ames, Bo\",\"20\"", "111121111111121111") +
                row("\"Hole 04B\",\"08:00\",\"4B\",\"Cole, Di\",\"0\"", "000000000000000000") +
                row("\"\",\"\",\"\",\"Dunn, Ed\",\"11\"", "101110011100110011"));
}

TEST_F(StartReportsCommandTest, TheScorecardsArePrintedTwoToAPage) {
#ifndef VERNMARK_REPORT_PDF
  GTEST_SKIP() << "this build has no PDF output";
#endif
  const std::string pdf = dir_.path() + "cards.pdf";
  const ProgramRun run = Command({"Shotgun Saturday", "scorecards", "-o", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string info = dir_.path() + "info";
  // The shell finds pdfinfo through the test's own PATH, not the one Command sets. If the tool is
  // not installed the status is not 0 and the test fails instead of being skipped.
  ASSERT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
  EXPECT_NE(FileText(info).find("Pages:           2"), std::string::npos) << FileText(info);
  // This overwrites the pdfinfo output, so the page count has to be checked before it.
  ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + info + "'").c_str()), 0);
  const std::string text = FileText(info);
  std::size_t cards = 0;
  for (std::size_t at = text.find("Marker's signature"); at != std::string::npos;
       at = text.find("Marker's signature", at + 1))
    ++cards;
  EXPECT_EQ(cards, 4u);
  EXPECT_NE(text.find("Vernmark - Page 2"), std::string::npos);
}

TEST_F(StartReportsCommandTest, TheReportsRefuseWhatDoesNotApplyToThem) {
  const std::string help = " (see vernmark-report --help)\n";
  // Each case names the saved tournament and a real report, and Bo Ames is one of its players, so
  // the refusal comes from the option or format alone.
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"Shotgun Saturday", "scorecards", "--format", "text"},
       "the scorecards are written as --format pdf or csv"},
      {{"Shotgun Saturday", "startsheet", "--sort", "name"},
       "--sort is an option of the scores and players reports"},
      {{"Shotgun Saturday", "scorecards", "--player", "Bo Ames"},
       "--player is an option of the cards report"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ProgramRun run = Command(c.arguments);
    // A refused command line exits with 2, writes its one line to the error stream and leaves the
    // output empty.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vernmark-report: " + c.error + help);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vernmark::testing
