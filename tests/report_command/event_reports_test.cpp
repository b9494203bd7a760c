// vernmark-report's reports over many saved tournaments as a user runs
// them: an event's scores and eclectic (--event NAME) and the order of
// merit, as text and CSV, and their refusals, each one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "support/core_fixture.h"
#include "support/event_rounds.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

// A home of saved tournaments:
// - VRNT0001.DAT and VRNT0002.DAT, "Club Championship" under Scratch on 14
//   and 15 June 2025: Ames (member 1) 72 then, as "Ames, Alan", 70; Bell 75
//   then, as "BELL, Bo" without a number, 72; Cole 80 and out at the cut;
//   Dunn NR in round 1;
// - VRNT0003.DAT "Summer Medal" on 1 July 2025: Ames and Bell tie on 74,
//   Cole 76;
// - VRNT0004.DAT "Friendly" without a date.
class EventReportsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    std::filesystem::create_directories(App().dataDirectory);
    std::filesystem::create_directories(TempRoot());
    Save(1, "Championship Day 1", 1, 20250614,
         {{"Ames", "Al", "1", Gross(72)},
          {"Bell", "Bo", "", Gross(75)},
          {"Cole", "Cy", "", Gross(80)},
          {"Dunn", "Di", "", {}, kNoReturn}});
    Save(2, "Championship Day 2", 2, 20250615,
         {{"Ames", "Alan", "1", Gross(70)}, {"BELL", "Bo", "", Gross(72)}});
    Save(3, "Summer Medal", 0, 20250701,
         {{"Ames", "Alan", "1", Gross(74)},
          {"Bell", "Bo", "", Gross(74)},
          {"Cole", "Cy", "", Gross(76)}},
         "");
    Save(4, "Friendly", 0, 0, {{"Ames", "Al", "1", Gross(80)}}, "");
  }

  void Save(int number, const std::string& name, std::uint16_t round, std::uint32_t date,
            const std::vector<RoundPlayer>& players, const std::string& event = "Club Championship",
            const HoleArray* par = nullptr) {
    TournamentData data = MakeRound(name, kScratch, round, players, event);
    HeaderRecord(data.header).setPlayDate(date);
    if (par != nullptr) HeaderRecord(data.header).setPar(*par);
    // Written as the program writes its records.
    data.records.insert(data.records.begin(), data.header);
    const std::string path = TournamentFilePath(number);
    ASSERT_EQ(FileClearContents(path), kOk);
    FileHandle file = kNoFile;
    ASSERT_EQ(FileOpen(path, file, kOpenReadWrite), kOk);
    for (std::size_t i = 0; i < data.records.size(); ++i) {
      ASSERT_EQ(FileWrite(file, data.records[i].data(), kTournamentRecordSize,
                          static_cast<RecordNumber>(i + 1)),
                kOk);
    }
    ASSERT_EQ(FileClose(file), kOk);
  }

  std::string TempRoot() const { return dir_.path() + "tmp"; }

  ProgramRun Command(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--home", dir_.path()});
    return RunReportProgram(arguments,
                            {"TMPDIR=" + TempRoot(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8"},
                            dir_.path() + ".stdout");
  }
};

// The event's totals over its rounds: players matched by member number and
// by name, the name of the latest round, MC after the cut, NR without a
// place; the event's name in any letter case.
TEST_F(EventReportsTest, TheEventsScoresAddUpItsRounds) {
  const ProgramRun csv = Command({"--event", "CLUB championship", "scores", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, R"("RANK","PLAYER","R1","R2","TOTAL","THRU")"
                     "\r\n"
                     R"("1","Ames, Alan","72","70","142","2")"
                     "\r\n"
                     R"("2","BELL, Bo","75","72","147","2")"
                     "\r\n"
                     R"("3","Cole, Cy","80","MC","80","1")"
                     "\r\n"
                     R"("NR","Dunn, Di","NR","","","0")"
                     "\r\n");
  const ProgramRun text = Command({"--event", "Club Championship", "scores"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Ames, Alan"), std::string::npos);
  EXPECT_NE(text.out.find("142"), std::string::npos);
}

// Each player's best score on each hole over the rounds: Ames's 70 has a 2
// on the last hole, Bell's 72 a 4; Dunn has no score and no line.
TEST_F(EventReportsTest, TheEclecticTakesEachHolesBestOverTheRounds) {
  const ProgramRun csv = Command({"--event", "Club Championship", "eclectic", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(
      csv.out,
      R"("RANK","PLAYER","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17","18","TOTAL")"
      "\r\n"
      R"("1","Ames, Alan","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","2","70")"
      "\r\n"
      R"("2","BELL, Bo","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","72")"
      "\r\n"
      R"("3","Cole, Cy","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","12","80")"
      "\r\n");
}

// The event counts once, by its final places (25, 18, 15); the medal's tie
// for first shares 25 and 18, 21.5 each; the friendly has no date.
TEST_F(EventReportsTest, TheOrderOfMeritSharesThePointsOfTies) {
  const ProgramRun csv =
      Command({"merit", "--from", "2025-01-01", "--to", "2025-12-31", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, R"("RANK","PLAYER","EVENTS","POINTS")"
                     "\r\n"
                     R"("1","Ames, Alan","2","46.5")"
                     "\r\n"
                     R"("2","Bell, Bo","2","39.5")"
                     "\r\n"
                     R"("3","Cole, Cy","2","30")"
                     "\r\n");
  EXPECT_EQ(csv.err, "vernmark-report: 1 tournament without a date is left out.\n");

  const ProgramRun best = Command({"merit", "--from", "2025-06-01", "--to", "2025-06-30",
                                   "--points", "10,5", "--best", "1", "--format", "csv"});
  EXPECT_EQ(best.status, 0) << best.err;
  EXPECT_EQ(best.out, R"("RANK","PLAYER","EVENTS","POINTS")"
                      "\r\n"
                      R"("1","Ames, Alan","1","10")"
                      "\r\n"
                      R"("2","BELL, Bo","1","5")"
                      "\r\n"
                      R"("3","Cole, Cy","1","0")"
                      "\r\n");
}

// Each refusal is one line with its status: 2 for the command line, 1 for
// what the saved tournaments hold.
TEST_F(EventReportsTest, RefusalsAreOneLineWithTheirStatus) {
  const std::string help = " (see vernmark-report --help)\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string line;
  } cases[] = {
      {{"merit", "--from", "2025-12-31", "--to", "2025-01-01"},
       2,
       "--from 2025-12-31 is after --to 2025-01-01" + help},
      {{"merit", "--from", "2025-02-30", "--to", "2025-12-31"},
       2,
       "--from takes a date as YYYY-MM-DD, not \"2025-02-30\"" + help},
      {{"merit", "--to", "2025-12-31"}, 2, "merit needs --from and --to" + help},
      {{"merit", "--from", "2025-01-01", "--to", "2025-12-31", "--points", "25,x"},
       2,
       "--points takes whole numbers from 0 to 9999 parted by commas, not \"25,x\"" + help},
      {{"merit", "--from", "2025-01-01", "--to", "2025-12-31", "--best", "0"},
       2,
       "--best takes a whole number from 1 to 999, not \"0\"" + help},
      {{"--event", "Club Championship", "totals"},
       2,
       "unknown report \"totals\" of an event: give scores or eclectic" + help},
      {{"--event", "Spring Cup", "scores"},
       1,
       "the report could not be built: No tournament is a round of the event \"Spring Cup\".\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProgramRun run = Command(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vernmark-report: " + c.line);
  }
}

// Rounds that cannot be one event: two rounds with one number (both
// named), and for the eclectic rounds on other pars.
TEST_F(EventReportsTest, RoundsThatCannotBeOneEventAreRefused) {
  HoleArray par{};
  par.fill(4);
  par[0] = 5;
  Save(5, "Championship Replay", 2, 20250616, {{"Ames", "Al", "1", Gross(71)}}, "club championship",
       &par);
  const ProgramRun clash = Command({"--event", "Club Championship", "scores"});
  EXPECT_EQ(clash.status, 1);
  EXPECT_EQ(clash.err,
            "vernmark-report: the report could not be built: Round 2 of \"Club Championship\" is "
            "both \"Championship Day 2\" and "
            "\"Championship Replay\".\n");

  Save(5, "Championship Day 3", 3, 20250616, {{"Ames", "Al", "1", Gross(71)}}, "Club Championship",
       &par);
  const ProgramRun pars = Command({"--event", "Club Championship", "eclectic"});
  EXPECT_EQ(pars.status, 1);
  EXPECT_EQ(pars.err,
            "vernmark-report: the report could not be built: The rounds of \"Club Championship\" "
            "are not played on the same "
            "pars.\n");
  EXPECT_EQ(Command({"--event", "Club Championship", "scores"}).status, 0);

  // A round number without an event: the order of merit reads every
  // tournament and refuses it.
  Save(6, "Stray Round", 2, 20250620, {{"Ames", "Al", "1", Gross(71)}}, "");
  const ProgramRun stray = Command({"merit", "--from", "2025-01-01", "--to", "2025-12-31"});
  EXPECT_EQ(stray.status, 1);
  EXPECT_EQ(stray.err,
            "vernmark-report: the report could not be built: The tournament \"Stray Round\" has a "
            "round number but no event.\n");
}

}  // namespace
}  // namespace vernmark::testing
