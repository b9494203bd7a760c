// vernmark-report as a user runs it: the real program started with its
// arguments, a home directory of saved tournaments and a TEMP of its own.
// Its text and CSV are compared with the files in expected/; its CSV is
// read back with libcsv; each error gives its exit status, one line and no
// output file; and nothing but the output is ever written.
#include <gtest/gtest.h>

#include <csv.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "program_run.h"
#include "records/data_paths.h"
#include "report_command/report_command.h"
#include "reports/player_list_build.h"
#include "reports/report_fixture.h"
#include "reports/score_report_build.h"
#include "reports/team_report.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"

extern char** environ;

namespace vernmark::testing {
namespace {

using CommandRun = ProgramRun;

// Every file under a directory with its bytes, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    files[entry.path().string()] = entry.is_regular_file() ? FileText(entry.path()) : "<dir>";
  }
  return files;
}

// The cells of a CSV text as libcsv reads them.
using Table = std::vector<std::vector<std::string>>;
Table ReadCsv(const std::string& text) {
  Table table(1);
  csv_parser parser;
  EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
  auto cell = [](void* data, std::size_t size, void* rows) {
    static_cast<Table*>(rows)->back().emplace_back(static_cast<const char*>(data), size);
  };
  auto rowEnd = [](int, void* rows) { static_cast<Table*>(rows)->emplace_back(); };
  EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), cell, rowEnd, &table), text.size());
  EXPECT_EQ(csv_fini(&parser, cell, rowEnd, &table), 0);
  csv_free(&parser);
  table.pop_back();
  return table;
}

// A home of saved tournaments:
// - VRNT0003.DAT "Spring Open" under Handicap: two groups, two flights and
//   four players, one of them "Müller, Jo "JJ"" in the group "Blue, early",
//   one without a score, a group or a flight;
// - VRNT0007.DAT "Club Cup" under Scratch with two players, no groups or
//   flights;
// - VRNT0010.DAT and VRNT0011.DAT both named "Twin" (in other letter case);
// - VRNT0012.DAT "No Method" with a player and no scoring method;
// - VRNT0013.DAT "Empty" with no players.
class ReportCommandTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SpringOpen();
    SaveAs(3);
    Tournament("Club Cup", kScratch);
    AddPlayer({.last = "Brook", .first = "Ann", .gender = kFemale, .scores = GrossOf(78)});
    AddPlayer({.last = "Cole", .first = "Ben", .scores = GrossOf(74)});
    SaveAs(7);
    Tournament("Twin", kHandicap);
    AddPlayer({.last = "One"});
    SaveAs(10);
    Tournament("TWIN", kHandicap);
    AddPlayer({.last = "Two"});
    SaveAs(11);
    Tournament("No Method", 0);
    AddPlayer({.last = "Solo"});
    SaveAs(12);
    Tournament("Empty", kHandicap);
    SaveAs(13);
    std::filesystem::create_directories(TempRoot());
  }

  void SpringOpen() {
    SetHeader("Spring Open", kHandicap);
    AddGroup(1, "Blue, early", "1", "8:00", "Cart");
    AddGroup(2, "Red", "10", "8:10");
    AddFlight(1, "A", "Low");
    AddFlight(2, "B");
    AddPlayer({.last = "Ames",
               .first = "Bo",
               .scores = GrossOf(72),
               .handicap = 4,
               .groupId = 1,
               .flightId = 1});
    // "Müller, Jo "JJ"" in Windows-1252.
    AddPlayer({.last = "M\xFCller",
               .first = "Jo \"JJ\"",
               .gender = kFemale,
               .scores = GrossOf(80),
               .handicap = 10,
               .groupId = 1,
               .flightId = 2});
    AddPlayer({.last = "Ng",
               .first = "Lee",
               .scores = GrossOf(75),
               .handicap = 5,
               .groupId = 2,
               .flightId = 1});
    AddPlayer({.last = "Zorn", .first = "Al"});
  }

  // The working file becomes an empty tournament of that name.
  void Tournament(const std::string& name, std::uint16_t method) {
    AppContext& app = App();
    ASSERT_EQ(FileClose(app.workingFile), kOk);
    ASSERT_EQ(FileClearContents(app.workingFileName), kOk);
    ASSERT_EQ(FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite), kOk);
    lastPlayerId_ = 0;
    SetHeader(name, method);
  }

  void SaveAs(int number) {
    AppContext& app = App();
    ASSERT_EQ(FileClose(app.workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(number), app.workingFileName), kOk);
    ASSERT_EQ(FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite), kOk);
  }

  std::string Home() const { return dir_.path(); }
  std::string TempRoot() const { return dir_.path() + "tmp"; }
  std::string Out(const std::string& name) const { return dir_.path() + name; }

  // Runs the program with --home first, TMPDIR the test's own, and neither
  // a display nor VERNMARK_HOME unless given.
  CommandRun Command(std::vector<std::string> arguments, bool withHome = true,
                     const std::string& homeVariable = "") {
    if (withHome) arguments.insert(arguments.begin(), {"--home", Home()});
    std::vector<std::string> environment{"TMPDIR=" + TempRoot(), "PATH=/usr/bin:/bin",
                                         "LANG=C.UTF-8"};
    if (!homeVariable.empty()) environment.push_back("VERNMARK_HOME=" + homeVariable);
    return RunReportProgram(arguments, environment, dir_.path() + ".stdout");
  }

  static std::string Expected(const std::string& name) {
    return FileText(std::string(VERNMARK_REPORT_EXPECTED) + name);
  }
};

// Each report in each of the two formats, with its options, against the
// file beside this test.
TEST_F(ReportCommandTest, WritesEachReportAsTheExpectedTextAndCsv) {
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
    bool warns = false;  // of the one player in no group
  } cases[] = {
      {{"Spring Open", "scores"}, "scores.txt"},
      {{"Spring Open", "scores", "--format", "csv"}, "scores.csv"},
      {{"spring open", "scores", "--sort", "group", "--then", "gross", "--format=csv"},
       "scores-by-group.csv"},
      {{"Spring Open", "scores", "--sort", "gender", "--then", "net"}, "scores-by-gender.txt"},
      {{"Club Cup", "scores", "--format", "csv"}, "scores-scratch.csv"},
      {{"Spring Open", "players"}, "players.txt"},
      {{"Spring Open", "players", "--format", "csv"}, "players.csv"},
      {{"Spring Open", "players", "--sort", "group", "--group-detail", "--flight-detail"},
       "players-by-group.txt",
       true},
      {{"Spring Open", "players", "--sort", "group", "--group-detail", "--flight-detail",
        "--format", "csv"},
       "players-by-group.csv",
       true},
      {{"Spring Open", "cards"}, "cards.txt"},
      {{"Spring Open", "cards", "--format", "csv"}, "cards.csv"},
      {{"Spring Open", "cards", "--player", "bo ames", "--player", "Zorn, Al"}, "cards-two.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const CommandRun run = Command(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.empty(), !c.warns) << run.err;
    EXPECT_EQ(run.out, Expected(c.expected));
  }
}

// The player with a comma, quotes and a letter beyond ASCII, and the group
// with a comma, come back from the CSV as they are, in UTF-8.
TEST_F(ReportCommandTest, CsvReadsBackAsTheSameCells) {
  const Table scores = ReadCsv(Command({"Spring Open", "scores", "--format", "csv"}).out);
  ASSERT_EQ(scores.size(), 5u);
  EXPECT_EQ(scores[0], (std::vector<std::string>{"RANK", "PLAYER", "M/F", "GROUP", "FLIGHT",
                                                 "GROSS", "HANDICAP", "NET"}));
  EXPECT_EQ(scores[2], (std::vector<std::string>{"2", "M\u00FCller, Jo \"JJ\"", "F", "Blue, early",
                                                 "B", "80", "10", "70"}));
  const Table players = ReadCsv(Command({"Spring Open", "players", "--format", "csv"}).out);
  const Table cards = ReadCsv(Command({"Spring Open", "cards", "--format", "csv"}).out);
  for (const Table* table : {&scores, &players, &cards}) {
    for (const auto& row : *table) EXPECT_EQ(row.size(), table->front().size());
  }
  EXPECT_EQ(players[2][0], "M\u00FCller, Jo \"JJ\"");
  EXPECT_EQ(cards[2][0], "M\u00FCller, Jo \"JJ\"");
}

// Without --sort and --then the orders are those misc record 2 holds as
// the options dialog shows them: a gross primary order brings its own
// secondary order whatever the record says.
TEST_F(ReportCommandTest, StoredOptionsAreTheDefaults) {
  ScoreReportOptions stored{kSortByGender, kThenByGrossScore};
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord(stored));
  EXPECT_EQ(Command({"Spring Open", "scores"}).out,
            Command({"Spring Open", "scores", "--sort", "gender", "--then", "gross"}).out);
  // --sort gender keeps the stored secondary order.
  EXPECT_EQ(Command({"Spring Open", "scores", "--sort", "gender"}).out,
            Command({"Spring Open", "scores", "--sort", "gender", "--then", "gross"}).out);

  MiscRecord record;
  record.setSignature();
  record.setSortWord(kSortByGrossScore);
  record.setSecondarySort(kThenByPlayerName);
  StoreMisc(kScoreReportOptionsRecord, record);
  EXPECT_EQ(Command({"Spring Open", "scores"}).out,
            Command({"Spring Open", "scores", "--sort", "gross"}).out);

  PlayerListOptions list{kListByFlight, false, true};
  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord(list));
  EXPECT_EQ(Command({"Spring Open", "players"}).out,
            Command({"Spring Open", "players", "--sort", "flight", "--flight-detail"}).out);
  EXPECT_EQ(Command({"Spring Open", "players", "--no-flight-detail"}).out,
            Command({"Spring Open", "players", "--sort", "flight", "--no-flight-detail",
                     "--no-group-detail"})
                .out);
}

// Every error: its status, its one line, and no output file.
TEST_F(ReportCommandTest, EachErrorIsOneLineWithItsStatusAndNoFile) {
  WriteAllBytes(Out("junk.DAT"), Bytes(318, 0x41));
  const std::string prefix = "vernmark-report: ";
  const std::string help = " (see vernmark-report --help)\n";
  // Every report the command knows, as both of its usage lines list them.
  const std::string reports =
      "scores, players, cards, board, startsheet, scorecards, skins, return, teams, eclectic or "
      "merit";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string line;
  } cases[] = {
      {{}, 2, "name a tournament and a report" + help},
      {{"Spring Open"}, 2, "name a report after the tournament: " + reports + help},
      {{"Spring Open", "totals"}, 2, "unknown report \"totals\": give " + reports + help},
      {{"Spring Open", "eclectic"},
       2,
       "the eclectic is a report of an event: give --event NAME eclectic" + help},
      {{"Spring Open", "merit"},
       2,
       "the order of merit names no tournament: give merit --from DATE --to DATE" + help},
      {{"Spring Open", "scores", "--colour"}, 2, "unknown option --colour" + help},
      {{"Spring Open", "scores", "--sort="}, 2, "--sort needs a value" + help},
      {{"Spring Open", "scores", "--sort", "age"},
       2,
       "unknown order \"age\" for --sort: give gender, group, flight, name, gross, net, points or "
       "result" +
           help},
      {{"Spring Open", "players", "--sort", "gross"},
       2,
       "unknown order \"gross\" for --sort: give name, group or flight" + help},
      {{"Spring Open", "scores", "--format", "xml"},
       2,
       "unknown format \"xml\": give text, csv or pdf" + help},
      {{"Spring Open", "players", "--then", "net"},
       2,
       "--then is an option of the scores report" + help},
      {{"Spring Open", "scores", "--player", "Ng"},
       2,
       "--player is an option of the cards report" + help},
      {{"Spring Open", "scores", "--group-detail"},
       2,
       "--group-detail is an option of the players report" + help},
      {{"Spring Open", "scores", "--sort", "gross", "--then", "net"},
       2,
       "--then needs --sort gender, group or flight (the sort is by gross)" + help},
      {{"Spring Open", "scores", "--then", "name"},
       2,
       "--then needs --sort gender, group or flight (the sort is by net)" + help},
      {{"Autumn Open", "scores"},
       1,
       "no saved tournament is named \"Autumn Open\" in " + Home() + "DATA/\n"},
      {{"twin", "scores"},
       1,
       "2 saved tournaments are named \"twin\" (VRNT0010.DAT, VRNT0011.DAT): give the path of "
       "one of them\n"},
      {{Home() + "DATA/VRNT0099.DAT", "scores"},
       1,
       "no tournament file " + Home() + "DATA/VRNT0099.DAT\n"},
      {{Out("junk.DAT"), "scores"}, 1, Out("junk.DAT") + " is not a tournament file\n"},
      // A file that the system refuses to read even for root.
      {{"/proc/self/mem", "scores"}, 1, "cannot copy /proc/self/mem: Input/output error\n"},
      {{"No Method", "scores"}, 1, "Scoring Method must be selected.\n"},
      {{"Empty", "players"}, 1, "Players must be defined.\n"},
      {{"Empty", "cards"}, 1, "Players must be defined.\n"},
      {{"Club Cup", "scores", "--sort", "group"},
       1,
       "No groups have been defined.  Select a different Primary Sort Order.\n"},
      {{"Club Cup", "scores", "--sort", "flight"},
       1,
       "No flights have been defined.  Select a different Primary Sort Order.\n"},
      {{"Club Cup", "players", "--sort", "group"},
       1,
       "No groups have been defined. Selected a different Sort Order.\n"},
      {{"Spring Open", "cards", "--player", "Ames, Bo", "--player", "Lee Nguyen"},
       1,
       "no player is named \"Lee Nguyen\" in Spring Open\n"},
#ifndef VERNMARK_REPORT_PDF
      {{"Spring Open", "scores", "--format", "pdf"},
       1,
       "PDF output is not available in this build\n"},
#endif
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    SCOPED_TRACE(line);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"-o", Out("result")});
    const CommandRun run = Command(arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, prefix + line);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(PathIsThere(Out("result")));
  }
  // Nothing half-written beside the output either.
  for (const std::string& name : ListNames(dir_.path())) {
    EXPECT_EQ(name.find("result"), std::string::npos) << name;
  }

  // The output never replaces saved data.
  const auto data = Snapshot(Home() + "DATA");
  const std::string tournamentFile = TournamentFilePath(7);
  for (const std::string& output : {Data("scores.txt"), Data("VRNT0003.DAT"), tournamentFile}) {
    SCOPED_TRACE(output);
    const CommandRun run = Command({tournamentFile, "scores", "-o", output});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, prefix + "-o " + output +
                           " is in the DATA directory, which this command never writes" + help);
  }
  const std::string copy = Out("copy.DAT");
  std::filesystem::copy_file(tournamentFile, copy);
  EXPECT_EQ(Command({copy, "scores", "-o", copy}).err,
            prefix + "-o " + copy + " is the tournament file itself" + help);
  EXPECT_EQ(Snapshot(Home() + "DATA"), data);
  EXPECT_EQ(FileText(copy), FileText(tournamentFile));

  const CommandRun noHome = Command({"--home", Out("nowhere"), "Spring Open", "scores"}, false);
  EXPECT_EQ(noHome.status, 1);
  EXPECT_EQ(noHome.err, prefix + "no directory " + Out("nowhere") + " (--home)\n");
  const CommandRun unwritable = Command({"Spring Open", "scores", "-o", Out("missing/result.txt")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err,
            prefix + "cannot write " + Out("missing/result.txt") + ": No such file or directory\n");
}

// A list by group leaves the players without a group out and says so, as
// the preview does, and still writes the report.
TEST_F(ReportCommandTest, PlayersLeftOutAreAWarning) {
  const CommandRun run = Command({"Spring Open", "players", "--sort", "group"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "vernmark-report: WARNING: 1 players in this tournament have not been assigned to a "
            "group and therefore do not appear on this report.\n");
  EXPECT_NE(run.out.find("Ames, Bo"), std::string::npos);
  EXPECT_EQ(run.out.find("Zorn"), std::string::npos);
}

// -o writes the same bytes as standard output, replacing a file there.
TEST_F(ReportCommandTest, WritesTheOutputFileWhole) {
  WriteAllBytes(Out("scores.csv"), Bytes(5000, 'x'));
  const CommandRun run =
      Command({"Spring Open", "scores", "--format", "csv", "-o", Out("scores.csv")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FileText(Out("scores.csv")), Expected("scores.csv"));
  EXPECT_EQ(Command({"Spring Open", "scores", "--output=-"}).out, Expected("scores.txt"));
}

// The command only reads: after reports, cards (which mark players in the
// working file) and errors, DATA is byte for byte as it was, no misc file
// was created, no trace written, and its TEMP is gone.
TEST_F(ReportCommandTest, WritesNothingButItsOutput) {
  auto runAll = [&] {
    Command({"Spring Open", "scores"});
    Command({"Spring Open", "players", "--format", "csv"});
    Command({"Spring Open", "cards", "--player", "Ng, Lee"});
    Command({"Spring Open", "cards", "--player", "Nobody"});
    Command({"Empty", "players"});
  };
  ASSERT_FALSE(PathIsThere(Data(kMiscFileName)));
  auto before = Snapshot(Home());
  runAll();
  EXPECT_EQ(Snapshot(Home()), before);

  StoreMisc(kPlayerListOptionsRecord, PlayerListOptionsRecord({kListByFlight, true, true}));
  before = Snapshot(Home());
  runAll();
  EXPECT_EQ(Snapshot(Home()), before);
  EXPECT_TRUE(ListNames(TempRoot()).empty());
}

// Without --home the directory is VERNMARK_HOME's, as for the program.
TEST_F(ReportCommandTest, HomeComesFromTheVariable) {
  const CommandRun run = Command({"Spring Open", "scores"}, false, Home());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Expected("scores.txt"));
}

TEST_F(ReportCommandTest, HelpListsEveryOption) {
  const CommandRun run = Command({"--help"}, false);
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--home", "--format", "-o, --output", "--sort", "--then",
                             "--group-detail", "--no-group-detail", "--flight-detail",
                             "--no-flight-detail", "--player", "scores", "players", "cards"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

// Every call of the system-call seam made to fail in turn, and every
// write cut short, in each report and with the tournament named by its
// name or by its file's path: the command either writes the very output
// it writes without the failure (a failure it can pass over, such as
// closing a file at the end) or stops with one line, which names no fault
// of the tournament, and no output; DATA stays as it was and the private
// directory goes, unless the failing call was one of its own removal's at
// the end of a run that wrote its output.
TEST_F(ReportCommandTest, EveryFailureOfTheFileLayerStopsCleanly) {
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {{"Spring Open", "scores"}, "scores.txt"},
      {{Home() + "DATA/VRNT0003.DAT", "scores"}, "scores.txt"},
      {{"Spring Open", "players", "--format", "csv"}, "players.csv"},
      {{"Spring Open", "cards", "--player", "Ames, Bo", "--player", "Zorn, Al"}, "cards-two.txt"},
  };
  const struct {
    const char* name;
    void (*arm)(int);
  } faults[] = {{"failing", sys::Faults::FailAtCall},
                {"cutting short", sys::Faults::ShortWriteAtCall}};
  ::setenv("TMPDIR", TempRoot().c_str(), 1);
  const auto before = Snapshot(Home() + "DATA");
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"--home", Home()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    for (const auto& fault : faults) {
      for (int call = 1;; ++call) {
        SCOPED_TRACE(c.arguments.front() + " " + c.expected + ", " + fault.name + " call " +
                     std::to_string(call));
        fault.arm(call);
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunReportCommand(arguments, {}, out, err);
        const std::string failedCall = sys::Faults::FailedCall();
        const bool failed = !failedCall.empty();
        sys::Faults::Reset();
        const std::string line = err.str();
        if (status == 0) {
          EXPECT_EQ(out.str(), Expected(c.expected));
        } else {
          EXPECT_EQ(status, 1);
          EXPECT_EQ(out.str(), "");
          EXPECT_EQ(line.rfind("vernmark-report: ", 0), 0u) << line;
          EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
          // A failure never passes for a fault of the tournament itself.
          for (const char* refusal : {"no saved tournament is named", "is not a tournament file",
                                      "Players must be defined.", "no player is named"}) {
            EXPECT_EQ(line.find(refusal), std::string::npos) << line;
          }
        }
        if (!ListNames(TempRoot()).empty()) {
          EXPECT_EQ(status, 0);
          EXPECT_TRUE(IsPrivateDirectoryRemoval(failedCall)) << failedCall;
          std::filesystem::remove_all(TempRoot());
          std::filesystem::create_directories(TempRoot());
        }
        EXPECT_EQ(Snapshot(Home() + "DATA"), before);
        if (!failed) break;
      }
    }
  }
  ::unsetenv("TMPDIR");
}

// A scores report of 150 players on paper, as printing to "PDF File" gives
// it: the tournament name above the first page's headings, the headings at
// the top of every page, and every page's numbered footer.
TEST_F(ReportCommandTest, PdfOfALongReportHasItsPagesAndFooters) {
#ifndef VERNMARK_REPORT_PDF
  GTEST_SKIP() << "this build has no PDF output";
#endif
  Tournament("Long Day", kHandicap);
  for (int k = 0; k < 150; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "Player%03d", k);
    AddPlayer({.last = name, .scores = GrossOf(70 + k % 20), .handicap = 3});
  }
  SaveAs(20);
  const CommandRun run = Command({"Long Day", "scores", "--format", "pdf", "-o", Out("long.pdf")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const CommandRun info = [&] {
    CommandRun r;
    const std::string command = "pdfinfo '" + Out("long.pdf") + "' > '" + Out("info") + "'";
    r.status = std::system(command.c_str());
    r.out = FileText(Out("info"));
    return r;
  }();
  ASSERT_EQ(info.status, 0);
  const std::size_t at = info.out.find("Pages:");
  ASSERT_NE(at, std::string::npos);
  const int pages = std::stoi(info.out.substr(at + 6));
  EXPECT_GT(pages, 1);
  const std::string textCommand = "pdftotext '" + Out("long.pdf") + "' '" + Out("long.txt") + "'";
  ASSERT_EQ(std::system(textCommand.c_str()), 0);
  const std::string text = FileText(Out("long.txt"));
  EXPECT_EQ(text.rfind("Long Day"), text.find("Long Day"));
  EXPECT_LT(text.find("Long Day"), text.find("RANK"));
  std::size_t headings = 0;
  for (std::size_t at = text.find("HANDICAP"); at != std::string::npos;
       at = text.find("HANDICAP", at + 1))
    ++headings;
  EXPECT_EQ(headings, static_cast<std::size_t>(pages));
  for (int page = 1; page <= pages; ++page) {
    EXPECT_NE(text.find("Vernmark - Page " + std::to_string(page)), std::string::npos) << page;
  }
  EXPECT_EQ(text.find("Vernmark - Page " + std::to_string(pages + 1)), std::string::npos);
}

}  // namespace
}  // namespace vernmark::testing

namespace vernmark::testing {
namespace {

// A Stableford day with Handicap Indexes and ties broken by countback: the
// CSV names each index, shows a plus handicap with its sign, the points and
// the step that decided each tie.
TEST_F(ReportCommandTest, AStablefordDayShowsIndexesPointsAndCountback) {
  Tournament("Medal Day", kStableford);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  header.setCourseRating(kMale, 720);
  header.setSlopeRating(kMale, 113);
  TournamentRecord stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  HoleArray fours{};
  fours.fill(4);
  HoleArray lateBirdie = fours;
  lateBirdie[0] = 5;
  lateBirdie[9] = 3;
  auto withIndex = [](RecordNumber n, std::int16_t tenths) {
    TournamentRecord record;
    ASSERT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
    PlayerRecord(record).setHandicapIndex(tenths);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  };
  withIndex(AddPlayer({.last = "Ames", .first = "Bo", .scores = fours}), -10);  // +1.0
  AddPlayer({.last = "Cole", .first = "Di", .scores = lateBirdie});
  withIndex(AddPlayer({.last = "Dunn", .first = "Ed", .scores = fours}), 0);
  AddPlayer({.last = "Zorn", .first = "Al"});
  SaveAs(20);

  const CommandRun run =
      Command({"Medal Day", "scores", "--sort", "points", "--countback", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadCsv(run.out),
            (Table{{"RANK", "PLAYER", "INDEX", "M/F", "GROSS", "HANDICAP", "POINTS", "COUNTBACK"},
                   {"1", "Cole, Di", "", "M", "72", "0", "36", "last 9"},
                   {"2", "Dunn, Ed", "0.0", "M", "72", "0", "36", "last 9"},
                   {"3", "Ames, Bo", "+1.0", "M", "72", "+1", "35", ""},
                   {"", "Zorn, Al", "", "M", "0", "0", "0", ""}}));
  // Without countback the two 36s share the first rank, and no column
  // tells a step.
  const Table shared =
      ReadCsv(Command({"Medal Day", "scores", "--no-countback", "--format", "csv"}).out);
  EXPECT_EQ(shared.front().back(), "POINTS");
  EXPECT_EQ(shared[1].front(), "1");
  EXPECT_EQ(shared[2].front(), "1");
}


// A Par/Bogey day: RESULT in place of NET in the scores and on the cards,
// each hole's result on the cards, and "result" as another name of the
// net order.
TEST_F(ReportCommandTest, AParBogeyDayShowsTheResultInTheScoresAndOnTheCards) {
  Tournament("Bogey Day", kParBogey);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  TournamentRecord stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  HoleArray fours{};
  fours.fill(4);
  HoleArray fives{};
  fives.fill(5);
  AddPlayer({.last = "Ames", .first = "Bo", .scores = fives, .handicap = 16});  // -2
  AddPlayer({.last = "Cole", .first = "Di", .scores = fours, .handicap = 1});   // +1
  SaveAs(21);

  const CommandRun run = Command({"Bogey Day", "scores", "--sort", "result", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadCsv(run.out), (Table{{"RANK", "PLAYER", "M/F", "GROSS", "HANDICAP", "RESULT"},
                                     {"1", "Cole, Di", "M", "72", "1", "+1"},
                                     {"2", "Ames, Bo", "M", "90", "16", "-2"}}));
  EXPECT_EQ(Command({"Bogey Day", "scores", "--sort", "net", "--format", "csv"}).out, run.out);
  EXPECT_NE(Command({"Bogey Day", "scores"}).out.find("HANDICAP    RESULT"), std::string::npos);

  const Table cards = ReadCsv(Command({"Bogey Day", "cards", "--format", "csv"}).out);
  ASSERT_EQ(cards.size(), 3u);
  const std::vector<std::string>& heading = cards[0];
  const auto at = [&](const std::string& column) {
    return static_cast<std::size_t>(std::find(heading.begin(), heading.end(), column) -
                                    heading.begin());
  };
  ASSERT_LT(at("RESULT 18"), heading.size());
  EXPECT_EQ(heading.back(), "RESULT");
  EXPECT_EQ(at("RESULT 1") + 17, at("RESULT 18"));
  EXPECT_EQ(at("NET SCORE"), heading.size());  // the result stands in its place
  EXPECT_EQ(cards[1][0], "Ames, Bo");
  EXPECT_EQ(cards[1][at("RESULT 1")], "0");   // a stroke received on index 1
  EXPECT_EQ(cards[1][at("RESULT 17")], "-");  // none on index 17
  EXPECT_EQ(cards[1].back(), "-2");
  EXPECT_EQ(cards[2][at("RESULT 1")], "+");
  EXPECT_EQ(cards[2].back(), "+1");
}


// The results that name the right winner: a player without a score comes
// last with no net score and no place, whatever his plus handicap; a
// stroke-play card with a hole unscored is placed after the complete cards
// of its score; every line of a place still shared says "tied"; and
// Stableford without pars is refused for them.
TEST_F(ReportCommandTest, ResultsNameTheRightWinner) {
  Tournament("Results Day", kHandicap);
  const HeaderRecord header(CurrentTournament().header);
  HoleArray fours{};
  fours.fill(4);
  header.setPar(fours);
  header.setCourseRating(kMale, 720);
  header.setSlopeRating(kMale, 113);
  TournamentRecord stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  HoleArray blank = fours;
  blank[0] = 8;
  blank[17] = 0;  // 72, hole 18 unscored: 4 strokes fewer over the last 9
  HoleArray seventy = fours;
  seventy[0] = seventy[1] = 3;
  AddPlayer({.last = "Ames", .first = "Bo", .scores = fours});
  AddPlayer({.last = "Blank", .first = "Cy", .scores = blank});
  AddPlayer({.last = "Cole", .first = "Di", .scores = fours});
  const RecordNumber plus = AddPlayer({.last = "Plus", .first = "Al"});
  TournamentRecord record;
  ASSERT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, plus), kOk);
  PlayerRecord(record).setHandicapIndex(-20);  // +2.0, and no score
  ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, plus), kOk);
  AddPlayer({.last = "Zane", .first = "Ed", .scores = seventy});
  SaveAs(22);

  const CommandRun run =
      Command({"Results Day", "scores", "--sort", "net", "--countback", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadCsv(run.out),
            (Table{{"RANK", "PLAYER", "INDEX", "M/F", "GROSS", "HANDICAP", "NET", "COUNTBACK"},
                   {"1", "Zane, Ed", "", "M", "70", "0", "70", ""},
                   {"2", "Ames, Bo", "", "M", "72", "0", "72", "tied"},
                   {"2", "Cole, Di", "", "M", "72", "0", "72", "tied"},
                   {"4", "Blank, Cy", "", "M", "72", "0", "72", "incomplete"},
                   {"", "Plus, Al", "+2.0", "M", "0", "+2", "0", ""}}));

  Tournament("Points Day", kStableford);
  header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  AddPlayer({.last = "Ames", .scores = fours});
  SaveAs(23);
  for (const char* report : {"scores", "cards"}) {
    const CommandRun refused = Command({"Points Day", report});
    EXPECT_EQ(refused.status, 1) << report;
    EXPECT_EQ(refused.err, "vernmark-report: Pars must be entered.\n") << report;
    EXPECT_EQ(refused.out, "") << report;
  }
}

// A four-ball better ball of the worked example's players (Course Rating
// 72.3, Slope 135, par 72; indexes 8.4, 12.6, 23.4 and 31.2, Playing
// Handicaps 9, 13, 24 and 32 at the recommended 85 %) and one player in no
// team: the team scores as text and CSV; a foursomes day of the same
// players on the card of each team's lowest id; and the refusals of team
// play.
class TeamReportCommandTest : public ReportCommandTest {
 protected:
  void TeamDay(const std::string& name, std::uint16_t method, std::uint16_t format,
               std::array<std::uint16_t, 4> teams) {
    Tournament(name, method);
    const HeaderRecord header(CurrentTournament().header);
    HoleArray fours{};
    fours.fill(4);
    header.setPar(fours);
    header.setStrokeIndexes(kMale, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    header.setCourseRating(kMale, 723);
    header.setSlopeRating(kMale, 135);
    header.setTeamFormat(format);
    TournamentRecord stored = CurrentTournament().header;
    ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
    HoleArray fives{};
    fives.fill(5);
    HoleArray sixes{};
    sixes.fill(6);
    sixes[0] = 4;
    const auto inTeam = [](RecordNumber n, std::int16_t tenths, std::uint16_t team) {
      TournamentRecord record;
      ASSERT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
      PlayerRecord(record).setHandicapIndex(tenths);
      PlayerRecord(record).setTeam(team);
      ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
    };
    inTeam(AddPlayer({.last = "Ames", .first = "Al", .scores = fours}), 84, teams[0]);
    inTeam(AddPlayer({.last = "Brown", .first = "Ben", .scores = fours}), 126, teams[1]);
    inTeam(AddPlayer({.last = "Clark", .first = "Cy", .scores = fives}), 234, teams[2]);
    inTeam(AddPlayer({.last = "Dunn", .first = "Di", .scores = sixes}), 312, teams[3]);
    AddPlayer({.last = "Evans", .first = "Ed", .scores = fours});
  }
};

TEST_F(TeamReportCommandTest, WritesTheTeamScoresAsTextAndCsv) {
  TeamDay("Four Ball", kHandicap, kBestScores, {1, 2, 1, 2});
  SaveAs(24);
  // Brown / Dunn: Dunn's 4 on hole 1 (net 2) and Brown's net 3 on holes 2
  // to 13 and 4 after; Ames / Clark: Ames's card, net 3 on holes 1 to 9.
  const CommandRun csv = Command({"Four Ball", "teams", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(
      ReadCsv(csv.out),
      (Table{{"RANK", "TEAM", "PLAYERS", "THRU", "GROSS", "HANDICAP", "NET", "POINTS", "RESULT",
              "COUNTBACK"},
             {"1", "Brown / Dunn", "Brown, Ben; Dunn, Di", "18", "72", "13/32", "58", "", "", ""},
             {"2", "Ames / Clark", "Ames, Al; Clark, Cy", "18", "72", "9/24", "63", "", "", ""}}));
  const CommandRun text = Command({"Four Ball", "teams", "--sort", "name"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, Expected("teams-by-name.txt"));
  // The players' own lines in the scores report take the team allowance:
  // Ames 9 (10 at the tournament's 100 %); Evans, in no team, his own 0.
  const Table scores =
      ReadCsv(Command({"Four Ball", "scores", "--sort", "name", "--format", "csv"}).out);
  ASSERT_EQ(scores.size(), 6u);
  EXPECT_EQ(scores[0][4], "HANDICAP");
  EXPECT_EQ(scores[1][0], "Ames, Al");
  EXPECT_EQ(scores[1][4], "9");
  EXPECT_EQ(scores[4][4], "32");
  EXPECT_EQ(scores[5][4], "0");

#ifdef VERNMARK_REPORT_PDF
  // On paper: the head names the format and its allowance, every team is
  // on the page.
  ASSERT_EQ(Command({"Four Ball", "teams", "--format", "pdf", "-o", Out("teams.pdf")}).status, 0);
  const std::string toText = "pdftotext '" + Out("teams.pdf") + "' '" + Out("teams.txt") + "'";
  ASSERT_EQ(std::system(toText.c_str()), 0);
  const std::string paper = FileText(Out("teams.txt"));
  EXPECT_NE(paper.find("Handicap - Best 1 score of each team - recommended team allowance"),
            std::string::npos)
      << paper;
  EXPECT_LT(paper.find("Brown / Dunn"), paper.find("Ames / Clark"));
#endif

  TeamDay("Foursomes Day", kStableford, kFoursomes, {1, 1, 2, 2});
  SaveAs(25);
  // Ames's card (72, handicap 13: 13 threes and 5 twos, 49 points) for
  // Ames / Brown; Clark's (90, handicap 33: 15 threes and 3 twos, 51) for
  // Clark / Dunn.
  const CommandRun oneBall = Command({"Foursomes Day", "teams", "--countback", "--format", "csv"});
  ASSERT_EQ(oneBall.status, 0) << oneBall.err;
  EXPECT_EQ(
      ReadCsv(oneBall.out),
      (Table{{"RANK", "TEAM", "PLAYERS", "THRU", "GROSS", "HANDICAP", "NET", "POINTS", "RESULT",
              "COUNTBACK"},
             {"1", "Clark / Dunn", "Clark, Cy; Dunn, Di", "18", "90", "33", "57", "51", "", ""},
             {"2", "Ames / Brown", "Ames, Al; Brown, Ben", "18", "72", "13", "59", "49", "", ""}}));
}

// The four-ball over the front nine (par 36, 9-hole ratings 36.1 and 132):
// the 9-hole Playing Handicaps at 85 % are 4, 6, 12 and 16. Dunn is
// disqualified, so Brown / Dunn plays on Brown's card alone; Evans, a team
// of one who made no return, comes last with NR in the rank's place.
TEST_F(TeamReportCommandTest, TeamsOverANineWithAPlayerOutAndATeamThatMadeNoReturn) {
  TeamDay("Nine Pairs", kHandicap, kBestScores, {1, 2, 1, 2});
  const HeaderRecord header(CurrentTournament().header);
  header.setHolesPlayed(kPlayedFrontNine);
  header.setNineHoleCourseRating(kMale, 361);
  header.setNineHoleSlopeRating(kMale, 132);
  TournamentRecord stored = CurrentTournament().header;
  ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1), kOk);
  const auto change = [](const std::string& last, auto&& changeIt) {
    for (RecordNumber n = 2;; ++n) {
      TournamentRecord record;
      ASSERT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
      if (ConstPlayerRecord(record).lastName() != last) continue;
      changeIt(PlayerRecord(record));
      ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
      return;
    }
  };
  change("Dunn", [](PlayerRecord player) { player.setStatus(kDisqualified); });
  change("Evans", [](PlayerRecord player) {
    player.setTeam(3);
    player.setStatus(kNoReturn);
  });
  SaveAs(30);
  // Ames / Clark: Ames's 4s with strokes on holes 1 to 4 (net 32); Brown's
  // 4s with strokes on holes 1 to 6 (net 30), without Dunn's net 2 on hole 1.
  const CommandRun csv = Command({"Nine Pairs", "teams", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(
      ReadCsv(csv.out),
      (Table{{"RANK", "TEAM", "PLAYERS", "THRU", "GROSS", "HANDICAP", "NET", "POINTS", "RESULT",
              "COUNTBACK"},
             {"1", "Brown / Dunn", "Brown, Ben; Dunn, Di", "9", "36", "6/16", "30", "", "", ""},
             {"2", "Ames / Clark", "Ames, Al; Clark, Cy", "9", "36", "4/12", "32", "", "", ""},
             {"NR", "Evans", "Evans, Ed", "9", "36", "0", "36", "", "", ""}}));
  const CommandRun text = Command({"Nine Pairs", "teams", "--sort", "name"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("RANK"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("NR      Evans"), std::string::npos) << text.out;
  HeaderRecord(CurrentTournament().header).setCourseName("Links");
  EXPECT_EQ(TeamResultsHeadText(ConstHeaderRecord(CurrentTournament().header)),
            "Links - Front nine - Handicap - Best 1 score of each team - recommended team "
            "allowance");
}

TEST_F(TeamReportCommandTest, RefusesWhatTeamPlayCannotScore) {
  TeamDay("Solo Day", kHandicap, kIndividualPlay, {1, 2, 1, 2});
  SaveAs(26);
  TeamDay("Peoria Pairs", kPeoriaRules, kBestScores, {1, 2, 1, 2});
  SaveAs(27);
  TeamDay("No Teams", kHandicap, kScramble, {0, 0, 0, 0});
  SaveAs(28);
  TeamDay("Big Greensome", kHandicap, kGreensomes, {1, 1, 1, 2});
  SaveAs(29);
  const struct {
    const char* tournament;
    const char* report;
    std::string line;
  } cases[] = {
      {"Solo Day", "teams", "A team format must be chosen under Edit > Teams."},
      {"Peoria Pairs", "teams", kTeamMethodRefusal},
      {"Peoria Pairs", "scores", kTeamMethodRefusal},
      {"No Teams", "teams", kNoTeamsRefusal},
      {"Big Greensome", "teams",
       "Team 1 (Ames / Brown / Clark) has 3 players. Greensomes are played by teams of 2 "
       "players."},
  };
  for (const auto& c : cases) {
    const CommandRun run = Command({c.tournament, c.report});
    EXPECT_EQ(run.status, 1) << c.tournament;
    EXPECT_EQ(run.err, "vernmark-report: " + c.line + "\n") << c.tournament;
    EXPECT_EQ(run.out, "") << c.tournament;
  }
  EXPECT_EQ(Command({"Four Ball", "teams", "--sort", "gross"}).status, 2);
}

}  // namespace
}  // namespace vernmark::testing
