// The built vernmark program asked for --help or --version, or given an
// option it does not know: it prints its answer and ends at once, without
// a display (no DISPLAY, and the xcb platform forced, so that opening a
// window would fail) and without touching its home directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with stdout to outPath (a file of its own if empty).
ProgramRun RunProgram(std::vector<std::string> arguments, const std::string& home,
                      std::string outPath = "") {
  const std::string files = home + "../";
  const bool ownOut = outPath.empty();
  if (ownOut) outPath = files + "stdout";
  const std::string errPath = files + "stderr";
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "QT_QPA_PLATFORM=xcb",
                                       "VERNMARK_HOME=" + home};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    std::vector<char*> argv{const_cast<char*>(VERNMARK_PROGRAM)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    ::execve(VERNMARK_PROGRAM, argv.data(), envp.data());
    ::_exit(127);
  }
  int waited = 0;
  EXPECT_EQ(::waitpid(child, &waited, 0), child);
  ProgramRun run;
  run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  if (ownOut) run.out = ReadText(outPath);
  run.err = ReadText(errPath);
  return run;
}

class ProgramTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override { ::mkdir(home_.c_str(), 0700); }
  TempDir dir_;
  const std::string home_ = dir_.path() + "home/";
};

TEST_F(ProgramTerminalTest, HelpAndVersionPrintAndEndWithoutAWindow) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> printed;  // parts of the answer
  } cases[] = {
      {{"--help"},
       {"Usage: vernmark [/DEBUG] [/TRACE]\n", "/TRACE", "--version", "VERNMARK_HOME",
        "VERNMARK_DRIVE_A", "VERNMARK_DRIVE_B", "VERNMARK_LIVE", "Stableford", "Handicap Index",
        "Import Players", "Live Results", "vernmark-report --help"}},
      {{"/TRACE", "/DEBUG", "-h"}, {"Usage: vernmark"}},
      {{"--version"}, {"vernmark 1.04\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const ProgramRun run = RunProgram(c.arguments, home_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const std::string& part : c.printed)
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    EXPECT_TRUE(ListNames(home_).empty());  // no DATA, TEMP or trace file
  }
  EXPECT_EQ(RunProgram({"--version"}, home_).out, "vernmark 1.04\n");
}

TEST_F(ProgramTerminalTest, AnUnknownOptionPrintsTheUsageOnStandardErrorAndExitsTwo) {
  for (const char* option : {"--Version", "-x"}) {
    SCOPED_TRACE(option);
    const ProgramRun run = RunProgram({"/TRACE", option}, home_);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("vernmark: unknown option ") + option +
                           " (see vernmark --help)\nUsage: vernmark [/DEBUG] [/TRACE]\n"
                           "       vernmark --help | --version\n");
    EXPECT_TRUE(ListNames(home_).empty());
  }
}

TEST_F(ProgramTerminalTest, AFullTerminalIsExitOneWithItsReason) {
  const ProgramRun run = RunProgram({"--help"}, home_, "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vernmark: cannot write to standard output: No space left on device\n");
}

}  // namespace
}  // namespace vernmark::testing
