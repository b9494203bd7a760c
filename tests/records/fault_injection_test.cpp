// Walks every system call of each record file operation and makes it fail
// in turn: the operation must show the message for that call, report the
// failure, and (for a copy) leave the destination exactly as it was.
#include <functional>
#include <map>
#include <set>

#include "records/misc_file.h"
#include "records/record_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

constexpr std::uint16_t kSize = 318;

using MessagesByCall = std::map<std::string, std::set<std::string>>;

// Calls whose failure the layer absorbs on purpose: a failed existence test
// falls back on exclusive creation, and a directory that cannot be synced
// still holds the finished copy.
const std::set<std::string> kAbsorbedCalls = {"PathExists", "SyncDirectory"};

struct FaultCase {
  const char* operation;
  std::function<void()> prepare;
  std::function<Status()> run;
  MessagesByCall messages;
};

class FaultInjectionTest : public CoreTest {
 protected:
  void WriteRecords(const std::string& path, int count) {
    Bytes bytes;
    for (int n = 0; n < count; ++n)
      bytes.insert(bytes.end(), kSize, static_cast<std::uint8_t>(n + 1));
    WriteAllBytes(path, bytes);
  }
  void Open(const std::string& path, FileHandle& handle, int mode) {
    ASSERT_EQ(FileOpen(path, handle, mode), kOk);
  }

  // Runs the case once without a fault to count its calls, then once per
  // call with that call failing.
  void WalkFaults(const FaultCase& c, const std::function<void(bool failed)>& check = {}) {
    c.prepare();
    sys::Faults::Reset();
    ASSERT_EQ(c.run(), kOk) << c.operation << " without a fault";
    const int calls = sys::Faults::CallCount();
    ASSERT_GT(calls, 0);
    for (int n = 1; n <= calls; ++n) {
      c.prepare();
      host_.clear();
      host_.AnswerUnscripted(kIdOk);
      sys::Faults::FailAtCall(n);
      const Status status = c.run();
      const std::string failed = sys::Faults::FailedCall();
      sys::Faults::Reset();
      SCOPED_TRACE(std::string(c.operation) + ", call " + std::to_string(n) + " (" + failed + ")");
      ASSERT_FALSE(failed.empty());
      if (kAbsorbedCalls.count(failed) != 0) {
        EXPECT_EQ(status, kOk);
        EXPECT_TRUE(host_.boxes().empty());
        if (check) check(false);
        continue;
      }
      EXPECT_EQ(status, kFailed);
      ASSERT_EQ(host_.boxes().size(), 1u);
      const RecordedBox& box = host_.boxes().front();
      EXPECT_TRUE(box.caption == "System Error" || box.caption == "System Memory Error");
      EXPECT_EQ(box.owner, nullptr);
      EXPECT_EQ(box.style, kBoxIconStop);
      ASSERT_TRUE(c.messages.count(failed)) << "no message listed for " << failed;
      EXPECT_TRUE(c.messages.at(failed).count(box.text)) << box.text;
      if (check) check(true);
    }
    host_.AnswerUnscripted(0);
    host_.clear();
  }

  FileHandle first_ = kNoFile;
  FileHandle second_ = kNoFile;
  std::array<std::uint8_t, kSize> buffer_{};
};

TEST_F(FaultInjectionTest, EveryBasicOperationReportsEachFailingCall) {
  const std::string path = Temp("F.DAT");
  auto reopen = [&](int mode) {
    FileClose(first_);
    WriteRecords(path, 3);
    Open(path, first_, mode);
  };
  const FaultCase cases[] = {
      {"FileOpen of a missing file",
       [&] {
         FileClose(first_);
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
         WriteRecords(Temp("1.TMP"), 1);
         WriteRecords(Temp("2.TMP"), 1);
       },
       [&] { return FilesDelete(Temp("*.TMP")); },
       {{"ListDirectory", {"Cannot delete file."}}, {"DeleteFile", {"Cannot delete file."}}}},
      {"FilesCompare",
       [&] {
         FileClose(first_);
         FileClose(second_);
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
      {"FileDeleteRecord",
       [&] {
         FileClose(first_);
         WriteRecords(path, 3);
       },
       [&] { return FileDeleteRecord(path, kSize, 2); },
       {{"OpenFile", {"Cannot open file."}},
        {"SeekFile", {"Cannot access file.", "Cannot move to end of file."}},
        {"ReadFile", {"Cannot read file."}},
        {"WriteFile", {"Cannot write to file."}},
        {"AllocateZeroed", {"Cannot allocate memory."}},
        {"TruncateFile", {"Cannot truncate file."}},
        {"CloseFile", {"Cannot close file."}}}},
  };
  for (const FaultCase& c : cases) WalkFaults(c);
  FileClose(first_);
  FileClose(second_);
}

TEST_F(FaultInjectionTest, AFailedFinalWriteGivesTheBufferBackPlain) {
  WriteRecords(Temp("F.DAT"), 1);
  Open(Temp("F.DAT"), first_, kOpenReadWrite);
  buffer_.fill('H');
  const auto plain = buffer_;
  host_.Expect("System Error", "Cannot write to file.");
  sys::Faults::FailAtCall(3);  // the count's seek, the record's seek, the write
  EXPECT_EQ(FileWrite(first_, buffer_.data(), kSize, 1), kFailed);
  EXPECT_EQ(sys::Faults::FailedCall(), "WriteFile");
  EXPECT_EQ(buffer_, plain);
  FileClose(first_);
}

TEST_F(FaultInjectionTest, AFailedCopyLeavesTheDestinationAsItWas) {
  const std::string source = Temp("00000000.TMP");
  const std::string destination = Data("VRNT0001.DAT");
  const Bytes saved(3 * kSize, 0x33);
  const FaultCase copy = {"FileCopy",
                          [&] {
                            WriteRecords(source, 5);
                            WriteAllBytes(destination, saved);
                          },
                          [&] { return FileCopy(destination, source); },
                          {{"ListDirectory", {"Cannot read source file."}},
                           {"OpenFile", {"Cannot open file."}},
                           {"CreateNewFile", {"Cannot create new file."}},
                           {"CreateOrTruncateFile", {"Cannot clear file."}},
                           {"CloseFile", {"Cannot close file."}},
                           {"ReadFile", {"Cannot read source file."}},
                           {"WriteFile", {"Cannot write to destination file."}},
                           {"SyncFile", {"Cannot write to destination file."}},
                           {"RenameFile", {"Cannot write to destination file."}}}};
  WalkFaults(copy, [&](bool failed) {
    EXPECT_EQ(ReadAllBytes(destination), failed ? saved : ReadAllBytes(source));
    EXPECT_EQ(ListNames(App().dataDirectory), (std::vector<std::string>{"VRNT0001.DAT"}));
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
      {"WriteMiscRecord",
       [] {},
       [&] {
         record = PreviousTournamentRecord("VRNT0007.DAT");
         return WriteMiscRecord(record, kPreviousTournamentRecord);
       },
       {{"OpenFile", {"Cannot open file."}},
        {"SeekFile", {"Cannot access file."}},
        {"WriteFile", {"Cannot write to file."}},
        {"AllocateZeroed", {"Cannot allocate memory."}},
        {"CloseFile", {"Cannot close file."}}}},
  };
  WriteAllBytes(Data("VRNMISC.DAT"), Bytes(4 * 128, 0x5A));
  for (const FaultCase& c : cases) WalkFaults(c);
}

}  // namespace
}  // namespace vernmark::testing
