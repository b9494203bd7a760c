// The two forms of the record store hold and write the same records: a
// write inside the file, one past its end that leaves a gap, reads past the
// end; and a snapshot whose write-back fails at any call (or is cut short)
// leaves the file as it was before the write-back.
#include <memory>

#include "records/record_store.h"
#include "records/system_calls.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

constexpr std::uint16_t kSize = 8;

Bytes Record(std::uint8_t fill) {
  return Bytes(kSize, fill);
}

class RecordStoreTest : public CoreTest {
 protected:
  // A file of four records filled with 1, 2, 3 and 4.
  void WriteFourRecords() {
    ASSERT_EQ(FileOpen(path_, file_, kOpenReadWrite), kOk);
    for (std::uint8_t n = 1; n <= 4; ++n) {
      Bytes record = Record(n);
      ASSERT_EQ(FileWrite(file_, record.data(), kSize, n), kOk);
    }
  }
  void TearDown() override {
    (void)FileClose(file_);
    CoreTest::TearDown();
  }

  // Record 2 and record 4 changed (two runs), record 7 written past the end.
  static Status ChangeRecords(RecordStore& store) {
    const Bytes two = Record(0x22);
    const Bytes four = Record(0x44);
    const Bytes seven = Record(0x77);
    if (store.Write(2, two.data()) != kOk) return kFailed;
    if (store.Write(4, four.data()) != kOk) return kFailed;
    return store.Write(7, seven.data());
  }

  void SetUp() override {
    CoreTest::SetUp();
    path_ = Temp("RECORDS.DAT");  // the test's own directory is made by SetUp
  }

  std::string path_;
  FileHandle file_ = kNoFile;
};

TEST_F(RecordStoreTest, BothFormsReadAndWriteTheSameRecords) {
  Bytes results[2];
  for (const StoreForm form : {StoreForm::kRecordByRecord, StoreForm::kSnapshot}) {
    SCOPED_TRACE(form == StoreForm::kSnapshot ? "snapshot" : "record by record");
    WriteFourRecords();
    std::unique_ptr<RecordStore> store;
    ASSERT_EQ(OpenRecordStore(file_, kSize, form, store), kOk);
    EXPECT_EQ(store->InMemory(), form == StoreForm::kSnapshot);
    ASSERT_EQ(ChangeRecords(*store), kOk);
    RecordCount count = 0;
    ASSERT_EQ(store->Count(count), kOk);
    EXPECT_EQ(count, 7);
    Bytes read(kSize, 0xEE);
    ASSERT_EQ(store->Read(5, read.data()), kOk);
    EXPECT_EQ(read, Record(0));  // the gap holds blank records
    ASSERT_EQ(store->Read(9, read.data()), kOk);
    EXPECT_EQ(read, Record(0));  // past the end
    ASSERT_EQ(store->Read(4, read.data()), kOk);
    EXPECT_EQ(read, Record(0x44));
    ASSERT_EQ(store->Commit(), kOk);
    ASSERT_EQ(FileClose(file_), kOk);
    results[form == StoreForm::kSnapshot] = ReadAllBytes(path_);
    std::filesystem::remove(path_);
  }
  EXPECT_EQ(results[1], results[0]);
  EXPECT_EQ(results[0].size(), 7u * kSize);
}

TEST_F(RecordStoreTest, AFailedWriteBackLeavesTheFileAsItWas) {
  WriteFourRecords();
  ASSERT_EQ(FileClose(file_), kOk);
  const Bytes before = ReadAllBytes(path_);
  host_.AnswerUnscripted(kIdOk);
  // Count the calls of a write-back that succeeds, then fail each in turn.
  int calls = 0;
  for (int failing = 0; failing == 0 || failing <= calls; ++failing) {
    for (const bool cutShort : {false, true}) {
      if (failing == 0 && cutShort) continue;
      SCOPED_TRACE("call " + std::to_string(failing) + (cutShort ? " cut short" : ""));
      WriteAllBytes(path_, before);
      ASSERT_EQ(FileOpen(path_, file_, kOpenReadWrite), kOk);
      std::unique_ptr<RecordStore> store;
      ASSERT_EQ(OpenRecordStore(file_, kSize, StoreForm::kSnapshot, store), kOk);
      ASSERT_EQ(ChangeRecords(*store), kOk);
      sys::Faults::Reset();
      if (failing > 0) {
        if (cutShort) {
          sys::Faults::ShortWriteAtCall(failing);
        } else {
          sys::Faults::FailAtCall(failing);
        }
      }
      const Status committed = store->Commit();
      EXPECT_EQ(host_.boxes().empty(), committed == kOk);
      host_.clear();
      if (failing == 0) calls = sys::Faults::CallCount();
      sys::Faults::Reset();
      ASSERT_EQ(FileClose(file_), kOk);
      const Bytes after = ReadAllBytes(path_);
      if (committed == kOk) {
        EXPECT_EQ(after.size(), 7u * kSize);
        continue;
      }
      // Records 1 to 4 as before; the new records past the end may be there
      // in part, as after a FileWrite that failed.
      ASSERT_GE(after.size(), before.size());
      EXPECT_EQ(Bytes(after.begin(), after.begin() + static_cast<long>(before.size())), before);
    }
  }
  EXPECT_GT(calls, 2);
  host_.AnswerUnscripted(0);
}

}  // namespace
}  // namespace vernmark::testing
