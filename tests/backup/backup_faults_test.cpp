// Every system call of a backup and of a restore made to fail in turn, and
// every write cut short in turn: the dialog stays open after a message, the
// old backup or DATA stays exactly as it was (or, when only the clean-up
// after the new one took its place failed, holds the whole new one), no
// partial file or work folder stays behind but the old files of such a
// clean-up, which the next start removes, and success is only ever
// reported when everything arrived.
#include <functional>

#include "backup/backup_commands.h"
#include "backup_fixture.h"

namespace vernmark::testing {
namespace {

using Tree = std::map<std::string, Bytes>;

const char* const kBackedUp =
    "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
const char* const kRestored =
    "Your data has been restored successfully from the diskette. Remove the diskette from the "
    "floppy drive.";

class BackupFaultsTest : public BackupTest {
 protected:
  struct Walk {
    std::function<void()> prepare;  // the state before each run
    std::function<DialogOutcome()> run;
    std::string place;  // the folder that the run replaces or fills
    std::string above;  // where its work folders go: the place's directory
    Tree old;           // what the place holds before
    Tree whole;         // what it holds after a complete run
    std::string successText;
    int answer = kIdYes;  // to "The diskette already contains data..."
  };

  static bool IsWorkFolderPath(const std::string& name) { return IsWorkPath(name); }

  // What the place holds, its own work folders left out.
  static Tree Contents(const Walk& walk) {
    Tree contents = Snapshot(walk.place);
    std::erase_if(contents, [](const auto& entry) { return IsWorkFolderPath(entry.first); });
    return contents;
  }

  // Hidden work folders of this instance that stay beside the place, and
  // a mark in it.
  static Tree LeftOver(const Walk& walk) {
    Tree left;
    for (const auto& [name, bytes] : Snapshot(walk.above))
      if (IsWorkFolderPath(name)) left[name] = bytes;
    return left;
  }

  // What stays after a run whose clean-up failed once the new data had
  // taken its place: nothing but superseded old files in a work folder
  // (and the journal or mark that tells the next start so).
  void ExpectOnlyOldFilesLeft(const Walk& walk, const Tree& left) {
    for (const auto& [name, bytes] : left) {
      if (bytes == Bytes{'/'}) continue;
      const std::string file = name.substr(name.find('/') + 1);
      if (file.rfind(".VERNMARK.", 0) == 0) continue;
      const auto old = walk.old.find(file);
      EXPECT_TRUE(old != walk.old.end() && old->second == bytes) << "left over: " << name;
    }
  }

  // How the failed runs of the last walk ended.
  int oldStates_ = 0;  // the old state as it was
  int newStates_ = 0;  // the new one in place, its clean-up failed
  int successesLeavingWork_ = 0;  // succeeded, the clean-up left for the next start

  void CheckAfterRun(const Walk& walk, DialogOutcome outcome) {
    const std::vector<RecordedBox>& boxes = host_.boxes();
    ASSERT_FALSE(boxes.empty());
    const Tree now = Contents(walk);
    const Tree left = LeftOver(walk);
    if (outcome == DialogOutcome::kEnds) {
      EXPECT_EQ(boxes.back().text, walk.successText);
      EXPECT_EQ(now, walk.whole);
      if (!left.empty()) ++successesLeavingWork_;
      ExpectOnlyOldFilesLeft(walk, left);
    } else {
      EXPECT_EQ(boxes.back().caption, "System Error");
      for (const RecordedBox& box : boxes) EXPECT_NE(box.text, walk.successText);
      if (now == walk.whole) {
        ++newStates_;
        ExpectOnlyOldFilesLeft(walk, left);
      } else {
        EXPECT_EQ(now, walk.old) << "neither the old state nor the new one";
        ++oldStates_;
        EXPECT_TRUE(left.empty()) << left.begin()->first;
      }
    }
    if (left.empty()) return;
    // The next start removes what stayed and changes nothing else.
    host_.clear();
    PutRightAtStart();
    EXPECT_EQ(Contents(walk), now);
    EXPECT_TRUE(LeftOver(walk).empty()) << LeftOver(walk).begin()->first;
    for (const RecordedBox& box : host_.boxes()) EXPECT_EQ(box.style, 0x40u) << box.text;
  }

  void WalkFaults(const Walk& walk) {
    walk.prepare();
    host_.clear();
    host_.AnswerUnscripted(walk.answer);
    sys::Faults::Reset();
    ASSERT_EQ(walk.run(), DialogOutcome::kEnds) << "without a fault";
    ASSERT_EQ(Contents(walk), walk.whole);
    const int calls = sys::Faults::CallCount();
    ASSERT_GT(calls, 10);
    oldStates_ = newStates_ = successesLeavingWork_ = 0;
    for (bool cutShort : {false, true}) {
      for (int n = 1; n <= calls; ++n) {
        walk.prepare();
        host_.clear();
        if (cutShort)
          sys::Faults::ShortWriteAtCall(n);
        else
          sys::Faults::FailAtCall(n);
        const DialogOutcome outcome = walk.run();
        const std::string failed = sys::Faults::FailedCall();
        sys::Faults::Reset();
        if (cutShort && failed != "WriteFile") continue;  // the same as a plain failure
        SCOPED_TRACE("call " + std::to_string(n) + " (" + failed + ")" +
                     (cutShort ? " cut short" : ""));
        CheckAfterRun(walk, outcome);
        EXPECT_EQ(host_.waitDepth(), 0);
      }
    }
    walk.prepare();
  }

  void WriteDataFiles() const {
    WriteAllBytes(Data("VRNMISC.DAT"), MiscFile(0xA0));
    for (std::uint8_t n = 1; n <= 3; ++n)
      WriteAllBytes(Data("VRNT000" + std::to_string(n) + ".DAT"),
                    TournamentFile(static_cast<std::uint8_t>(0xA0 + n), 10));
  }
  Tree DataFiles() const {
    Tree data;
    for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT", "VRNT0003.DAT"})
      data[name] = ReadAllBytes(Data(name));
    return data;
  }

  Walk BackupWalk(int answer) {
    Walk walk;
    walk.place = FolderA();
    walk.above = driveA_.path();
    walk.old = {{"VRNT0002.DAT", Content(0x52)},
                {"vrnt0003.dat", Content(0x53)},  // replaced by VRNT0003.DAT
                {"VRNT0009.DAT", Content(0x59)},
                {"readme.txt", Bytes{'r'}},
                {".hidden", Bytes{'h'}},
                {"club", Bytes{'/'}},
                {"club/VRNT0001.DAT", Content(0x61)}};
    walk.whole = DataFiles();
    for (const char* kept : {".hidden", "club", "club/VRNT0001.DAT"})
      walk.whole[kept] = walk.old[kept];
    if (answer == kIdNo) {
      walk.whole["VRNT0009.DAT"] = walk.old["VRNT0009.DAT"];
      walk.whole["readme.txt"] = walk.old["readme.txt"];
    }
    walk.successText = kBackedUp;
    walk.prepare = [this, old = walk.old] {
      std::filesystem::remove_all(FolderA());
      for (const auto& [name, bytes] : Snapshot(driveA_.path()))
        if (IsWorkFolderPath(name)) std::filesystem::remove_all(driveA_.path() + name);
      MakeFolderA();
      for (const auto& [name, bytes] : old) {
        if (bytes == Bytes{'/'})
          std::filesystem::create_directories(FolderA(name));
        else
          WriteAllBytes(FolderA(name), bytes);
      }
    };
    walk.answer = answer;
    walk.run = [this] { return BackUpDataOnOk(nullptr, BothDrives(), 0, {}); };
    return walk;
  }
};

TEST_F(BackupFaultsTest, ABackupOverAnOldOneIsWholeOrLeavesTheOldOneAsItWas) {
  WriteDataFiles();
  // The folders change places in one step, or by two renames where the
  // file system cannot swap them.
  for (bool exchange : {true, false}) {
    AllowFolderExchange(exchange);
    for (int answer : {kIdYes, kIdNo}) {
      SCOPED_TRACE(std::string(answer == kIdYes ? "Yes" : "No") +
                   (exchange ? ", swapped" : ", renamed"));
      WalkFaults(BackupWalk(answer));
      EXPECT_GT(oldStates_, 20);
      EXPECT_GT(newStates_, 0);  // the walk reached past the change of places
    }
  }
}

TEST_F(BackupFaultsTest, AFirstBackupMakesItsFolderOrLeavesNoneBehind) {
  WriteDataFiles();
  Walk walk;
  walk.place = FolderA();
  walk.above = driveA_.path();
  walk.whole = DataFiles();
  walk.successText = kBackedUp;
  walk.prepare = [&] {
    std::filesystem::remove_all(FolderA());
    for (const auto& [name, bytes] : LeftOver(walk))
      std::filesystem::remove_all(driveA_.path() + name);
  };
  walk.run = [&] { return BackUpDataOnOk(nullptr, BothDrives(), 0, {}); };
  WalkFaults(walk);
  EXPECT_GT(oldStates_, 20);
}

TEST_F(BackupFaultsTest, ARestoreIsWholeOrLeavesTheSavedDataAsItWas) {
  MakeFolderA();
  WriteAllBytes(FolderA("VRNMISC.DAT"), MiscFile(0xB0));
  for (std::uint8_t n = 1; n <= 3; ++n)
    WriteAllBytes(FolderA("VRNT000" + std::to_string(n) + ".DAT"),
                  TournamentFile(static_cast<std::uint8_t>(0xB0 + n), 10));
  Walk walk;
  walk.place = App().dataDirectory;
  walk.above = App().dataDirectory;
  walk.old = {{"VRNMISC.DAT", MiscFile(0x60)},
              {"VRNT0003.DAT", TournamentFile(0x63)},
              {"VRNT0005.DAT", TournamentFile(0x65)}};
  walk.whole = {{"VRNT0005.DAT", walk.old["VRNT0005.DAT"]}};
  for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT", "VRNT0003.DAT"})
    walk.whole[name] = ReadAllBytes(FolderA(name));
  walk.successText = kRestored;
  walk.prepare = [&] {
    std::filesystem::remove_all(App().dataDirectory);
    std::filesystem::create_directories(App().dataDirectory);
    for (const auto& [name, bytes] : walk.old) WriteAllBytes(Data(name), bytes);
  };
  walk.run = [&] { return RestoreDataOnOk(nullptr, BothDrives(), 0); };
  WalkFaults(walk);
  EXPECT_GT(oldStates_, 20);
  // Once every file is in place the restore has succeeded, whatever
  // becomes of its work folders.
  EXPECT_EQ(newStates_, 0);
  EXPECT_GT(successesLeavingWork_, 0);  // the walk reached past the replacements
}

}  // namespace
}  // namespace vernmark::testing
