// Saving in processes of their own: an instance of the program killed at
// random moments while it saves, and two instances saving at once while a third
// reads. Only complete files are ever seen, every save that says it
// succeeded did, and no tournament is lost.
//
// VERNMARK_CRASH_ROUNDS and VERNMARK_INSTANCE_ROUNDS make the runs longer
// (scripts/crash-test). The kill moments come from a random seed that the
// test prints; VERNMARK_CRASH_SEED=N takes the moments of that run again
// (the instance's own speed still varies from run to run).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "base/messages.h"
#include "records/misc_file.h"
#include "records/replacement_file.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

int RoundsFrom(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  const int rounds = value != nullptr ? std::atoi(value) : 0;
  return rounds > 0 ? rounds : usual;
}

// The seed of a run's random moments: the variable's number when it names
// one, else a fresh one.
unsigned SeedFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (value != nullptr && *value != '\0') {
    return static_cast<unsigned>(std::strtoul(value, nullptr, 10));
  }
  return std::random_device{}();
}

// The host of a child process: any box but a success message ends the
// child with a code the parent recognises.
class ChildHost : public Host {
 public:
  static constexpr int kFailedExit = 42;
  int MessageBox(WindowHandle, const std::string& text, const std::string&, unsigned) override {
    if (text.find("has been saved") == std::string::npos) ::_exit(kFailedExit);
    return kIdOk;
  }
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}
};

class RunningInstancesTest : public TournamentTest {
 protected:
  // The tournament of each name, with an identity of its own that every
  // instance of it shares.
  static TournamentRecord TournamentHeader(const std::string& name) {
    TournamentRecord header = HeaderOf(name);
    HeaderRecord(header).setIdentity(std::hash<std::string>{}(name) | 1);
    return header;
  }

  // The tournament file a save of this name and these players writes.
  static Bytes SavedForm(const std::string& name, std::uint16_t handicap) {
    TempDir scratch;
    const std::string path = scratch.path() + "F.DAT";
    WriteRecordFile(path, {TournamentHeader(name), PlayerOf(1, "Smith", handicap),
                           PlayerOf(2, "Jones", handicap)});
    return ReadAllBytes(path);
  }

  // Makes this process an instance of the program of its own: its own working
  // file holding the two players, its own form.
  void BecomeInstance(int instance, const std::string& name, std::uint16_t handicap,
                      const std::string& tournamentFile) {
    static ChildHost host;
    InstallHost(&host);
    ::close(App().workingFile);
    App().workingFile = kNoFile;
    App().workingFileName = Temp("0000000" + std::to_string(instance) + ".TMP");
    WriteRecordFile(App().workingFileName, {TournamentHeader(name), PlayerOf(1, "Smith", handicap),
                                            PlayerOf(2, "Jones", handicap)});
    (void)FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite);
    CurrentTournament().tournamentFileName = tournamentFile;
    CurrentTournament().header = TournamentHeader(name);
    Type(name, kHandicap);
  }

  void SaveOrExit() {
    std::uint16_t isNew = 0;
    if (SaveTournament(isNew) != kOk) ::_exit(ChildHost::kFailedExit);
  }

  void ClearDirectory(const std::string& directory) {
    for (const std::string& name : ListNames(directory)) std::filesystem::remove(directory + name);
  }
};

TEST_F(RunningInstancesTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  const int rounds = RoundsFrom("VERNMARK_CRASH_ROUNDS", 300);
  const Bytes older = SavedForm("Spring Open", 10);
  const Bytes newer = SavedForm("Spring Open", 11);
  const std::string saved = Data("VRNT0000.DAT");
  const unsigned seed = SeedFrom("VERNMARK_CRASH_SEED");
  std::cout << "Kill moments from VERNMARK_CRASH_SEED=" << seed << std::endl;
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE("VERNMARK_CRASH_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  // Kills that caught the instance writing the tournament file or the misc
  // file: each leaves that file's replacement file.
  int killedWhileSaving = 0;
  int killedWhileWritingMisc = 0;
  for (int round = 0; round < rounds; ++round) {
    ClearDirectory(App().dataDirectory);
    ClearDirectory(App().tempDirectory);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A first save, then later saves that change the handicaps each time,
      // remembering the tournament in the misc file as closing does.
      BecomeInstance(1, "Spring Open", 10, "");
      for (std::uint16_t handicap = 10;; handicap = handicap == 10 ? 11 : 10) {
        WriteWorkingRecord(PlayerOf(1, "Smith", handicap), 2);
        WriteWorkingRecord(PlayerOf(2, "Jones", handicap), 3);
        SaveOrExit();
        if (TrackPreviousTournamentFile() != kOk) ::_exit(ChildHost::kFailedExit);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the instance stopped by itself, code " << WEXITSTATUS(status);

    // No file but a complete one, or none at all before the first save.
    for (const std::string& name : ListNames(App().dataDirectory)) {
      if (name == "VRNT0000.DAT") {
        const Bytes bytes = ReadAllBytes(saved);
        ASSERT_TRUE(bytes == older || bytes == newer)
            << "round " << round << ": a torn file of " << bytes.size() << " bytes";
      } else if (name == "VRNMISC.DAT") {
        MiscRecord record;
        ASSERT_EQ(ReadMiscRecord(record, kPreviousTournamentRecord), kOk);
        ASSERT_EQ(record.text(), "VRNT0000.DAT");
        ASSERT_EQ(ReadAllBytes(Data(name)).size(), 3u * 128);
      } else {
        ASSERT_TRUE(IsReplacementFileName(name)) << name;
        if (name.starts_with(".VRNT0000.DAT.")) {
          ++killedWhileSaving;
        } else {
          ++killedWhileWritingMisc;
        }
      }
    }
    // The next start (alone) removes the replacement files the killed instance left.
    RemoveLeftOverReplacementFiles(App().dataDirectory);
    for (const std::string& name : ListNames(App().dataDirectory)) {
      ASSERT_FALSE(IsReplacementFileName(name)) << name;
    }
  }
  RecordProperty("killedWhileSaving", killedWhileSaving);
  RecordProperty("killedWhileWritingMisc", killedWhileWritingMisc);
  std::cout << killedWhileSaving << " of " << rounds << " kills landed during a save, "
            << killedWhileWritingMisc << " during a misc write" << std::endl;
  // Kills that all came before the first save or between two saves would
  // test nothing.
  EXPECT_GT(killedWhileSaving, 0) << "no kill landed during a save";
}

TEST_F(RunningInstancesTest, TwoInstancesSavingTheSameTournamentLeaveOneCompleteFile) {
  const int saves = RoundsFrom("VERNMARK_INSTANCE_ROUNDS", 150);
  const Bytes initial = SavedForm("Spring Open", 1);
  const Bytes first = SavedForm("Spring Open", 2);
  const Bytes second = SavedForm("Spring Open", 3);
  const std::string saved = Data("VRNT0000.DAT");
  WriteAllBytes(saved, initial);
  pid_t instances[2];
  for (int instance = 0; instance < 2; ++instance) {
    instances[instance] = ::fork();
    ASSERT_GE(instances[instance], 0);
    if (instances[instance] == 0) {
      BecomeInstance(instance + 1, "Spring Open", static_cast<std::uint16_t>(instance + 2), saved);
      for (int n = 0; n < saves; ++n) SaveOrExit();
      ::_exit(0);
    }
  }
  // The reader: every look at the file finds one complete version.
  int running = 2;
  int reads = 0;
  while (running > 0) {
    const Bytes bytes = ReadAllBytes(saved);
    ASSERT_TRUE(bytes == initial || bytes == first || bytes == second)
        << "a torn file of " << bytes.size() << " bytes";
    ++reads;
    for (pid_t& instance : instances) {
      int status = 0;
      if (instance != 0 && ::waitpid(instance, &status, WNOHANG) == instance) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        instance = 0;
        --running;
      }
    }
  }
  const Bytes last = ReadAllBytes(saved);
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(ListNames(App().dataDirectory), std::vector<std::string>{"VRNT0000.DAT"});
  RecordProperty("reads", reads);
}

TEST_F(RunningInstancesTest, TwoFirstSavesAtOnceKeepBothTournaments) {
  const int rounds = RoundsFrom("VERNMARK_INSTANCE_ROUNDS", 40);
  const Bytes east = SavedForm("East Open", 4);
  const Bytes west = SavedForm("West Open", 5);
  for (int round = 0; round < rounds; ++round) {
    ClearDirectory(App().dataDirectory);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t instances[2];
    for (int instance = 0; instance < 2; ++instance) {
      instances[instance] = ::fork();
      ASSERT_GE(instances[instance], 0);
      if (instances[instance] == 0) {
        BecomeInstance(instance + 1, instance == 0 ? "East Open" : "West Open",
                       static_cast<std::uint16_t>(instance + 4), "");
        char start = 0;
        ::close(go[1]);
        if (::read(go[0], &start, 1) != 1) ::_exit(1);
        SaveOrExit();
        ::_exit(0);
      }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "go", 2), 2);  // both instances start now
    ::close(go[1]);
    for (pid_t instance : instances) {
      int status = 0;
      ::waitpid(instance, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    ASSERT_EQ(ListNames(App().dataDirectory),
              (std::vector<std::string>{"VRNT0000.DAT", "VRNT0001.DAT"}))
        << "round " << round;
    const Bytes zero = ReadAllBytes(Data("VRNT0000.DAT"));
    const Bytes one = ReadAllBytes(Data("VRNT0001.DAT"));
    ASSERT_TRUE((zero == east && one == west) || (zero == west && one == east))
        << "round " << round;
  }
}

}  // namespace
}  // namespace vernmark::testing
