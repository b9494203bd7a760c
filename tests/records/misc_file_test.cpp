/*
 * Checks VRNMISC.DAT, a run of 128-byte records numbered from 1, from two sides: the bytes that
 * the record builders lay out, and the values that the readers take out again. The file cases pass
 * a MiscRecord through WriteMiscRecord and get it back through ReadMiscRecord, with PlainRecord as
 * the shared way from a stored record to plain bytes. The cases on reader defaults and on the
 * password field work on a record in memory and touch no file.
 */
#include "records/misc_file.h"

#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

class MiscFileTest : public CoreTest {
 protected:
  std::string MiscPath() const { return Data("VRNMISC.DAT"); }
  // The plain bytes of one stored record of the misc file.
  Bytes PlainRecord(int n) {
    // A failed read is reported but the record is still returned, since gtest's ASSERT macros
    // cannot be used in a method that returns a value.
    MiscRecord record;
    EXPECT_EQ(ReadMiscRecord(record, n), kOk);
    return Bytes(record.bytes.begin(), record.bytes.end());
  }
};

TEST_F(MiscFileTest, AMissingFileReadsAsZerosAndIsLeftEmpty) {
  MiscRecord record;
  // Non-zero beforehand, so that the zeros compared below can only come from the read.
  record.bytes.fill(0xAA);
  EXPECT_EQ(ReadMiscRecord(record, kPreviousTournamentRecord), kOk);
  EXPECT_EQ(record.bytes, MiscRecord{}.bytes);
  EXPECT_TRUE(PathIsThere(MiscPath()));
  EXPECT_TRUE(ReadAllBytes(MiscPath()).empty());
}

TEST_F(MiscFileTest, WritingALaterRecordFillsTheOnesBefore) {
  struct Case {
    MiscRecordNumber written;
    std::size_t length;
  };
  for (const Case c : {Case{kPreviousTournamentRecord, 384}, Case{kPlayerListOptionsRecord, 512}}) {
    // The second case needs a missing file too: record 3 left by the first would break its check
    // that records 1 to 3 are blank.
    std::filesystem::remove(MiscPath());
    MiscRecord record = PlayerListOptionsRecord({2, true, false});
    ASSERT_EQ(WriteMiscRecord(record, c.written), kOk);
    EXPECT_EQ(ReadAllBytes(MiscPath()).size(), c.length);
    for (int n = 1; n < c.written; ++n) EXPECT_EQ(PlainRecord(n), Bytes(128, 0)) << n;
  }
}

TEST_F(MiscFileTest, RecordLayoutsHoldTheirFieldsAtTheirOffsets) {
  MiscRecord scores = ScoreReportOptionsRecord({5, 1});
  ASSERT_EQ(WriteMiscRecord(scores, kScoreReportOptionsRecord), kOk);
  MiscRecord previous = PreviousTournamentRecord("VRNT0007.DAT");
  ASSERT_EQ(WriteMiscRecord(previous, kPreviousTournamentRecord), kOk);
  MiscRecord list = PlayerListOptionsRecord({3, true, true});
  ASSERT_EQ(WriteMiscRecord(list, kPlayerListOptionsRecord), kOk);

  // Read back only after all three writes, so that a write that disturbed another record would
  // show.
  const Bytes two = PlainRecord(2);
  EXPECT_EQ(std::string(two.begin(), two.begin() + 7), "VRNMISC");
  EXPECT_EQ(Bytes(two.begin() + 7, two.begin() + 12), Bytes(5, 0));
  EXPECT_EQ(two[12], 5);
  EXPECT_EQ(two[70], 2);  // a gross score primary sort stores its secondary

  const Bytes three = PlainRecord(3);
  EXPECT_EQ(Bytes(three.begin(), three.begin() + 18), Bytes(18, 0));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&three[18])), "VRNT0007.DAT");

  const Bytes four = PlainRecord(4);
  EXPECT_EQ(four[12], 3);
  EXPECT_EQ(four[14], 1);
  EXPECT_EQ(four[72], 1);
  for (std::size_t at = 76; at < 128; ++at) EXPECT_EQ(four[at], 0) << at;
}

TEST_F(MiscFileTest, ReadersApplyTheDefaultsToZerosAndValuesOutOfRange) {
  struct ScoreCase {
    std::uint16_t primary, secondary, expectedPrimary, expectedSecondary;
  };
  // The pair is kept or replaced as a whole: 2/4 becomes 6/3 although a primary of 2 is kept in
  // 2/1.
  for (const ScoreCase c : {ScoreCase{0, 0, 6, 3}, ScoreCase{7, 1, 6, 3}, ScoreCase{2, 4, 6, 3},
                            ScoreCase{2, 1, 2, 1}, ScoreCase{1, 3, 1, 3}}) {
    MiscRecord record;
    record.setSortWord(c.primary);
    record.setSecondarySort(c.secondary);
    const ScoreReportOptions options = ScoreReportOptionsFrom(record);
    EXPECT_EQ(options.primarySort, c.expectedPrimary) << c.primary << "/" << c.secondary;
    EXPECT_EQ(options.secondarySort, c.expectedSecondary) << c.primary << "/" << c.secondary;
  }
  for (const auto& [stored, expected] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}}) {
    MiscRecord record;
    record.setSortWord(static_cast<std::uint16_t>(stored));
    EXPECT_EQ(PlayerListOptionsFrom(record).sortOrder, expected) << stored;
  }
}

TEST_F(MiscFileTest, AnUnopenableFileIsAFailure) {
  std::filesystem::remove_all(App().dataDirectory);
  host_.Expect("System Error", "Cannot create new file.");
  MiscRecord record;
  EXPECT_EQ(ReadMiscRecord(record, kPasswordRecord), kFailed);
}

TEST_F(MiscFileTest, PasswordFieldHoldsAtMostFortyNineCharacters) {
  const MiscRecord record = PasswordRecord(std::string(60, 'P'));
  EXPECT_EQ(record.text(), std::string(49, 'P'));
  // The text starts at byte 18, so 49 characters fill bytes 18 to 66 and byte 67 holds the ending
  // zero.
  EXPECT_EQ(record.bytes[18 + 49], 0);
}

}  // namespace
}  // namespace vernmark::testing
