// Every system call of a backup and of a restore made to fail in turn: the
// dialog stays open after a message, each copy is whole or not made at all
// (no partial file, no leftover of a copy in progress), the files copied
// before the failure stay, and a success is only ever reported when every
// file arrived.
#include <functional>

#include "backup/backup_commands.h"
#include "backup_fixture.h"

namespace vernmark::testing {
namespace {

// The copy order: the misc file, then the tournaments in name order.
const std::vector<std::string> kDataFiles = {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT",
                                             "VRNT0003.DAT"};

class BackupFaultsTest : public BackupTest {
 protected:
  // What a directory holds after a run that copied into it: for each of its
  // files whether it is the new copy, the old file, or something else.
  enum class Version { kNew, kOld, kOther };

  struct Walk {
    std::function<void()> prepare;  // the state before each run
    std::function<DialogOutcome()> run;
    std::string destination;           // where the copies go
    std::string source;                // where they come from
    std::map<std::string, Bytes> old;  // what the destination held before
    bool deletesFirst = false;         // a Yes to the question empties the folder
    std::string successText;
  };

  Version VersionOf(const Walk& walk, const std::string& name) {
    const Bytes now = ReadAllBytes(walk.destination + name);
    if (PathIsThere(walk.source + name) && now == ReadAllBytes(walk.source + name))
      return Version::kNew;
    const auto old = walk.old.find(name);
    if (old != walk.old.end() && now == old->second) return Version::kOld;
    return Version::kOther;
  }

  void CheckAfterRun(const Walk& walk, DialogOutcome outcome, const std::string& failedCall) {
    const std::vector<RecordedBox>& boxes = host_.boxes();
    ASSERT_FALSE(boxes.empty());
    if (outcome == DialogOutcome::kEnds) {
      EXPECT_EQ(boxes.back().text, walk.successText);
      for (const std::string& name : kDataFiles)
        EXPECT_EQ(VersionOf(walk, name), Version::kNew) << name;
      return;
    }
    EXPECT_EQ(boxes.back().caption, "System Error");
    // The new copies are a prefix of the copy order: what came before the
    // failure stays copied, nothing after it was started.
    bool stillCopied = true;
    for (const std::string& name : kDataFiles) {
      const bool copied =
          PathIsThere(walk.destination + name) && VersionOf(walk, name) == Version::kNew;
      if (!copied) stillCopied = false;
      EXPECT_TRUE(!copied || stillCopied) << name << " copied after a failed copy";
      if (failedCall == "DeleteFile") {
        EXPECT_FALSE(copied) << name << " copied after a failed deletion";
      }
    }
    if (!PathIsThere(walk.destination)) return;
    for (const std::string& name : ListNames(walk.destination)) {
      EXPECT_NE(name.front(), '.') << "leftover " << name;
      EXPECT_NE(VersionOf(walk, name), Version::kOther) << name << " is neither old nor new";
    }
  }

  void WalkFaults(const Walk& walk) {
    walk.prepare();
    host_.clear();
    host_.AnswerUnscripted(kIdYes);
    sys::Faults::Reset();
    ASSERT_EQ(walk.run(), DialogOutcome::kEnds) << "without a fault";
    const int calls = sys::Faults::CallCount();
    ASSERT_GT(calls, 10);
    for (int n = 1; n <= calls; ++n) {
      walk.prepare();
      host_.clear();
      sys::Faults::FailAtCall(n);
      const DialogOutcome outcome = walk.run();
      const std::string failed = sys::Faults::FailedCall();
      sys::Faults::Reset();
      SCOPED_TRACE("call " + std::to_string(n) + " (" + failed + ")");
      CheckAfterRun(walk, outcome, failed);
      EXPECT_EQ(host_.waitDepth(), 0);
    }
  }

  void WriteDataFiles() {
    for (std::size_t i = 0; i < kDataFiles.size(); ++i)
      WriteAllBytes(Data(kDataFiles[i]),
                    Content(static_cast<std::uint8_t>(0xA0 + i), i == 0 ? 128 : 3000));
  }
};

TEST_F(BackupFaultsTest, ABackupOverAnOldOneIsWholeOrStaysOpenWithItsMessage) {
  WriteDataFiles();
  Walk walk;
  walk.destination = FolderA();
  walk.source = App().dataDirectory;
  walk.old = {{"VRNT0002.DAT", Content(0x52)}, {"VRNT0009.DAT", Content(0x59)}};
  walk.successText =
      "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
  walk.prepare = [&] {
    std::filesystem::remove_all(FolderA());
    MakeFolderA();
    for (const auto& [name, bytes] : walk.old) WriteAllBytes(FolderA(name), bytes);
  };
  walk.run = [&] { return BackUpDataOnOk(nullptr, BothDrives(), 0, {}); };
  WalkFaults(walk);
}

TEST_F(BackupFaultsTest, AFirstBackupMakesItsFolderOrStaysOpenWithItsMessage) {
  WriteDataFiles();
  Walk walk;
  walk.destination = FolderA();
  walk.source = App().dataDirectory;
  walk.successText =
      "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
  walk.prepare = [&] { std::filesystem::remove_all(FolderA()); };
  walk.run = [&] { return BackUpDataOnOk(nullptr, BothDrives(), 0, {}); };
  WalkFaults(walk);
}

TEST_F(BackupFaultsTest, ARestoreIsWholeOrStaysOpenAndKeepsTheSavedData) {
  MakeFolderA();
  for (std::size_t i = 0; i < kDataFiles.size(); ++i)
    WriteAllBytes(FolderA(kDataFiles[i]),
                  Content(static_cast<std::uint8_t>(0xB0 + i), i == 0 ? 128 : 3000));
  Walk walk;
  walk.destination = App().dataDirectory;
  walk.source = FolderA();
  walk.old = {{"VRNMISC.DAT", Content(0x60, 128)},
              {"VRNT0003.DAT", Content(0x63)},
              {"VRNT0005.DAT", Content(0x65)}};
  walk.successText =
      "Your data has been restored successfully from the diskette. Remove the diskette from the "
      "floppy drive.";
  walk.prepare = [&] {
    std::filesystem::remove_all(App().dataDirectory);
    std::filesystem::create_directories(App().dataDirectory);
    for (const auto& [name, bytes] : walk.old) WriteAllBytes(Data(name), bytes);
  };
  walk.run = [&] { return RestoreDataOnOk(nullptr, BothDrives(), 0); };
  WalkFaults(walk);
  // A restore never removes a saved file.
  EXPECT_TRUE(PathIsThere(Data("VRNT0005.DAT")));
}

}  // namespace
}  // namespace vernmark::testing
