#include <algorithm>
#include <cstdlib>

#include "app/command_line.h"
#include "app/instance_count.h"
#include "app/program_directories.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

TEST(CommandLine, SwitchesInAnyCaseAndOnlyAsWholeWords) {
  struct Case {
    const char* line;
    bool debug, trace;
  };
  const Case cases[] = {
      {"", false, false},
      {"/debug /Trace", true, true},
      {"/DEBUGX -DEBUG", false, false},
      {"  \" /TRACE\"  ", false, true},
      {"/DEBUG\t/TRACE", false, false},  // a tab joins the two into one word
      {"file.dat /TRACE", false, true},
  };
  for (const Case& c : cases) {
    const CommandLineSwitches switches = ReadCommandLineSwitches(c.line);
    EXPECT_EQ(switches.debugMode, c.debug) << '[' << c.line << ']';
    EXPECT_EQ(switches.traceMode, c.trace) << '[' << c.line << ']';
  }
}

TEST(CommandLine, SplitsWordsAndKeepsInnerBlanksOfQuotes) {
  const std::string line = "one \"  two  three\"  four";
  std::size_t position = 0;
  std::vector<std::string> words;
  for (std::string w = SplitCommandWord(line, position); !w.empty();
       w = SplitCommandWord(line, position)) {
    words.push_back(w);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"one", "two  three", "four"}));
  EXPECT_EQ(position, line.size());

  position = 0;
  EXPECT_EQ(SplitCommandWord(std::string(150, 'w'), position), std::string(99, 'w'));

  // A word longer than a 16-bit position can count still ends, and the
  // switch after it is read.
  const std::string longLine = std::string(70000, 'x') + " /TRACE";
  position = 0;
  EXPECT_EQ(SplitCommandWord(longLine, position), std::string(99, 'x'));
  EXPECT_EQ(position, 70000u);
  EXPECT_TRUE(ReadCommandLineSwitches(longLine).traceMode);

  const char* argv[] = {"vernmark", "/TRACE", "my file"};
  EXPECT_EQ(JoinArguments(3, argv), "/TRACE \"my file\"");
}

TEST_F(CoreTest, ModuleDirectoryIsTheProgramsOrTheHomeVariables) {
  EXPECT_EQ(ModuleDirectoryFor("/opt/vernmark/bin/vernmark", nullptr), "/opt/vernmark/bin/");
  EXPECT_EQ(ModuleDirectoryFor("/opt/vernmark/bin/vernmark", ""), "/opt/vernmark/bin/");
  const std::string home = dir_.path().substr(0, dir_.path().size() - 1);
  EXPECT_EQ(ModuleDirectoryFor("/opt/vernmark/bin/vernmark", home.c_str()), dir_.path());
  EXPECT_EQ(ModuleDirectoryFor("/opt/vernmark/bin/vernmark", "/no/such/place"),
            "/opt/vernmark/bin/");
}

TEST_F(CoreTest, DirectoriesAreCreatedOrReported) {
  std::filesystem::remove_all(App().dataDirectory);
  std::filesystem::remove_all(App().tempDirectory);
  PrepareProgramDirectories(dir_.path());
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() + "DATA"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() + "TEMP"));
  EXPECT_EQ(App().dataDirectory, dir_.path() + "DATA/");
  EXPECT_EQ(App().helpFile, dir_.path() + "VRN.HLP");

  // Under a directory that does not exist neither can be made.
  host_.Expect("System Error", "Cannot create DATA directory.")
      .Expect("System Error", "Cannot create TEMP directory.");
  PrepareProgramDirectories(dir_.path() + "missing/");
}

TEST_F(CoreTest, EachRunningCopyCountsOnceAndLeavesWhenItEnds) {
  auto first = std::make_unique<InstanceSlot>(dir_.path());
  EXPECT_EQ(first->instanceCount(), 1);
  {
    InstanceSlot second(dir_.path());
    EXPECT_EQ(second.instanceCount(), 2);
    const std::vector<std::string> names = ListNames(dir_.path());
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(),
                      [](const std::string& n) { return n.rfind(".vernmark-running-", 0) == 0; }),
        2);  // one slot file per running copy, no more
  }
  InstanceSlot third(dir_.path());
  EXPECT_EQ(third.instanceCount(), 2);  // the second copy has ended
  first.reset();
  InstanceSlot fourth(dir_.path());
  EXPECT_EQ(fourth.instanceCount(), 2);  // the first slot is free again
}

}  // namespace
}  // namespace vernmark::testing
