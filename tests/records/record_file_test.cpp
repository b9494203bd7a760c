/*
 * Exercises the record file layer on real files in the fixture's data and temp directories.
 * Records are numbered from 1 and scrambled on their way to disk, so many cases build a file of
 * letter records with MakeLetterFile, run one operation on it and turn the outcome back into a
 * short string with RecordLetters. Where length or leftover bytes matter, the stored bytes are
 * compared directly. A handle has to be opened before records go through it, and closing it sets
 * the variable back to kNoFile.
 */
#include "records/record_file.h"

#include <array>

#include "records/data_paths.h"
#include "records/scrambling.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

constexpr std::uint16_t kSize = 318;

// Its two helpers turn letters into scrambled records and back, so that a case can state a whole
// file as a string such as "ABC..F".
class RecordFileTest : public CoreTest {
 protected:
  // A file of records whose plain bytes are all 'A', 'B', ... in turn.
  std::string MakeLetterFile(const std::string& name, int records) {
    const std::string path = Temp(name);
    FileHandle handle = kNoFile;
    // Opening does not empty a file that is already there, so a longer old file of this name would
    // keep its later records. The deletion cases can reuse one name because each pass rewrites all
    // three records.
    EXPECT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
    for (int n = 1; n <= records; ++n) {
      // Filled afresh for each record, because FileWrite leaves its buffer in scrambled form.
      std::array<std::uint8_t, kSize> record;
      record.fill(static_cast<std::uint8_t>('A' + n - 1));
      EXPECT_EQ(FileWrite(handle, record.data(), kSize, n), kOk);
    }
    EXPECT_EQ(FileClose(handle), kOk);
    return path;
  }

  // The first plain byte of each record, as letters ("AC" for A and C).
  std::string RecordLetters(const std::string& path) {
    const Bytes bytes = ReadAllBytes(path);
    EXPECT_EQ(bytes.size() % kSize, 0u);
    std::string letters;
    for (std::size_t at = 0; at < bytes.size(); at += kSize) {
      std::uint8_t first = bytes[at];
      // The first byte can be unscrambled without the rest of its record.
      UnscrambleRecord(&first, 1);
      // A blank record begins with a plain zero, which is shown as a dot.
      letters += first == 0 ? '.' : static_cast<char>(first);
    }
    return letters;
  }
};

TEST_F(RecordFileTest, OpenInReadModeCreatesAMissingFileEmpty) {
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(Temp("NEW.DAT"), handle, kOpenRead), kOk);
  EXPECT_NE(handle, kNoFile);
  EXPECT_EQ(FileClose(handle), kOk);
  EXPECT_EQ(handle, kNoFile);
  EXPECT_TRUE(ReadAllBytes(Temp("NEW.DAT")).empty());
}

TEST_F(RecordFileTest, CountsOnlyWholeRecords) {
  // 700 bytes are two records of 318 and 64 bytes over, which do not count.
  WriteAllBytes(Temp("F.DAT"), Bytes(700, 1));
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(Temp("F.DAT"), handle, kOpenRead), kOk);
  RecordCount count = 0;
  EXPECT_EQ(FileRecs(handle, kSize, count), kOk);
  EXPECT_EQ(count, 2);
  (void)FileClose(handle);
}

TEST_F(RecordFileTest, ReadingPastTheEndGivesZerosAndLeavesTheFile) {
  const std::string path = MakeLetterFile("F.DAT", 3);
  const Bytes before = ReadAllBytes(path);
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(path, handle, kOpenRead), kOk);
  std::array<std::uint8_t, kSize> buffer;
  buffer.fill(0xEE);
  EXPECT_EQ(FileRead(handle, buffer.data(), kSize, 5), kOk);
  EXPECT_EQ(buffer, (std::array<std::uint8_t, kSize>{}));
  // The same handle still finds record 2 by its number after the read past the end.
  EXPECT_EQ(FileRead(handle, buffer.data(), kSize, 2), kOk);
  EXPECT_EQ(buffer[0], 'B');
  (void)FileClose(handle);
  // The length is the same too: a read past the end adds no blank records, unlike a write.
  EXPECT_EQ(ReadAllBytes(path), before);
}

TEST_F(RecordFileTest, WritingPastTheEndFillsTheGapWithBlankRecords) {
  const std::string path = MakeLetterFile("F.DAT", 3);
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
  std::array<std::uint8_t, kSize> record;
  record.fill('F');
  const auto plain = record;
  // Record 6 in a file of three leaves records 4 and 5 to be filled, which makes 6 * 318 = 1908
  // bytes.
  ASSERT_EQ(FileWrite(handle, record.data(), kSize, 6), kOk);
  // The caller's buffer is left in stored form and unscrambles back.
  EXPECT_NE(record, plain);
  UnscrambleRecord(record.data(), kSize);
  EXPECT_EQ(record, plain);
  (void)FileClose(handle);
  EXPECT_EQ(RecordLetters(path), "ABC..F");
  EXPECT_EQ(ReadAllBytes(path).size(), 6u * kSize);
}

TEST_F(RecordFileTest, StoredBytesAreScrambledWithTheFixedOffset) {
  const std::string path = MakeLetterFile("F.DAT", 1);
  const Bytes stored = ReadAllBytes(path);
  ASSERT_EQ(stored.size(), kSize);
  // The sum is cut to eight bits, as a stored byte is.
  EXPECT_EQ(stored[0], static_cast<std::uint8_t>('A' + kScrambleOffset));
}

TEST_F(RecordFileTest, ClosingAClosedVariableSucceeds) {
  FileHandle handle = kNoFile;
  EXPECT_EQ(FileClose(handle), kOk);
  EXPECT_EQ(handle, kNoFile);
}

TEST_F(RecordFileTest, DeleteRecordMovesTheLaterRecordsDown) {
  struct Case {
    RecordNumber removed;
    std::string left;
  };
  // Numbers 4 and 0 name none of the three records: nothing is removed, and the result is still
  // kOk.
  const Case cases[] = {{1, "BC"}, {2, "AC"}, {3, "AB"}, {4, "ABC"}, {0, "ABC"}};
  for (const Case& c : cases) {
    const std::string path = MakeLetterFile("D.DAT", 3);
    EXPECT_EQ(FileDeleteRecord(path, kSize, c.removed), kOk);
    EXPECT_EQ(RecordLetters(path), c.left) << "removing record " << c.removed;
  }
}

TEST_F(RecordFileTest, DeleteRecordCutsAnIncompleteLastRecord) {
  const std::string path = MakeLetterFile("D.DAT", 2);
  Bytes bytes = ReadAllBytes(path);
  bytes.resize(bytes.size() + 10, 7);
  WriteAllBytes(path, bytes);
  // There is no record 9 to remove, so only the 10 loose bytes go: 646 bytes become 636.
  EXPECT_EQ(FileDeleteRecord(path, kSize, 9), kOk);
  EXPECT_EQ(ReadAllBytes(path).size(), 2u * kSize);
}

TEST_F(RecordFileTest, CompareLooksAtLengthAndEveryByte) {
  struct Case {
    Bytes first, second;
    std::uint16_t differs;
  };
  Bytes lastByteDiffers(kSize * 2, 9);
  // Only the last of the 636 bytes differs, so a comparison that stopped early would miss it.
  lastByteDiffers.back() = 8;
  const Case cases[] = {
      {{}, {}, 0},
      {Bytes(kSize * 2, 9), Bytes(kSize * 2, 9), 0},
      {Bytes(kSize * 2, 9), lastByteDiffers, 1},
      {Bytes(10, 9), Bytes(11, 9), 1},
  };
  for (const Case& c : cases) {
    WriteAllBytes(Temp("1.DAT"), c.first);
    WriteAllBytes(Temp("2.DAT"), c.second);
    FileHandle first = kNoFile, second = kNoFile;
    ASSERT_EQ(FileOpen(Temp("1.DAT"), first, kOpenRead), kOk);
    ASSERT_EQ(FileOpen(Temp("2.DAT"), second, kOpenRead), kOk);
    // Neither 0 nor 1, so a result that was never set fails for equal files as well as for
    // different ones.
    std::uint16_t differs = 7;
    EXPECT_EQ(FilesCompare(first, second, differs), kOk);
    EXPECT_EQ(differs, c.differs) << c.first.size() << " against " << c.second.size();
    (void)FileClose(first);
    (void)FileClose(second);
  }
}

TEST_F(RecordFileTest, CopyReplacesTheDestinationAndLeavesNoWorkFile) {
  const std::string source = MakeLetterFile("S.DAT", 5);
  // Longer than the 5 * 318 = 1590 bytes of the source, so a copy that only overwrote the start
  // would leave old bytes behind.
  WriteAllBytes(Data("D.DAT"), Bytes(3000, 1));
  EXPECT_EQ(FileCopy(Data("D.DAT"), source), kOk);
  EXPECT_EQ(ReadAllBytes(Data("D.DAT")), ReadAllBytes(source));
  EXPECT_EQ(ListNames(App().dataDirectory), (std::vector<std::string>{"D.DAT"}));
}

TEST_F(RecordFileTest, CopyOfAMissingSourceLeavesTheDestination) {
  WriteAllBytes(Data("D.DAT"), Bytes{1, 2, 3});
  // The result is kOk although nothing was copied, so a caller cannot tell this case by the
  // status.
  EXPECT_EQ(FileCopy(Data("D.DAT"), Temp("MISSING.DAT")), kOk);
  EXPECT_EQ(ReadAllBytes(Data("D.DAT")), (Bytes{1, 2, 3}));
}

TEST_F(RecordFileTest, DeleteByPatternRemovesOnlyOrdinaryMatchingFiles) {
  // The lower-case name matches *.TMP as well; the name with a leading dot does not.
  for (const char* name : {"00000000.TMP", "00000001.tmp", "KEEP.DAT", ".hidden.TMP"}) {
    WriteAllBytes(Temp(name), Bytes{1});
  }
  std::filesystem::create_directory(Temp("DIR.TMP"));
  EXPECT_EQ(FilesDelete(Temp("*.TMP")), kOk);
  EXPECT_EQ(ListNames(App().tempDirectory),
            (std::vector<std::string>{".hidden.TMP", "DIR.TMP", "KEEP.DAT"}));
  // A pattern that matches nothing is a success and shows no box.
  EXPECT_EQ(FilesDelete(Temp("*.XYZ")), kOk);
  EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(RecordFileTest, TempNameIsTheLowestFreeNumber) {
  std::string name;
  ASSERT_EQ(ReserveTempFileName(name), kOk);
  EXPECT_EQ(name, Temp("00000000.TMP"));
  // Reserving a name creates its file, which keeps the next call from giving it again. With 0 and
  // 2 taken the next number is 1; then 0, 1 and 2 are taken and 3 follows.
  WriteAllBytes(Temp("00000002.TMP"), {});
  ASSERT_EQ(ReserveTempFileName(name), kOk);
  EXPECT_EQ(name, Temp("00000001.TMP"));
  EXPECT_TRUE(ReadAllBytes(name).empty());
  ASSERT_EQ(ReserveTempFileName(name), kOk);
  EXPECT_EQ(name, Temp("00000003.TMP"));
}

TEST_F(RecordFileTest, DataPathIsTheDataDirectoryAndTheName) {
  EXPECT_EQ(MakeDataPath("%s%4.4d.DAT", "VRNT", 42), Data("VRNT0042.DAT"));
  // The name is cut from 300 to 259 characters; the directory does not count towards that limit.
  EXPECT_EQ(MakeDataPath("%s", std::string(300, 'x').c_str()).size(),
            App().dataDirectory.size() + 259);
}

TEST_F(RecordFileTest, ExistsSeesFilesAndDirectoriesButNotHiddenOnes) {
  WriteAllBytes(Data("VRNT0003.DAT"), {});
  WriteAllBytes(Data(".VRNT0004.DAT"), {});
  // Letter case is ignored, and the four question marks stand for the digits 0003.
  EXPECT_EQ(FileExists(Data("vrnt????.dat")), 1);
  EXPECT_EQ(FileExists(App().moduleDirectory + "DATA"), 1);
  // A name with a leading dot is not found even when it is given in full.
  EXPECT_EQ(FileExists(Data(".VRNT0004.DAT")), 0);
  EXPECT_EQ(FileExists(Data("VRNT0004.DAT")), 0);
  EXPECT_EQ(FileExists(App().moduleDirectory + "NOWHERE/X.DAT"), 0);
}

// The quick forms are taken only with both diagnostic modes off, and give
// what the record-by-record operations give.
TEST_F(RecordFileTest, QuickFormsOnlyWithoutDebugAndTrace) {
  EXPECT_TRUE(QuickFormsAllowed());
  App().traceMode = true;
  EXPECT_FALSE(QuickFormsAllowed());
  App().traceMode = false;
  App().debugMode = true;
  EXPECT_FALSE(QuickFormsAllowed());
  // With both modes off again, the last refusal can only come from SetQuickFormsEnabled.
  App().debugMode = false;
  SetQuickFormsEnabled(false);
  EXPECT_FALSE(QuickFormsAllowed());
}

TEST_F(RecordFileTest, QuickReadsAndWritesGiveTheRecordByRecordResult) {
  // A whole file read at once: the whole records only, in plain form.
  const std::string path = MakeLetterFile("F.DAT", 3);
  Bytes bytes = ReadAllBytes(path);
  bytes.resize(bytes.size() + 100, 7);  // the start of an incomplete record
  WriteAllBytes(path, bytes);
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  // The 100 loose bytes are left out, so 3 * 318 = 954 plain bytes come back.
  ASSERT_EQ(FileReadAll(handle, kSize, plain, count), kOk);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(plain.size(), 3u * kSize);
  EXPECT_EQ(plain[0], 'A');
  EXPECT_EQ(plain[3 * kSize - 1], 'C');

  // A run written past the end: the gap filled with blank records first,
  // as FileWrite of each record in turn does.
  const std::vector<std::uint8_t> run(2 * kSize, 'X');
  // Writes records 6 and 7 and fills 4 and 5. The 100 loose bytes lie where record 4 belongs, so
  // its dot below shows that its first byte was blanked and not kept.
  ASSERT_EQ(FileWriteRun(handle, run.data(), kSize, 6, 2), kOk);
  ASSERT_EQ(FileClose(handle), kOk);
  EXPECT_EQ(RecordLetters(path), "ABC..XX");

  // One record of a closed file; past the end zeros; a missing file is
  // created empty, as FileOpen creates it.
  std::array<std::uint8_t, kSize> record{};
  ASSERT_EQ(FileReadOneRecord(path, record.data(), kSize, 2), kOk);
  // The last byte is checked to show that the record is unscrambled to its end.
  EXPECT_EQ(record[kSize - 1], 'B');
  ASSERT_EQ(FileReadOneRecord(path, record.data(), kSize, 9), kOk);
  EXPECT_EQ(record, (std::array<std::uint8_t, kSize>{}));
  // The read before left zeros here, which would hide a call that wrote nothing.
  record.fill(1);
  ASSERT_EQ(FileReadOneRecord(Temp("NEW.DAT"), record.data(), kSize, 1), kOk);
  EXPECT_EQ(record, (std::array<std::uint8_t, kSize>{}));
  EXPECT_TRUE(PathIsThere(Temp("NEW.DAT")));
  EXPECT_TRUE(host_.boxes().empty());
}

}  // namespace
}  // namespace vernmark::testing
