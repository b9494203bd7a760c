// vernmark-report's skins and return reports as a user runs them, with the
// two worked examples, and the statuses of the week in the scores' CSV and
// the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "program_run.h"
#include "records/data_paths.h"
#include "reports/report_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

// The return's course: par 4 4 3 5 4 4 3 4 5 on each nine, stroke indexes
// 9 3 15 1 13 7 17 5 11 | 10 4 16 2 14 8 18 6 12.
constexpr HoleArray kPar{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
constexpr StrokeIndexes kIndexes{9, 3, 15, 1, 13, 7, 17, 5, 11, 10, 4, 16, 2, 14, 8, 18, 6, 12};
// Gross 91; the 9 on hole 4 (par 5, index 1) counts 8 at a Course Handicap
// of 15.
constexpr HoleArray kCard{5, 6, 3, 9, 5, 4, 3, 5, 8, 5, 4, 4, 6, 5, 5, 3, 5, 6};

// A home of saved tournaments:
// - VRNT0001.DAT "Thursday Skins" under Scratch: P, Q, R and S with holes 1
//   to 6 of the skins example, and "Nash, Ty" (NR) with a 1 on every one of
//   them, who takes no part;
// - VRNT0002.DAT "Monthly Medal" under Handicap on 14 June 2025, Course
//   Rating 72.3, Slope 135: "Ames, Pat" (member 1234, index 12.6) with the
//   return's example card, "Dunn, Cy" (DQ, 14 holes), "Moss, Al" (NR, 13
//   holes), "Vale, Bo" (index +1.2) and "Wren, Jo" without an index;
// - VRNT0003.DAT "Ladies Nine" under Stableford over the front nine, its
//   9-hole women's ratings 36.4 and 128.
class WeekReportsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ThursdaySkins();
    SaveAs(1);
    MonthlyMedal();
    SaveAs(2);
    LadiesNine();
    SaveAs(3);
    std::filesystem::create_directories(TempRoot());
  }

  void ThursdaySkins() {
    NewTournament("Thursday Skins", kScratch);
    HeaderRecord(CurrentTournament().header).setPar(kPar);
    WriteHeader();
    AddPlayer({.last = "Nash", .first = "Ty", .scores = Holes({1, 1, 1, 1, 1, 1})});
    SetStatus(kNoReturn);
    AddPlayer({.last = "P", .scores = Holes({4, 5, 3, 4, 4, 5})});
    AddPlayer({.last = "Q", .scores = Holes({4, 4, 3, 5, 4, 6})});
    AddPlayer({.last = "R", .scores = Holes({5, 4, 4, 4, 3, 5})});
    AddPlayer({.last = "S", .scores = Holes({4, 5, 3, 5, 5, 4})});
  }

  void MonthlyMedal() {
    NewTournament("Monthly Medal", kHandicap);
    const HeaderRecord header(CurrentTournament().header);
    header.setPar(kPar);
    header.setStrokeIndexes(kMale, kIndexes);
    header.setCourseRating(kMale, 723);
    header.setSlopeRating(kMale, 135);
    header.setPlayDate(20250614);
    WriteHeader();
    AddPlayer({.last = "Ames", .first = "Pat", .scores = kCard});
    SetIndex(126, "1234");
    HoleArray fourteen = kCard;
    for (std::size_t hole = 14; hole < kHoleCount; ++hole) fourteen[hole] = 0;
    AddPlayer({.last = "Dunn", .first = "Cy", .scores = fourteen});
    SetIndex(200, "88");
    SetStatus(kDisqualified);
    HoleArray thirteen = fourteen;
    thirteen[13] = 0;
    AddPlayer({.last = "Moss", .first = "Al", .scores = thirteen});
    SetIndex(50, "");
    SetStatus(kNoReturn);
    AddPlayer({.last = "Vale", .first = "Bo", .scores = kPar});
    SetIndex(-12, "7");
    AddPlayer({.last = "Wren", .first = "Jo", .scores = kCard, .handicap = 14});
  }

  void LadiesNine() {
    NewTournament("Ladies Nine", kStableford);
    const HeaderRecord header(CurrentTournament().header);
    header.setPar(kPar);
    header.setStrokeIndexes(kMale, kIndexes);
    header.setHolesPlayed(kPlayedFrontNine);
    header.setNineHoleCourseRating(kFemale, 364);
    header.setNineHoleSlopeRating(kFemale, 128);
    header.setAllowance(95);
    WriteHeader();
    AddPlayer({.last = "Hale", .first = "Di", .gender = kFemale, .scores = kCard});
    SetIndex(280, "");
  }

  void WriteHeader() {
    TournamentRecord stored = CurrentTournament().header;
    ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  }

  // The last player added gets the index and member number, or the status.
  void ChangeLastPlayer(const std::function<void(PlayerRecord)>& change) {
    RecordCount count = 0;
    ASSERT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    TournamentRecord record = ReadWorking(count);
    change(PlayerRecord(record));
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, count), kOk);
  }
  void SetIndex(std::int16_t tenths, const std::string& member) {
    ChangeLastPlayer([&](PlayerRecord player) {
      player.setHandicapIndex(tenths);
      player.setMemberNumber(member);
    });
  }
  void SetStatus(std::uint16_t status) {
    ChangeLastPlayer([&](PlayerRecord player) { player.setStatus(status); });
  }

  void SaveAs(int number) {
    AppContext& app = App();
    ASSERT_EQ(FileClose(app.workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(number), app.workingFileName), kOk);
    ASSERT_EQ(FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite), kOk);
  }

  std::string TempRoot() const { return dir_.path() + "tmp"; }

  ProgramRun Command(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--home", dir_.path()});
    return RunReportProgram(arguments,
                            {"TMPDIR=" + TempRoot(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8"},
                            dir_.path() + ".stdout");
  }

  static std::string Expected(const std::string& name) {
    return FileText(std::string(VERNMARK_REPORT_EXPECTED) + name);
  }
};

// The skins example: holes 1 to 4 tied, R wins 5 skins on hole 5, S 1 on
// hole 6; the holes nobody has played are won by nobody, and the NR
// player's 1s take no part.
TEST_F(WeekReportsTest, SkinsAndTheReturnComeOutAsTheWorkedExamples) {
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {{"Thursday Skins", "skins"}, "skins.txt"},
      {{"Thursday Skins", "skins", "--gross", "--format", "csv"}, "skins.csv"},
      {{"Monthly Medal", "return"}, "return.txt"},
      {{"Monthly Medal", "return", "--pcc", "+1", "--format", "csv"}, "return-pcc.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const ProgramRun run = Command(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Expected(c.expected));
  }
  // Without carry-over each tied skin is lost: R wins hole 5's alone.
  const ProgramRun lost =
      Command({"Thursday Skins", "skins", "--no-carry-over", "--format", "csv"});
  EXPECT_NE(lost.out.find("\"5\",\"4\",\"R\",\"3\",\"1\"\r\n"), std::string::npos) << lost.out;
  EXPECT_NE(lost.out.find("\"CARRIED\",\"\",\"\",\"\",\"0\"\r\n"), std::string::npos);
}

// A nine returns its adjusted gross score from the 9-hole Course Handicap
// (half of 28.0 on the women's 9-hole ratings: 16) and no differential.
TEST_F(WeekReportsTest, ANineIsReturnedAsANineHoleScore) {
  EXPECT_EQ(Command({"Ladies Nine", "return", "--format", "csv"}).out,
            "\"PLAYER\",\"MEMBER\",\"DATE\",\"INDEX\",\"COURSE HANDICAP\",\"GROSS\",\"ADJUSTED\","
            "\"DIFFERENTIAL\",\"NOTE\"\r\n"
            "\"Hale, Di\",\"\",\"\",\"28.0\",\"16\",\"48\",\"48\",\"\",\"9-hole score\"\r\n");
  // The card of the nine shows the front nine alone.
  const std::string card = Command({"Ladies Nine", "cards"}).out;
  EXPECT_NE(card.find("FRONT NINE:"), std::string::npos);
  EXPECT_EQ(card.find("BACK NINE:"), std::string::npos);
}

// NR, DQ and WD stand in the rank's place, after the ranked players in name
// order, in the CSV as in the text, and in a name order too.
TEST_F(WeekReportsTest, StatusesStandInTheRanksPlace) {
  EXPECT_EQ(Command({"Monthly Medal", "scores", "--sort", "net", "--format", "csv"}).out,
            "\"RANK\",\"PLAYER\",\"INDEX\",\"M/F\",\"GROSS\",\"HANDICAP\",\"NET\"\r\n"
            "\"1\",\"Vale, Bo\",\"+1.2\",\"M\",\"72\",\"+1\",\"73\"\r\n"
            "\"2\",\"Ames, Pat\",\"12.6\",\"M\",\"91\",\"15\",\"76\"\r\n"
            "\"3\",\"Wren, Jo\",\"\",\"M\",\"91\",\"14\",\"77\"\r\n"
            "\"DQ\",\"Dunn, Cy\",\"20.0\",\"M\",\"72\",\"24\",\"48\"\r\n"
            "\"NR\",\"Moss, Al\",\"5.0\",\"M\",\"67\",\"6\",\"61\"\r\n");
  const std::string byName = Command({"Monthly Medal", "scores", "--sort", "name"}).out;
  EXPECT_NE(byName.find("DQ      Dunn, Cy"), std::string::npos) << byName;
  EXPECT_NE(byName.find("        Ames, Pat"), std::string::npos);
  // The board: the same order, the status in the rank's place.
  const std::string board = Command({"Monthly Medal", "board", "--sort", "net"}).out;
  const std::size_t wren = board.find("<td class=\"n\">3</td><td>Wren, Jo</td>");
  const std::size_t dunn = board.find("<td class=\"n\">DQ</td><td>Dunn, Cy</td>");
  const std::size_t moss = board.find("<td class=\"n\">NR</td><td>Moss, Al</td>");
  EXPECT_NE(wren, std::string::npos) << board;
  EXPECT_LT(wren, dunn);
  EXPECT_LT(dunn, moss);
  EXPECT_NE(moss, std::string::npos);
}

TEST_F(WeekReportsTest, TheirOptionsAndRefusalsAreErrorsOfOneLine) {
  const std::string help = " (see vernmark-report --help)\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string line;
  } cases[] = {
      {{"Monthly Medal", "return", "--pcc", "4"},
       2,
       "--pcc takes a whole number from -1 to 3, not \"4\"" + help},
      {{"Monthly Medal", "return", "--pcc", "-2"},
       2,
       "--pcc takes a whole number from -1 to 3, not \"-2\"" + help},
      {{"Monthly Medal", "scores", "--pcc", "1"},
       2,
       "--pcc is an option of the return report" + help},
      {{"Monthly Medal", "return", "--net"}, 2, "--net is an option of the skins report" + help},
      {{"Monthly Medal", "skins", "--gross", "--net"}, 2, "give --gross or --net, not both" + help},
      {{"Monthly Medal", "cards", "--no-carry-over"},
       2,
       "--no-carry-over is an option of the skins report" + help},
      {{"Thursday Skins", "skins", "--sort", "net"},
       2,
       "--sort is an option of the scores and players reports" + help},
      {{"Thursday Skins", "skins", "--net"}, 1, "Stroke indexes must be entered.\n"},
      {{"Thursday Skins", "return"}, 1, "Stroke indexes must be entered.\n"},
      {{"Ladies Nine", "return", "--pcc", "0"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProgramRun run = Command(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.line.empty() ? "" : "vernmark-report: " + c.line);
  }
  // The return also needs ratings for the holes played.
  NewTournament("No Ratings", kHandicap);
  HeaderRecord(CurrentTournament().header).setPar(kPar);
  HeaderRecord(CurrentTournament().header).setStrokeIndexes(kMale, kIndexes);
  WriteHeader();
  AddPlayer({.last = "Solo", .scores = kCard});
  SaveAs(4);
  EXPECT_EQ(Command({"No Ratings", "return"}).err,
            "vernmark-report: Course and Slope Ratings must be entered.\n");
}

}  // namespace
}  // namespace vernmark::testing
