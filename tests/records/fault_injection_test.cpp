// Walks every system call of each record file operation and makes it fail
// in turn (and every write once more cut short): the operation must show the
// message for that call, report the failure, and leave the file it replaces
// exactly as it was.
#include <functional>
#include <map>
#include <set>

#include "records/misc_file.h"
#include "records/record_file.h"
#include "records/replacement_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

// Runs record file operations again and again with one system call failing at a time, and compares
// status, message and files with what is allowed. A FaultCase holds the setup, the operation and
// its messages; WalkFaults counts the calls of a clean run and has RunFaulted repeat the operation
// for each of them, with an optional check of the files at the end. The fault counter, the host's
// recorded boxes and the file handles are shared between runs, so a run depends on prepare to
// restore its starting state.
constexpr std::uint16_t kSize = 318;

using MessagesByCall = std::map<std::string, std::set<std::string>>;

// Calls whose failure the layer absorbs on purpose: a failed existence test
// falls back on exclusive creation, a directory that cannot be synced still
// holds the finished copy, and a write into a replacement file goes on without the lock.
const std::set<std::string> kAbsorbedCalls = {"PathExists", "SyncDirectory", "LockDirectory"};

// One operation to walk. The functions are called many times, so whatever they capture by
// reference must outlive the walk.
struct FaultCase {
  const char* operation;
  // Must bring back the same starting state each time: call n of a faulted run has to be the call
  // that was number n in the clean run.
  std::function<void()> prepare;
  std::function<Status()> run;
  // The texts allowed for each failing call, by the call's name. A call that fails without an
  // entry here fails the test; an entry for a call that is not made goes unnoticed.
  MessagesByCall messages;
  // Calls that this operation alone may survive, in addition to kAbsorbedCalls. They must then
  // give kOk and show no box.
  std::set<std::string> alsoAbsorbed = {};
};

class FaultInjectionTest : public CoreTest {
 protected:
  // Fills record n, counted from one, with the byte n. A count of 3 gives 318 bytes each of 1, 2
  // and 3, so the contents tell which records are left and in what order.
  void WriteRecords(const std::string& path, int count) {
    Bytes bytes;
    for (int n = 0; n < count; ++n)
      bytes.insert(bytes.end(), kSize, static_cast<std::uint8_t>(n + 1));
    WriteAllBytes(path, bytes);
  }
  // A failed ASSERT_EQ leaves this helper only; the code that called it goes on.
  void Open(const std::string& path, FileHandle& handle, int mode) {
    ASSERT_EQ(FileOpen(path, handle, mode), kOk);
  }

  // Runs the case once without a fault to count its calls, then once per
  // call with that call failing, and once more for each write cut short.
  void WalkFaults(const FaultCase& c, const std::function<void(bool failed)>& check = {}) {
    c.prepare();
    // Reset follows prepare so that the count covers the calls of the operation and not those of
    // its setup.
    sys::Faults::Reset();
    // The clean run must succeed, or the count would describe an operation that stopped early. The
    // check is not called for this run.
    ASSERT_EQ(c.run(), kOk) << c.operation << " without a fault";
    const int calls = sys::Faults::CallCount();
    ASSERT_GT(calls, 0);
    // Calls are numbered from 1. An operation of five calls, two of them writes, is run seven more
    // times: five with a failing call and two with a short write.
    for (int n = 1; n <= calls; ++n) {
      const bool wasWrite = RunFaulted(c, n, false, check);
      if (wasWrite) RunFaulted(c, n, true, check);
    }
    // Takes back the OK answer that RunFaulted set and drops the last run's box, so that the next
    // case starts its clean run with an empty record.
    host_.AnswerUnscripted(0);
    host_.clear();
  }

  // One run with call n failing; true when that call was a write.
  bool RunFaulted(const FaultCase& c, int n, bool shortWrite,
                  const std::function<void(bool failed)>& check) {
    c.prepare();
    // Cleared after prepare, so that a message shown during the setup is not counted as one of the
    // operation's.
    host_.clear();
    host_.AnswerUnscripted(kIdOk);
    if (shortWrite) {
      sys::Faults::ShortWriteAtCall(n);
    } else {
      // The fault is armed last, just before the operation, because n counts from this point.
      sys::Faults::FailAtCall(n);
    }
    const Status status = c.run();
    // The name is taken before Reset clears the fault state. Reset in turn comes before the
    // checks, so that the files they read are not hit by a fault.
    const std::string failed = sys::Faults::FailedCall();
    sys::Faults::Reset();
    SCOPED_TRACE(std::string(c.operation) + ", call " + std::to_string(n) + " (" + failed +
                 (shortWrite ? ", cut short)" : ")"));
    // An empty name means that call n was never reached: this run made fewer calls than the clean
    // one.
    EXPECT_FALSE(failed.empty());
    {
      // An absorbed failure must look like success from outside: kOk, no box, and the check told
      // that nothing failed, so the files must be as after a clean run.
      if (kAbsorbedCalls.count(failed) != 0 || c.alsoAbsorbed.count(failed) != 0) {
        EXPECT_EQ(status, kOk);
        EXPECT_TRUE(host_.boxes().empty());
        if (check) check(false);
        return false;
      }
      EXPECT_EQ(status, kFailed);
      // Exactly one box: the layers above the failing call must not report the same failure again.
      EXPECT_EQ(host_.boxes().size(), 1u);
      // EXPECT_EQ does not stop the function, so this keeps front() from being called on an empty
      // list.
      if (host_.boxes().empty()) return false;
      const RecordedBox& box = host_.boxes().front();
      EXPECT_TRUE(box.caption == "System Error" || box.caption == "System Memory Error");
      EXPECT_EQ(box.owner, nullptr);
      EXPECT_EQ(box.style, kBoxIconStop);
      EXPECT_TRUE(c.messages.count(failed)) << "no message listed for " << failed;
      // Needed because the expectation above goes on after a failure, and at() would throw for a
      // call that is not listed.
      if (c.messages.count(failed)) {
        EXPECT_TRUE(c.messages.at(failed).count(box.text)) << box.text;
      }
      if (check) check(true);
    }
    // Tells WalkFaults to repeat this call with a short write, which only a write can have.
    return failed == "WriteFile";
  }

  // The names in DATA, the hidden ones included.
  std::vector<std::string> DataNames() const { return ListNames(App().dataDirectory); }

  // Members rather than locals, so that prepare can close what the run before left open.
  FileHandle first_ = kNoFile;
  FileHandle second_ = kNoFile;
  // Room for exactly one record.
  std::array<std::uint8_t, kSize> buffer_{};
};

TEST_F(FaultInjectionTest, EveryBasicOperationReportsEachFailingCall) {
  const std::string path = Temp("F.DAT");
  // Closes the handle of the run before and starts again from records 1, 2 and 3. The close result
  // is ignored, since that run may have closed the handle already or failed to open it.
  auto reopen = [&](int mode) {
    (void)FileClose(first_);
    WriteRecords(path, 3);
    Open(path, first_, mode);
  };
  const FaultCase cases[] = {
      {"FileOpen of a missing file",
       [&] {
         (void)FileClose(first_);
         // With the file gone, FileOpen has to create it first, which brings the create and close
         // calls into the walk. Removing a file that is not there is no error.
         std::filesystem::remove(path);
       },
       [&] { return FileOpen(path, first_, kOpenReadWrite); },
       {{"CreateNewFile", {"Cannot create new file."}},
        {"CloseFile", {"Cannot close file."}},
        {"OpenFile", {"Cannot open file."}}}},
      {"FileRecs",
       [&] { reopen(kOpenRead); },
       [&] {
         RecordCount count = 0;
         return FileRecs(first_, kSize, count);
       },
       {{"SeekFile", {"Cannot access file."}}}},
      {"FileRead",
       [&] { reopen(kOpenRead); },
       [&] { return FileRead(first_, buffer_.data(), kSize, 2); },
       {{"SeekFile", {"Cannot access file."}}, {"ReadFile", {"Cannot read file."}}}},
      {"FileWrite past a gap",
       [&] { reopen(kOpenReadWrite); },
       [&] {
         // Record 6 lies beyond the three that are there, so the gap before it has to be filled as
         // well; this is where AllocateZeroed comes in. The buffer is filled anew because other
         // runs use it too.
         buffer_.fill(9);
         return FileWrite(first_, buffer_.data(), kSize, 6);
       },
       {{"SeekFile", {"Cannot access file."}},
        {"WriteFile", {"Cannot write to file."}},
        {"AllocateZeroed", {"Cannot allocate memory."}}}},
      {"FileClose",
       [&] { reopen(kOpenRead); },
       [&] { return FileClose(first_); },
       {{"CloseFile", {"Cannot close file."}}}},
      {"FileClearContents",
       [&] { WriteRecords(path, 2); },
       [&] { return FileClearContents(Temp("CLEARED.DAT")); },
       {{"CreateOrTruncateFile", {"Cannot clear file."}}, {"CloseFile", {"Cannot close file."}}}},
      {"FilesDelete",
       [&] {
         // Two matching files, so that the walk also reaches a deletion that fails after another
         // one has succeeded.
         WriteRecords(Temp("1.TMP"), 1);
         WriteRecords(Temp("2.TMP"), 1);
       },
       [&] { return FilesDelete(Temp("*.TMP")); },
       {{"ListDirectory", {"Cannot delete file."}}, {"DeleteFile", {"Cannot delete file."}}}},
      {"FilesCompare",
       [&] {
         (void)FileClose(first_);
         (void)FileClose(second_);
         // Both files get the same two records: no difference can end the comparison before
         // everything has been read.
         WriteRecords(path, 2);
         WriteRecords(Temp("G.DAT"), 2);
         Open(path, first_, kOpenRead);
         Open(Temp("G.DAT"), second_, kOpenRead);
       },
       [&] {
         std::uint16_t differs = 0;
         return FilesCompare(first_, second_, differs);
       },
       {{"SeekFile", {"Cannot access file."}}, {"ReadFile", {"Cannot read file."}}}},
      {"FileReadAll",
       [&] { reopen(kOpenRead); },
       [&] {
         std::vector<std::uint8_t> plain;
         RecordCount count = 0;
         return FileReadAll(first_, kSize, plain, count);
       },
       {{"SeekFile", {"Cannot access file."}}, {"ReadFile", {"Cannot read file."}}}},
      {"FileWriteRun past a gap",
       [&] { reopen(kOpenReadWrite); },
       [&] {
         // Two records in one run, written as 6 and 7, again past the three in the file.
         const std::vector<std::uint8_t> plain(2 * kSize, 9);
         return FileWriteRun(first_, plain.data(), kSize, 6, 2);
       },
       {{"SeekFile", {"Cannot access file."}},
        {"WriteFile", {"Cannot write to file."}},
        {"AllocateZeroed", {"Cannot allocate memory."}}}},
      // An open that fails is tried again through FileOpen.
      {"FileReadOneRecord",
       [&] {
         (void)FileClose(first_);
         // The file is left closed, since FileReadOneRecord opens it by its path. The fault hits a
         // single call, so the second try at opening succeeds and OpenFile counts as absorbed.
         WriteRecords(path, 3);
       },
       [&] { return FileReadOneRecord(path, buffer_.data(), kSize, 2); },
       {{"SeekFile", {"Cannot access file."}},
        {"ReadFile", {"Cannot read file."}},
        {"CloseFile", {"Cannot close file."}}},
       {"OpenFile"}},
  };
  for (const FaultCase& c : cases) WalkFaults(c);
  (void)FileClose(first_);
  (void)FileClose(second_);
}

TEST_F(FaultInjectionTest, ARecordDeletionCompletesOrLeavesTheFileAsItWas) {
  const std::string path = Temp("00000000.TMP");
  // Where a call has two texts, as SeekFile does, either is accepted for any failing call of that
  // name. The table serves both forms of the deletion, and a form need not make all the calls
  // listed.
  const FaultCase deletion = {"FileDeleteRecord",
                              [&] { WriteRecords(path, 3); },
                              [&] { return FileDeleteRecord(path, kSize, 2); },
                              {{"OpenFile", {"Cannot open file."}},
                               {"SeekFile", {"Cannot access file.", "Cannot move to end of file."}},
                               {"ReadFile", {"Cannot read file."}},
                               {"WriteFile", {"Cannot write to file."}},
                               {"AllocateZeroed", {"Cannot allocate memory."}},
                               {"LookUpPath", {"Cannot access file."}},
                               {"CreateNewFile", {"Cannot clear file."}},
                               {"TruncateFile", {"Cannot truncate file."}},
                               {"SetFileMode", {"Cannot write to file."}},
                               {"SyncFile", {"Cannot write to file."}},
                               {"RenameFile", {"Cannot write to file."}},
                               {"CloseFile", {"Cannot close file."}}}};
  // Builds the bytes that WriteRecords would write, but for chosen records: {1, 3} gives 636
  // bytes, record 1 followed directly by record 3.
  auto recordsOf = [](std::initializer_list<int> fills) {
    Bytes bytes;
    for (int n : fills) bytes.insert(bytes.end(), kSize, static_cast<std::uint8_t>(n));
    return bytes;
  };
  const Bytes before = recordsOf({1, 2, 3});
  const Bytes after = recordsOf({1, 3});
  // Record by record, and in the quick form that moves them all at once.
  for (const bool quick : {false, true}) {
    SCOPED_TRACE(quick ? "quick" : "record by record");
    SetQuickFormsEnabled(quick);
    WalkFaults(deletion, [&](bool failed) {
      // After an absorbed failure the check gets false, so the deletion must then be complete and
      // not merely harmless.
      EXPECT_EQ(ReadAllBytes(path), failed ? before : after);
      // Holds for both outcomes: no work file may stay behind beside the original.
      EXPECT_EQ(ListNames(App().tempDirectory), (std::vector<std::string>{"00000000.TMP"}));
    });
  }
}

TEST_F(FaultInjectionTest, AFailedFinalWriteGivesTheBufferBackPlain) {
  // One record is there and record 1 is written, so there is no gap to fill and the write is the
  // third call.
  WriteRecords(Temp("F.DAT"), 1);
  Open(Temp("F.DAT"), first_, kOpenReadWrite);
  buffer_.fill('H');
  // Copied before the write, because FileWrite works on the caller's buffer and must restore it
  // even when it fails.
  const auto plain = buffer_;
  host_.Expect("System Error", "Cannot write to file.");
  sys::Faults::FailAtCall(3);  // the count's seek, the record's seek, the write
  EXPECT_EQ(FileWrite(first_, buffer_.data(), kSize, 1), kFailed);
  // Makes sure that call 3 really was the write. If the order of calls changes, the test fails
  // here instead of quietly testing a seek.
  EXPECT_EQ(sys::Faults::FailedCall(), "WriteFile");
  EXPECT_EQ(buffer_, plain);
  (void)FileClose(first_);
}

TEST_F(FaultInjectionTest, AFailedCopyLeavesTheDestinationAsItWas) {
  const std::string source = Temp("00000000.TMP");
  const std::string destination = Data("VRNT0001.DAT");
  const Bytes saved(3 * kSize, 0x33);
  const FaultCase copy = {
      "FileCopy",
      [&] {
        // The source has five records and the old destination three of another byte, so a
        // destination that was partly overwritten differs from both in length or content.
        WriteRecords(source, 5);
        WriteAllBytes(destination, saved);
      },
      [&] { return FileCopy(destination, source); },
      {{"LookUpPath", {"Cannot read source file.", "Cannot write to destination file."}},
       {"OpenFile", {"Cannot open file."}},
       {"CreateNewFile", {"Cannot create new file.", "Cannot clear file."}},
       {"CloseFile", {"Cannot close file."}},
       {"ReadFile", {"Cannot read source file."}},
       {"WriteFile", {"Cannot write to destination file."}},
       {"SetFileMode", {"Cannot write to destination file."}},
       {"SyncFile", {"Cannot write to destination file."}},
       {"RenameFile", {"Cannot write to destination file."}}}};
  WalkFaults(copy, [&](bool failed) {
    EXPECT_EQ(ReadAllBytes(destination), failed ? saved : ReadAllBytes(source));
    // Whatever the outcome, DATA holds the destination and no half-made copy next to it.
    EXPECT_EQ(DataNames(), (std::vector<std::string>{"VRNT0001.DAT"}));
  });
}

TEST_F(FaultInjectionTest, ARestoredMiscFileIsWholeAndTheOwnersOrNotThere) {
  const std::string source = dir_.path() + "VRNMISC.DAT";  // on the drive
  const std::string misc = Data("VRNMISC.DAT");
  const Bytes backedUp(4 * 128, 0x66);
  const FaultCase restore = {
      "FileCopy of the misc file into DATA",
      [&] {
        WriteAllBytes(source, backedUp);
        // Here there is no old file to keep, so a failed copy must leave DATA empty.
        std::filesystem::remove(misc);
      },
      [&] { return FileCopy(misc, source); },
      {{"LookUpPath", {"Cannot read source file.", "Cannot write to destination file."}},
       {"OpenFile", {"Cannot open file."}},
       {"CreateNewFile", {"Cannot create new file.", "Cannot clear file."}},
       {"CloseFile", {"Cannot close file."}},
       {"ReadFile", {"Cannot read source file."}},
       {"WriteFile", {"Cannot write to destination file."}},
       {"SetFileMode", {"Cannot write to destination file."}},
       {"SyncFile", {"Cannot write to destination file."}},
       {"RenameFile", {"Cannot write to destination file."}}}};
  WalkFaults(restore, [&](bool failed) {
    if (failed) {
      EXPECT_TRUE(DataNames().empty());
      return;
    }
    EXPECT_EQ(ReadAllBytes(misc), backedUp);
    // Mode 0600: the owner may read and write, and nobody else has access.
    EXPECT_EQ(std::filesystem::status(misc).permissions(),
              static_cast<std::filesystem::perms>(0600));
    EXPECT_EQ(DataNames(), (std::vector<std::string>{"VRNMISC.DAT"}));
  });
}

TEST_F(FaultInjectionTest, AFailedCopyToANewFileLeavesNoFile) {
  const std::string source = Temp("00000000.TMP");
  const std::string destination = Data("VRNT0001.DAT");
  // Set by FileCopyToNewFile through the reference. The destination is removed before each run, so
  // it must stay false, also when the copy fails for another reason.
  bool taken = false;
  const FaultCase copy = {"FileCopyToNewFile",
                          [&] {
                            WriteRecords(source, 4);
                            std::filesystem::remove(destination);
                          },
                          [&] { return FileCopyToNewFile(destination, source, taken); },
                          {{"LookUpPath", {"Cannot read source file."}},
                           {"OpenFile", {"Cannot open file."}},
                           {"CreateNewFile", {"Cannot create new file.", "Cannot clear file."}},
                           {"CloseFile", {"Cannot close file."}},
                           {"ReadFile", {"Cannot read source file."}},
                           {"WriteFile", {"Cannot write to destination file."}},
                           {"SyncFile", {"Cannot write to destination file."}},
                           {"LinkNewName", {"Cannot write to destination file."}}},
                          // the copy has its name; the second one is a left-over
                          {"DeleteFile"}};
  WalkFaults(copy, [&](bool failed) {
    EXPECT_FALSE(taken);
    if (failed) {
      EXPECT_TRUE(DataNames().empty());
      return;
    }
    EXPECT_EQ(ReadAllBytes(destination), ReadAllBytes(source));
    // When deleting the copy's second name fails, that name stays in DATA. It is accepted if it
    // can be recognised as a replacement file's name.
    for (const std::string& name : DataNames()) {
      if (name != "VRNT0001.DAT") {
        EXPECT_TRUE(IsReplacementFileName(name)) << name;
      }
    }
    // Clears such left-overs here, because prepare removes the destination only and a later
    // failing run expects DATA to be empty. DataNames returns a list of its own, so deleting does
    // not disturb the loop.
    for (const std::string& name : DataNames()) std::filesystem::remove(Data(name));
  });
}

TEST_F(FaultInjectionTest, MiscRecordAccessReportsFailure) {
  MiscRecord record;
  const FaultCase cases[] = {
      {"ReadMiscRecord",
       [] {},
       [&] { return ReadMiscRecord(record, kPreviousTournamentRecord); },
       {{"CreateNewFile", {"Cannot create new file."}},
        {"OpenFile", {"Cannot open file."}},
        {"SeekFile", {"Cannot access file."}},
        {"ReadFile", {"Cannot read file."}},
        {"CloseFile", {"Cannot close file.", "Cannot close file."}}}},
  };
  // Written once and not in prepare, since reading leaves the file unchanged from run to run.
  WriteAllBytes(Data("VRNMISC.DAT"), Bytes(4 * 128, 0x5A));
  for (const FaultCase& c : cases) WalkFaults(c);
}

TEST_F(FaultInjectionTest, AFailedMiscWriteLeavesTheMiscFileAsItWas) {
  MiscRecord record;
  const std::string misc = Data("VRNMISC.DAT");
  const Bytes before(2 * 128, 0x77);
  const MessagesByCall messages = {{"LookUpPath", {"Cannot open file."}},
                                   {"CreateNewFile", {"Cannot create new file."}},
                                   {"OpenFile", {"Cannot open file."}},
                                   {"ReadFile", {"Cannot read file."}},
                                   {"SeekFile", {"Cannot access file."}},
                                   {"WriteFile", {"Cannot write to file."}},
                                   {"AllocateZeroed", {"Cannot allocate memory."}},
                                   {"SetFileMode", {"Cannot write to file."}},
                                   {"SyncFile", {"Cannot write to file."}},
                                   {"CloseFile", {"Cannot close file."}},
                                   {"RenameFile", {"Cannot write to file."}}};
  // Without a misc file a failed write must not leave a new one; with one, its 256 bytes must stay
  // as they were.
  for (const bool fileThere : {true, false}) {
    SCOPED_TRACE(fileThere ? "over a misc file" : "with no misc file");
    const FaultCase write = {"WriteMiscRecord",
                             [&] {
                               // Removed first in both rounds, as a successful run leaves a misc
                               // file behind.
                               std::filesystem::remove(misc);
                               if (fileThere) WriteAllBytes(misc, before);
                             },
                             [&] {
                               // Built again for each run, so that nothing a failed write did to
                               // the record carries over.
                               record = PreviousTournamentRecord("VRNT0007.DAT");
                               return WriteMiscRecord(record, kPreviousTournamentRecord);
                             },
                             messages};
    WalkFaults(write, [&](bool failed) {
      if (failed) {
        EXPECT_EQ(PathIsThere(misc), fileThere);
        if (fileThere) {
          EXPECT_EQ(ReadAllBytes(misc), before);
        }
      } else {
        // Three records of 128 bytes, 384 in all, in both rounds: the write adds one record to the
        // two that are there, or creates the file with the records before it included.
        EXPECT_EQ(ReadAllBytes(misc).size(), 3u * 128);
      }
      // Rules out replacement files only; other names in DATA are allowed here.
      for (const std::string& name : DataNames()) EXPECT_FALSE(IsReplacementFileName(name)) << name;
    });
  }
}

}  // namespace
}  // namespace vernmark::testing
