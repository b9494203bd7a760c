// A backup or a restore killed with SIGKILL just before each call that
// changes a file, in a child process, and then the next start: DATA and the
// drive's VERNMARK folder are wholly old or wholly new, one line tells what
// was put right, and no work folder, journal or mark stays behind. Then
// the leftovers of the earlier version, and the work of an instance that
// still runs.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "backup/backup_commands.h"
#include "backup/interrupted_backup.h"
#include "backup/interrupted_restore.h"
#include "backup/restore_journal.h"
#include "backup_fixture.h"

namespace vernmark::testing {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, Bytes>;

const char* const kRestoreCompleted =
    "The restore that was interrupted has been completed: the DATA directory holds the restored "
    "files.";
const char* const kRestoreUndone =
    "The restore that was interrupted has been undone: the DATA directory is as it was before.";

// The calls of the system-call seam that change a file or a folder.
const char* const kChangingCalls[] = {"MakeDirectory", "CreateNewFile", "CreateOrTruncateFile",
                                      "WriteFile",     "TruncateFile",  "SetFileMode",
                                      "LinkNewName",   "RenameFile",    "ExchangePaths",
                                      "DeleteFile",    "RemoveDirectory"};

// The host of a child process: every box is answered with the given
// button and its text goes to the parent through a pipe, a line each.
class LineHost : public Host {
 public:
  LineHost(int fd, int answer) : fd_(fd), answer_(answer) {}
  int MessageBox(WindowHandle, const std::string& text, const std::string&, unsigned) override {
    const std::string line = text + "\n";
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    return answer_;
  }
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}

 private:
  int fd_;
  int answer_;
};

class InterruptedWorkTest : public BackupTest {
 protected:
  // Runs the command in a child process that is killed just before the
  // occurrence-th call of that name, every box answered with the answer.
  // False when the command ended first. shown: the texts of the child's
  // boxes.
  static bool KilledBefore(const std::string& call, int occurrence, int answer,
                           const std::function<void()>& command, std::string& shown) {
    int lines[2];
    EXPECT_EQ(::pipe(lines), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(lines[0]);
      LineHost host(lines[1], answer);
      InstallHost(&host);
      int seen = 0;
      std::function<void()> watch;
      watch = [&] {
        if (++seen == occurrence) ::raise(SIGKILL);
        sys::Faults::RunBeforeCall(call, watch);
      };
      sys::Faults::Reset();
      sys::Faults::RunBeforeCall(call, watch);
      command();
      ::_exit(0);
    }
    ::close(lines[1]);
    shown.clear();
    char block[512];
    for (ssize_t got; (got = ::read(lines[0], block, sizeof block)) > 0;)
      shown.append(block, static_cast<std::size_t>(got));
    ::close(lines[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // What a folder holds, work folders, journals and marks left out.
  static Tree Contents(const std::string& folder) {
    Tree contents = Snapshot(folder);
    std::erase_if(contents, [](const auto& entry) { return IsWorkPath(entry.first); });
    return contents;
  }
  // The work folders, journals and marks under a folder.
  static std::vector<std::string> WorkLeft(const std::string& folder) {
    std::vector<std::string> left;
    for (const auto& [name, bytes] : Snapshot(folder))
      if (IsWorkPath(name) || name.find(".copying") != std::string::npos) left.push_back(name);
    return left;
  }

  struct Kill {
    std::function<void()> prepare;  // the state before the command
    std::function<void()> command;
    int answer = kIdOk;  // to every box of the command
    std::string success;  // the command's success message
    std::string place;  // the folder the command fills or replaces
    std::string above;  // where its work folders lie
    Tree old;
    Tree whole;
    const char* completed;  // the line after a command put right forward
    const char* undone;     // and backward
  };

  // Kills the command before every changing call in turn and puts right
  // at start. How many kills left the old state, the new one, and
  // something to put right.
  struct Tally {
    int old = 0;
    int whole = 0;
    int putRight = 0;
    int afterSuccess = 0;  // killed after the command told its success
  };
  Tally KillAtEveryStep(const Kill& kill) {
    Tally tally;
    host_.AnswerUnscripted(kIdOk);  // the lines are checked below
    for (const char* call : kChangingCalls) {
      for (int occurrence = 1;; ++occurrence) {
        kill.prepare();
        host_.clear();
        std::string shown;
        if (!KilledBefore(call, occurrence, kill.answer, kill.command, shown)) break;
        SCOPED_TRACE(std::string("killed before ") + call + " " + std::to_string(occurrence));
        const bool succeeded = shown.find(kill.success + "\n") != std::string::npos;
        const bool leftWork = !WorkLeft(kill.above).empty();
        PutRightAtStart();
        const Tree now = Contents(kill.place);
        EXPECT_TRUE(now == kill.old || now == kill.whole) << "neither wholly old nor wholly new";
        EXPECT_EQ(WorkLeft(kill.above), std::vector<std::string>{});
        const std::vector<RecordedBox>& boxes = host_.boxes();
        EXPECT_LE(boxes.size(), 1u);
        if (succeeded) {
          // A success message is true: what was left is only removed.
          EXPECT_EQ(now, kill.whole);
          ++tally.afterSuccess;
        } else if (now == kill.whole && now != kill.old) {
          ++tally.whole;
          // DATA or the drive changed without the command's word: a line says so.
          EXPECT_EQ(boxes.size(), 1u);
          if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].text, kill.completed);
          }
        } else {
          ++tally.old;
          if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].text, kill.undone);
          }
        }
        if (!boxes.empty()) {
          EXPECT_EQ(boxes[0].style, 0x40u);
          ++tally.putRight;
        }
        if (leftWork) {
          KillWhilePuttingRight(kill, call, occurrence, succeeded);
        } else {
          EXPECT_TRUE(boxes.empty());
        }
      }
    }
    return tally;
  }

  // The same kill of the command, then the start that puts it right
  // killed before each of its own changing calls, then another start:
  // still wholly old or wholly new, nothing left.
  void KillWhilePuttingRight(const Kill& kill, const char* call, int occurrence, bool succeeded) {
    const auto putRight = [this] { PutRightAtStart(); };
    for (const char* second : kChangingCalls) {
      for (int again = 1;; ++again) {
        kill.prepare();
        std::string shown;
        ASSERT_TRUE(KilledBefore(call, occurrence, kill.answer, kill.command, shown));
        if (!KilledBefore(second, again, kIdOk, putRight, shown)) break;
        SCOPED_TRACE(std::string("start killed before ") + second + " " + std::to_string(again));
        PutRightAtStart();
        const Tree now = Contents(kill.place);
        EXPECT_TRUE(now == kill.whole || (now == kill.old && !succeeded))
            << "neither wholly old nor wholly new";
        EXPECT_EQ(WorkLeft(kill.above), std::vector<std::string>{});
      }
    }
  }

  void WriteTree(const std::string& folder, const Tree& tree) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : tree) {
      if (bytes == Bytes{'/'})
        fs::create_directories(folder + name);
      else
        WriteAllBytes(folder + name, bytes);
    }
  }
  void RemoveWorkAt(const std::string& folder) const {
    for (const std::string& name : ListNames(folder))
      if (IsWorkPath(name)) fs::remove_all(folder + name);
  }
};

TEST_F(InterruptedWorkTest, ARestoreKilledAtAnyStepIsCompletedOrUndoneAtTheNextStart) {
  MakeFolderA();
  WriteAllBytes(FolderA("VRNMISC.DAT"), MiscFile(0xB0));
  WriteAllBytes(FolderA("VRNT0001.DAT"), TournamentFile(0xB1));
  WriteAllBytes(FolderA("VRNT0003.DAT"), TournamentFile(0xB3));
  Kill kill;
  kill.place = kill.above = App().dataDirectory;
  // Two files replaced, one new to DATA, one the backup leaves alone.
  kill.old = {{"VRNMISC.DAT", MiscFile(0x60)},
              {"VRNT0001.DAT", TournamentFile(0x61)},
              {"VRNT0005.DAT", TournamentFile(0x65)}};
  kill.whole = kill.old;
  for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0003.DAT"})
    kill.whole[name] = ReadAllBytes(FolderA(name));
  kill.prepare = [&] { WriteTree(App().dataDirectory, kill.old); };
  kill.command = [this] { (void)RestoreDataOnOk(nullptr, BothDrives(), 0); };
  kill.success =
      "Your data has been restored successfully from the diskette. Remove the diskette from the "
      "floppy drive.";
  kill.completed = kRestoreCompleted;
  kill.undone = kRestoreUndone;
  const Tally tally = KillAtEveryStep(kill);
  EXPECT_GT(tally.old, 10);
  EXPECT_GT(tally.whole, 3);  // killed while the copies took their places, and after
  EXPECT_GT(tally.afterSuccess, 0);
  EXPECT_GT(tally.putRight, tally.whole);
}

TEST_F(InterruptedWorkTest, ABackupKilledAtAnyStepIsCompletedOrUndoneAtTheNextStart) {
  WriteAllBytes(Data("VRNMISC.DAT"), MiscFile(0xA0));
  WriteAllBytes(Data("VRNT0001.DAT"), TournamentFile(0xA1));
  WriteAllBytes(Data("VRNT0002.DAT"), TournamentFile(0xA2));
  // The old backup with what a backup moves into the new one: a
  // subdirectory and a hidden file.
  const Tree old = {{"VRNT0001.DAT", Content(0x51)},
                    {"VRNT0009.DAT", Content(0x59)},
                    {".hidden", Bytes{'h'}},
                    {"club", Bytes{'/'}},
                    {"club/VRNT0001.DAT", Content(0x61)}};
  Tree whole = {{".hidden", Bytes{'h'}},
                {"club", Bytes{'/'}},
                {"club/VRNT0001.DAT", Content(0x61)}};
  for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT"})
    whole[name] = ReadAllBytes(Data(name));
  struct Case {
    const char* name;
    bool overOldBackup;
    bool exchange;
  };
  for (const Case& c : {Case{"over an old backup, swapped", true, true},
                        Case{"over an old backup, renamed", true, false},
                        Case{"the first backup", false, true}}) {
    SCOPED_TRACE(c.name);
    AllowFolderExchange(c.exchange);
    Kill kill;
    kill.place = FolderA();
    kill.above = driveA_.path();
    kill.old = c.overOldBackup ? old : Tree{};
    kill.whole = c.overOldBackup ? whole : Tree{};
    if (!c.overOldBackup)
      for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT"})
        kill.whole[name] = ReadAllBytes(Data(name));
    kill.prepare = [&] {
      RemoveWorkAt(driveA_.path());
      fs::remove_all(FolderA());
      if (c.overOldBackup) WriteTree(FolderA(), old);
    };
    kill.command = [this] { (void)BackUpDataOnOk(nullptr, BothDrives(), 0, {}); };
    kill.answer = kIdYes;
    kill.success =
        "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
    const std::string shown = driveA_.path() + "VERNMARK";
    const std::string completed =
        "The backup that was interrupted has been completed: " + shown + " holds the new backup.";
    const std::string undone =
        "The backup that was interrupted has been undone: " + shown + " is as it was before.";
    kill.completed = completed.c_str();
    kill.undone = undone.c_str();
    const Tally tally = KillAtEveryStep(kill);
    EXPECT_GT(tally.old, 10);
    EXPECT_GE(tally.whole, 2);
    EXPECT_GT(tally.putRight, tally.whole);
    fs::remove_all(FolderA());
  }
}

// What the earlier version left when it was killed (no journal, no mark),
// and what this one leaves at its first steps, put right by the folders
// alone.
TEST_F(InterruptedWorkTest, WorkWithoutAJournalOrMarkIsPutRightByWhatItHolds) {
  const std::string restore = Data(".VERNMARK.restore-999999999/");
  const std::string replaced = Data(".VERNMARK.replaced-999999999/");
  struct Case {
    const char* name;
    Tree restoreFolder;   // absent when empty
    Tree replacedFolder;  // absent when empty
    Tree dataBefore;
    Tree dataAfter;
    const char* line;  // nullptr: nothing to tell
  };
  const Bytes oldMisc = MiscFile(0x60), newMisc = MiscFile(0xB0);
  const Bytes oldOne = TournamentFile(0x61), newOne = TournamentFile(0xB1);
  const Bytes newTwo = TournamentFile(0xB2);
  host_.AnswerUnscripted(kIdOk);  // the lines are checked below
  const Case cases[] = {
      // Killed between its renames: the misc file was replaced, the rest waits.
      {"half replaced", {{"VRNT0001.DAT", newOne}, {"VRNT0002.DAT", newTwo}},
       {{"VRNMISC.DAT", oldMisc}}, {{"VRNMISC.DAT", newMisc}, {"VRNT0001.DAT", oldOne}},
       {{"VRNMISC.DAT", newMisc}, {"VRNT0001.DAT", newOne}, {"VRNT0002.DAT", newTwo}},
       kRestoreCompleted},
      // Copies gone: the replaced files go back.
      {"copies gone", {}, {{"VRNMISC.DAT", oldMisc}}, {{"VRNMISC.DAT", newMisc}},
       {{"VRNMISC.DAT", oldMisc}}, kRestoreUndone},
      // Killed while copying: DATA never changed.
      {"copying", {{"VRNT0001.DAT", newOne}}, {}, {{"VRNT0001.DAT", oldOne}},
       {{"VRNT0001.DAT", oldOne}}, kRestoreUndone},
      // Everything in place, the folders not yet removed.
      {"only empty folders", {}, {}, {{"VRNT0001.DAT", newOne}}, {{"VRNT0001.DAT", newOne}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTree(App().dataDirectory, c.dataBefore);
    WriteTree(restore, c.restoreFolder);
    WriteTree(replaced, c.replacedFolder);
    host_.clear();
    PutRightAtStart();
    EXPECT_EQ(Contents(App().dataDirectory), c.dataAfter);
    EXPECT_EQ(WorkLeft(App().dataDirectory), std::vector<std::string>{});
    EXPECT_EQ(host_.texts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }

  // A backup of the earlier version killed between its two renames, and
  // one killed before: the new folder is complete in the first case only.
  const std::string drive = driveA_.path();
  const std::string newFolder = drive + ".VERNMARK.new-999999999/";
  const std::string oldFolder = drive + ".VERNMARK.old-999999999/";
  WriteTree(newFolder, {{"VRNT0001.DAT", newOne}, {"club", Bytes{'/'}}});
  WriteTree(oldFolder, {{"VRNT0001.DAT", oldOne}});
  host_.clear();
  PutRightAtStart();
  EXPECT_EQ(Contents(FolderA()), (Tree{{"VRNT0001.DAT", newOne}, {"club", Bytes{'/'}}}));
  EXPECT_EQ(WorkLeft(drive), std::vector<std::string>{});
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"The backup that was interrupted has been "
                                                    "completed: " + drive +
                                                    "VERNMARK holds the new backup."});

  WriteTree(newFolder, {{"VRNT0001.DAT", oldOne}, {"club", Bytes{'/'}}, {".hidden", Bytes{'h'}}});
  fs::remove_all(FolderA("club"));
  WriteAllBytes(newFolder + ".VRNT0002.DAT.999999999.0badf00d.copying", Bytes{1});
  host_.clear();
  PutRightAtStart();
  // What had moved over goes back; the copies go.
  EXPECT_EQ(Contents(FolderA()), (Tree{{"VRNT0001.DAT", newOne}, {"club", Bytes{'/'}},
                                       {".hidden", Bytes{'h'}}}));
  EXPECT_EQ(WorkLeft(drive), std::vector<std::string>{});
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"The backup that was interrupted has been "
                                                    "undone: " + drive +
                                                    "VERNMARK is as it was before."});
  fs::remove_all(FolderA());
}

// Before a command only the work of processes that no longer run is put
// right: a running instance's restore is its own. At start-up, alone, DATA
// is this instance's.
TEST_F(InterruptedWorkTest, TheWorkOfARunningInstanceIsLeftToItBeforeACommand) {
  const pid_t running = ::fork();
  if (running == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::string restore = Data(".VERNMARK.restore-" + std::to_string(running) + "/");
  WriteAllBytes(Data("VRNT0001.DAT"), TournamentFile(0x61));
  WriteTree(restore, {{"VRNT0001.DAT", TournamentFile(0xB1)}});
  RestorePlan plan{".VERNMARK.replaced-" + std::to_string(running), {{"VRNT0001.DAT", true}}};
  ASSERT_TRUE(WriteRestoreJournal(restore, plan));
  const Tree before = Snapshot(App().dataDirectory);

  host_.Expect("Restore Data", "The diskette does not contain any data for Vernmark.");
  MakeFolderA();
  EXPECT_EQ(RestoreDataOnOk(nullptr, BothDrives(), 0), DialogOutcome::kStaysOpen);
  EXPECT_EQ(Snapshot(App().dataDirectory), before);

  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  host_.Expect("Restore Data", kRestoreCompleted)
      .Expect("Restore Data", "The diskette does not contain any data for Vernmark.");
  EXPECT_EQ(RestoreDataOnOk(nullptr, BothDrives(), 0), DialogOutcome::kStaysOpen);
  EXPECT_EQ(Snapshot(App().dataDirectory), (Tree{{"VRNT0001.DAT", TournamentFile(0xB1)}}));
  fs::remove_all(FolderA());
}

// Only a whole journal naming data files and a replaced folder is taken;
// any other is no journal.
TEST_F(InterruptedWorkTest, AJournalIsReadOnlyWhenWholeAndNamingDataFiles) {
  const std::string folder = dir_.path();
  const std::string whole =
      "VRNRESTORE\nreplaced .VERNMARK.replaced-4711.2\nreplaces VRNMISC.DAT\nadds VRNT0004.DAT\nend\n";
  struct Case {
    std::string text;
    bool taken;
  };
  const Case cases[] = {
      {whole, true},
      {whole.substr(0, whole.size() - 4), false},  // cut before its end
      {"", false},
      {"VRNRESTORE\nreplaced ../../elsewhere\nend\n", false},
      {"VRNRESTORE\nreplaced .VERNMARK.replaced-4711\nadds ../VRNT0004.DAT\nend\n", false},
      {"VRNRESTORE\nreplaced .VERNMARK.replaced-4711\nadds vrnt0004.dat\nend\n", false},
      {"VRNRESTORE\nreplaced .VERNMARK.replaced-4711\nend\nadds VRNT0004.DAT\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteAllBytes(folder + kRestoreJournalName, Bytes(c.text.begin(), c.text.end()));
    RestorePlan plan;
    EXPECT_EQ(ReadRestoreJournal(folder, plan), c.taken);
  }
  RestorePlan plan;
  WriteAllBytes(folder + kRestoreJournalName, Bytes(whole.begin(), whole.end()));
  ASSERT_TRUE(ReadRestoreJournal(folder, plan));
  EXPECT_EQ(plan.replacedFolder, ".VERNMARK.replaced-4711.2");
  ASSERT_EQ(plan.files.size(), 2u);
  EXPECT_EQ(plan.files[0].name, "VRNMISC.DAT");
  EXPECT_TRUE(plan.files[0].replaces);
  EXPECT_FALSE(plan.files[1].replaces);
  fs::remove(folder + kRestoreJournalName);
}

}  // namespace
}  // namespace vernmark::testing
