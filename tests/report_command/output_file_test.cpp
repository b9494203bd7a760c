// Where vernmark-report writes with -o FILE, the real program run as a
// user runs it: a symbolic link is followed and stays, a FIFO and a device
// are written into and stay what they are, a replaced file keeps its
// permission bits, and a disk that fills anywhere in the output leaves the
// old file whole with one line and exit status 1. And the same file
// written in the test's own process with every call of the system-call
// seam failing in turn.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "program_run.h"
#include "printing/pdf_check.h"
#include "report_command/command_failure.h"
#include "report_command/output_file.h"
#include "report_command/report_command.h"
#include "reports/report_fixture.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// A home with one saved tournament, "Spring Open" (VRNT0003.DAT), of three
// players.
class OutputFileTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    SetHeader("Spring Open", kHandicap);
    AddPlayer({.last = "Ames", .first = "Bo", .scores = GrossOf(72), .handicap = 4});
    AddPlayer({.last = "Ng", .first = "Lee", .scores = GrossOf(75), .handicap = 5});
    AddPlayer({.last = "Zorn", .first = "Al", .scores = GrossOf(80), .handicap = 9});
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(3), App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    std::filesystem::create_directories(TempRoot());
    std::filesystem::create_directories(Out());
  }

  std::string TempRoot() const { return dir_.path() + "tmp"; }
  // What is left in TMPDIR, but for the runtime folder that Qt makes there
  // for itself when the session has none.
  std::vector<std::string> LeftInTemp() const {
    std::vector<std::string> names = ListNames(TempRoot());
    std::erase_if(names, [](const std::string& name) { return name.starts_with("runtime-"); });
    return names;
  }
  // The folder the outputs go to.
  std::string Out(const std::string& name = "") const { return dir_.path() + "out/" + name; }

  // The program with --home, the format and -o; with room, no file it
  // writes may grow beyond that many bytes.
  ProgramRun Command(const std::string& format, const std::string& output,
              std::optional<rlim_t> room = std::nullopt) {
    std::vector<std::string> arguments{"--home", dir_.path(), "Spring Open", "scores",
                                       "--format", format};
    if (!output.empty()) arguments.insert(arguments.end(), {"-o", output});
    return RunReportProgram(arguments,
                            {"TMPDIR=" + TempRoot(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8"},
                            dir_.path() + ".stdout", room);
  }

  // The output as the format gives it: the same bytes as standard output
  // for text and CSV, a complete document for PDF (its creation time
  // differs from run to run).
  void ExpectOutput(const std::string& format, const std::string& bytes) {
    if (format == "pdf") {
      EXPECT_TRUE(IsCompletePdf(bytes));
    } else {
      EXPECT_EQ(bytes, Command(format, "").out);
    }
  }
};

// The formats this build writes: PDF only with the window built.
std::vector<std::string> Formats() {
#ifdef VERNMARK_REPORT_PDF
  return {"text", "csv", "pdf"};
#else
  return {"text", "csv"};
#endif
}

TEST_F(OutputFileTest, ALinkIsFollowedAReplacedFileKeepsItsModeAndAFifoOrDeviceStaysOne) {
  for (const std::string& format : Formats()) {
    SCOPED_TRACE(format);
    std::filesystem::remove_all(Out());
    std::filesystem::create_directories(Out());

    // A link to a file of mode 0600: the file is replaced, the link stays.
    WriteAllBytes(Out("real"), {'o', 'l', 'd'});
    ::chmod(Out("real").c_str(), 0600);
    std::filesystem::create_symlink("real", Out("link"));
    ProgramRun run = Command(format, Out("link"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(S_ISLNK(ModeOf(Out("link"))));
    EXPECT_EQ(std::filesystem::read_symlink(Out("link")), "real");
    EXPECT_EQ(ModeOf(Out("real")) & 07777, 0600u);
    ExpectOutput(format, FileText(Out("real")));

    // A link to a file that is not there yet makes that file.
    std::filesystem::create_symlink("new", Out("dangling"));
    EXPECT_EQ(Command(format, Out("dangling")).status, 0);
    EXPECT_TRUE(S_ISLNK(ModeOf(Out("dangling"))));
    ExpectOutput(format, FileText(Out("new")));

    // A FIFO takes the output and stays a FIFO.
    ASSERT_EQ(::mkfifo(Out("fifo").c_str(), 0600), 0);
    std::future<std::string> read =
        std::async(std::launch::async, [this] { return FileText(Out("fifo")); });
    run = Command(format, Out("fifo"));
    EXPECT_EQ(run.status, 0) << run.err;
    // A reader still waiting for a writer (the command never opened the
    // FIFO) is let go with nothing.
    if (const int fd = ::open(Out("fifo").c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
    ExpectOutput(format, read.get());
    EXPECT_TRUE(S_ISFIFO(ModeOf(Out("fifo"))));

    // A device that is full: one line, status 1, and it stays a device.
    run = Command(format, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vernmark-report: cannot write /dev/full: No space left on device\n");
    EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));

    // Nothing else was left in the folder or in TMPDIR.
    EXPECT_EQ(ListNames(Out()),
              (std::vector<std::string>{"dangling", "fifo", "link", "new", "real"}));
    EXPECT_TRUE(LeftInTemp().empty());
  }
}

// The file -o names, its links followed one after another: relative to
// each link's folder or absolute, a target longer than a first guess of
// its length, and a loop refused with one line.
TEST_F(OutputFileTest, LinksAreFollowedToTheFileTheyName) {
  std::string longPath;  // longer than a first guess of a link's length
  for (int step = 0; step < 40; ++step) longPath += "sub/../";
  longPath += "far";
  const struct {
    const char* link;
    std::string named;
  } links[] = {
      {"first", "sub/second"},  // relative to out/
      {"sub/second", "third"},  // relative to out/sub/
      {"sub/third", Out("final")},
      {"long", longPath},
      {"loop", "loop"},
  };
  std::filesystem::create_directories(Out("sub"));
  for (const auto& link : links) std::filesystem::create_symlink(link.named, Out(link.link));
  EXPECT_EQ(OutputTarget(Out("plain")), Out("plain"));
  EXPECT_EQ(OutputTarget(Out("first")), Out("final"));
  EXPECT_EQ(OutputTarget(Out("long")), Out(longPath));
  try {
    OutputTarget(Out("loop"));
    ADD_FAILURE() << "a loop of links was followed";
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.exitStatus(), 1);
    EXPECT_EQ(std::string(failure.what()),
              "cannot write " + Out("loop") + ": Too many levels of symbolic links");
  }
}

// A link into DATA is refused as a path in DATA is: the saved data stays.
TEST_F(OutputFileTest, ALinkIntoDataIsRefused) {
  const std::string misc = dir_.path() + "DATA/VRNMISC.DAT";
  WriteAllBytes(misc, Bytes(128, 7));
  std::filesystem::create_symlink(misc, Out("misc"));
  const ProgramRun run = Command("text", Out("misc"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "vernmark-report: -o " + Out("misc") +
                         " is in the DATA directory, which this command never writes (see "
                         "vernmark-report --help)\n");
  EXPECT_EQ(ReadAllBytes(misc), Bytes(128, 7));
}

// The disk filling at positions all through the output (no file may grow
// beyond the room): the old file stays whole, one line says why.
TEST_F(OutputFileTest, ADiskFillingAnywhereInTheOutputKeepsTheOldFile) {
  std::vector<std::string> formats = Formats();
  std::erase(formats, "csv");  // written as text is
  for (const std::string& format : formats) {
    SCOPED_TRACE(format);
    const std::string target = Out("scores");
    ASSERT_EQ(Command(format, target).status, 0);
    const std::size_t size = FileText(target).size();
    std::vector<rlim_t> rooms{0, 1, size - 1};
    if (size > 64) rooms.push_back(size - 8);
    for (int part = 1; part < 6; ++part) rooms.push_back(size * part / 6);
    for (const rlim_t room : rooms) {
      SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(size));
      WriteAllBytes(target, {'o', 'l', 'd'});
      const ProgramRun run = Command(format, target, room);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err.rfind("vernmark-report: cannot ", 0), 0u) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_EQ(FileText(target), "old");
      EXPECT_EQ(ListNames(Out()), std::vector<std::string>{"scores"});
      EXPECT_TRUE(LeftInTemp().empty());
    }
  }
}

// In the test's own process, every call of the system-call seam made to
// fail in turn, and every write cut short, while -o writes: an old file
// (also one reached through a link) is the new report or stays whole with
// its mode, a device stays one, standard output (-o -) has the whole
// report or nothing, and the exit status and the one line on standard
// error tell which.
TEST_F(OutputFileTest, EveryFailureOfTheSeamKeepsTheOldFileOrWritesTheWholeReport) {
  const struct {
    const char* name;
    void (*arm)(int);
  } faults[] = {{"failing", sys::Faults::FailAtCall},
                {"cutting short", sys::Faults::ShortWriteAtCall}};
  const struct {
    std::string output;  // what -o names
    std::string file;    // the file it writes, empty for a device or standard output
  } places[] = {
      {Out("scores"), Out("scores")},
      {Out("link"), Out("real")},
      {"/dev/null", ""},
      {"-", ""},  // standard output
  };
  for (const char* name : {"scores", "real"}) WriteAllBytes(Out(name), {'o', 'l', 'd'});
  std::filesystem::create_symlink("real", Out("link"));
  ::setenv("TMPDIR", TempRoot().c_str(), 1);
  for (const std::string& format : Formats()) {
    const std::string expected = Command(format, "").out;
    for (const auto& place : places) {
      const std::vector<std::string> arguments{
          "--home", dir_.path(), "Spring Open", "scores", "--format", format, "-o", place.output};
      for (const auto& fault : faults) {
        for (int call = 1;; ++call) {
          SCOPED_TRACE(format + " to " + place.output + ", " + fault.name + " call " +
                       std::to_string(call));
          if (!place.file.empty()) {
            WriteAllBytes(place.file, {'o', 'l', 'd'});
            ::chmod(place.file.c_str(), 0640);
          }
          fault.arm(call);
          std::ostringstream out;
          std::ostringstream err;
          const int status = RunReportCommand(arguments, {}, out, err);
          const std::string failedCall = sys::Faults::FailedCall();
          const bool failed = !failedCall.empty();
          sys::Faults::Reset();
          const std::string line = err.str();
          const bool toStandardOutput = place.output == "-";
          if (status == 0) {
            EXPECT_EQ(line, "");
            if (toStandardOutput || !place.file.empty()) {
              const std::string written = toStandardOutput ? out.str() : FileText(place.file);
              if (format == "pdf") {
                EXPECT_TRUE(IsCompletePdf(written));
              } else {
                EXPECT_EQ(written, expected);
              }
            }
            if (!toStandardOutput) {
              EXPECT_EQ(out.str(), "");
            }
          } else {
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(status, 1);
            EXPECT_EQ(line.rfind("vernmark-report: ", 0), 0u) << line;
            EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
            if (!place.file.empty()) {
              EXPECT_EQ(FileText(place.file), "old");
            }
          }
          if (!place.file.empty()) {
            EXPECT_EQ(ModeOf(place.file) & 07777, 0640u);
          }
          EXPECT_EQ(ListNames(Out()), (std::vector<std::string>{"link", "real", "scores"}));
          EXPECT_TRUE(S_ISLNK(ModeOf(Out("link"))));
          if (!LeftInTemp().empty()) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(IsPrivateDirectoryRemoval(failedCall)) << failedCall;
            for (const std::string& name : LeftInTemp()) {
              std::filesystem::remove_all(TempRoot() + "/" + name);
            }
          }
          if (!failed) break;
        }
      }
    }
  }
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace vernmark::testing
