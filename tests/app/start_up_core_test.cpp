#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/command_line.h"
#include "app/instance_count.h"
#include "records/program_directories.h"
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

TEST_F(CoreTest, ModuleDirectoryIsTheHomeVariablesTheBuildTreesOrTheUsersDataDirectory) {
  const std::string user = dir_.path() + "user";
  const std::string installed = "/usr/bin/vernmark";
  const std::string userData = user + "/.local/share/vernmark/";
  EXPECT_EQ(UserDataDirectory(user), userData);

  // The choice alone (for vernmark-report, which only reads) makes nothing.
  EXPECT_EQ(ChooseModuleDirectory(installed, nullptr, user), userData);
  EXPECT_FALSE(std::filesystem::exists(user));

  // An installed program keeps its files in the user's data directory,
  // made when it is missing, whether VERNMARK_HOME is unset, empty or names
  // nothing.
  for (const char* home : {static_cast<const char*>(nullptr), "", "/no/such/place"}) {
    EXPECT_EQ(ModuleDirectoryFor(installed, home, user), userData);
    EXPECT_TRUE(std::filesystem::is_directory(userData));
  }

  // Run from its build tree, the program keeps them beside itself.
  const std::string build = dir_.path() + "build/";
  std::filesystem::create_directories(build);
  EXPECT_EQ(ModuleDirectoryFor(build + "vernmark", nullptr, user), userData);
  std::ofstream(build + "CMakeCache.txt") << "# a build tree\n";
  EXPECT_EQ(ModuleDirectoryFor(build + "vernmark", nullptr, user), build);

  // VERNMARK_HOME naming a directory wins over both.
  const std::string home = dir_.path().substr(0, dir_.path().size() - 1);
  EXPECT_EQ(ModuleDirectoryFor(build + "vernmark", home.c_str(), user), dir_.path());
  EXPECT_EQ(ModuleDirectoryFor(installed, home.c_str(), user), dir_.path());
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

int SlotFiles(const std::string& directory) {
  const std::vector<std::string> names = ListNames(directory);
  return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
    return n.rfind(".vernmark-running-", 0) == 0;
  }));
}

TEST_F(CoreTest, EachInstanceCountsOnceAndRemovesItsSlotWhenItEnds) {
  auto first = std::make_unique<InstanceSlot>(dir_.path());
  EXPECT_EQ(first->instanceCount(), 1);
  {
    InstanceSlot second(dir_.path());
    EXPECT_EQ(second.instanceCount(), 2);
    EXPECT_EQ(SlotFiles(dir_.path()), 2);  // one slot file per instance, no more
  }
  EXPECT_EQ(SlotFiles(dir_.path()), 1);  // the second instance's went with it
  InstanceSlot third(dir_.path());
  EXPECT_EQ(third.instanceCount(), 2);
  EXPECT_EQ(first->RunningNow(), 2);  // an instance started later counts too
  {
    InstanceSlot later(dir_.path());
    EXPECT_EQ(first->RunningNow(), 3);
  }
  EXPECT_EQ(first->RunningNow(), 2);
  first.reset();
  InstanceSlot fourth(dir_.path());
  EXPECT_EQ(fourth.instanceCount(), 2);  // the first slot is free again
}

TEST_F(CoreTest, ACrashedInstancesSlotIsFreeAndItsFileGoes) {
  // Instances that end without running their clean-up leave their slot files.
  for (int crashed = 0; crashed < 2; ++crashed) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      InstanceSlot slot(dir_.path());
      ::_exit(slot.instanceCount() == 1 ? 0 : 1);  // the instance before it does not count
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << crashed;
  }
  EXPECT_EQ(SlotFiles(dir_.path()), 1);  // the second crashed instance took the first one's slot
  std::ofstream(dir_.path() + ".vernmark-running-2");  // and one more, long gone
  ASSERT_EQ(SlotFiles(dir_.path()), 2);
  {
    InstanceSlot running(dir_.path());
    EXPECT_EQ(running.instanceCount(), 1);
    EXPECT_EQ(SlotFiles(dir_.path()), 1);  // its own
  }
  EXPECT_EQ(SlotFiles(dir_.path()), 0);
}

}  // namespace
}  // namespace vernmark::testing
