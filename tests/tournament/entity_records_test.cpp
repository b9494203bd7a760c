#include "tournament/entity_records.h"

#include "records/scrambling.h"
#include "support/working_file_fixture.h"
#include "tournament/name_order.h"

namespace vernmark::testing {
namespace {

class EntityRecordsTest : public WorkingFileTest {
 protected:
  // Appends a record of the kind with the given id and name (players take
  // "Last" or "Last, First" split at the comma).
  RecordNumber AppendEntity(char kind, std::uint16_t id, const std::string& name = "") {
    if (kind == kFlightKind) return Append(FlightOf(id, name));
    if (kind == kGroupKind) return Append(GroupOf(id, name));
    const std::size_t comma = name.find(", ");
    const std::string first = comma == std::string::npos ? "" : name.substr(comma + 2);
    return Append(PlayerOf({.last = name.substr(0, comma), .first = first, .gender = 0, .id = id}));
  }

  void AppendHeader() { WriteWorkingRecord(RecordOfKind(kHeaderKind), 1); }
};

TEST_F(EntityRecordsTest, CountsIgnoreTheHeaderAndBlankRecords) {
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players + Counts().flights + Counts().groups, 0);
  AppendHeader();
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players + Counts().flights + Counts().groups, 0);
  AppendEntity(kPlayerKind, 1, "A");
  AppendEntity(kPlayerKind, 2, "B");
  AppendEntity(kGroupKind, 1, "G");
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players, 2);
  EXPECT_EQ(Counts().flights, 0);
  EXPECT_EQ(Counts().groups, 1);
}

TEST_F(EntityRecordsTest, AFirstFlightLeavesRecordOneBlank) {
  EXPECT_EQ(AppendEntity(kFlightKind, 1, "Red"), 2);
  EXPECT_EQ(ReadAllBytes(App().workingFileName).size(), 2u * kTournamentRecordSize);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"2:Red"}));
  TournamentRecord first;
  ASSERT_EQ(FileRead(App().workingFile, first.data(), kTournamentRecordSize, 1), kOk);
  EXPECT_EQ(first, TournamentRecord{});
}

TEST_F(EntityRecordsTest, NewRecordSlotNeverTakesTheHeadersPlace) {
  struct Case {
    int existingRecords;
    RecordNumber given, expected;
  };
  for (const Case c : {Case{0, 0, 2}, Case{7, 0, 8}, Case{7, 5, 5}, Case{7, 1, 2}}) {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    WriteAllBytes(App().workingFileName, Bytes(c.existingRecords * kTournamentRecordSize, 0x5A));
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    RecordNumber slot = c.given;
    EXPECT_EQ(NewRecordSlot(slot), kOk);
    EXPECT_EQ(slot, c.expected) << c.existingRecords << " records, given " << c.given;
  }
}

TEST_F(EntityRecordsTest, NextFreeIdIsTheSmallestUnusedOfItsKind) {
  struct Case {
    std::vector<std::uint16_t> flightIds;
    std::uint16_t expected;
  };
  const Case cases[] = {{{1, 2, 4}, 3}, {{3, 2, 1}, 4}, {{}, 1}, {{2}, 1}};
  for (const Case& c : cases) {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileClearContents(App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    AppendHeader();
    AppendEntity(kPlayerKind, 1, "P");  // other kinds never take a flight id
    AppendEntity(kPlayerKind, 3, "Q");
    for (std::uint16_t id : c.flightIds) AppendEntity(kFlightKind, id, "F");
    std::uint16_t id = 0;
    EXPECT_EQ(NextFreeId(kFlightKind, id), kOk);
    EXPECT_EQ(id, c.expected);
  }
}

TEST_F(EntityRecordsTest, OrdinalsAndIdsTranslateAcrossInterleavedKinds) {
  TournamentRecord record;  // the editors' record
  AppendHeader();
  AppendEntity(kFlightKind, 5, "A");
  AppendEntity(kPlayerKind, 1, "P");
  AppendEntity(kFlightKind, 6, "B");
  AppendEntity(kGroupKind, 7, "G");
  AppendEntity(kFlightKind, 9, "C");

  std::uint16_t ordinal = 99;
  EXPECT_EQ(OrdinalOfId(kFlightKind, 9, ordinal), kOk);
  EXPECT_EQ(ordinal, 3);
  EXPECT_EQ(OrdinalOfId(kFlightKind, 0, ordinal), kOk);
  EXPECT_EQ(ordinal, 0);
  EXPECT_EQ(OrdinalOfId(kFlightKind, 7, ordinal), kOk);  // a group's id
  EXPECT_EQ(ordinal, 0);

  std::uint16_t id = 42;
  EXPECT_EQ(IdOfNth(kFlightKind, 2, id), kOk);
  EXPECT_EQ(id, 6);
  id = 42;
  EXPECT_EQ(IdOfNth(kFlightKind, 4, id), kOk);
  EXPECT_EQ(id, 42);  // no fourth flight: unchanged
  EXPECT_EQ(IdOfNth(kFlightKind, 0, id), kOk);
  EXPECT_EQ(id, 0);

  RecordNumber where = 0;
  EXPECT_EQ(FindNthRecord(kFlightKind, 3, where, record), kOk);
  EXPECT_EQ(where, 6);
  EXPECT_EQ(ConstFlightRecord(record).name(), "C");
  where = 0;
  EXPECT_EQ(FindNthRecord(kGroupKind, 2, where, record), kOk);
  EXPECT_EQ(where, 0);
  EXPECT_EQ(FindNthRecord(kPlayerKind, 0, where, record), kOk);
  EXPECT_EQ(where, 0);
  EXPECT_EQ(ConstPlayerRecord(record).gender(), kMale);
  EXPECT_EQ(ConstPlayerRecord(record).lastName(), "");

  TournamentRecord found;
  EXPECT_EQ(FindGroupById(7, found), kOk);
  EXPECT_EQ(ConstGroupRecord(found).name(), "G");
  found.bytes.fill(1);
  EXPECT_EQ(FindFlightById(7, found), kOk);  // no flight holds 7
  EXPECT_EQ(found, TournamentRecord{});
}

TEST_F(EntityRecordsTest, SortingMovesOnlyTheRecordsOfItsKind) {
  AppendHeader();
  AppendEntity(kFlightKind, 1, "Blue");
  AppendEntity(kPlayerKind, 1, "Smith, John");
  AppendEntity(kFlightKind, 2, "alpha");
  AppendEntity(kFlightKind, 3, "Alpha");
  AppendEntity(kGroupKind, 1, "G");
  AppendEntity(kFlightKind, 4, "_Open");
  AppendEntity(kFlightKind, 5, "BLUE");
  AppendEntity(kPlayerKind, 2, "Smith");
  AppendEntity(kPlayerKind, 3, "Baker, Zoe");
  AppendEntity(kPlayerKind, 4, ", Adam");  // first name only

  ASSERT_EQ(SortFlights(), kOk);
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"2:_Open", "3:Smith, John", "2:Alpha", "2:alpha", "4:G",
                                      "2:Blue", "2:BLUE", "3:Smith", "3:Baker, Zoe", "3:Adam"}));
  ASSERT_EQ(SortPlayers(), kOk);
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"2:_Open", "3:Adam", "2:Alpha", "2:alpha", "4:G", "2:Blue",
                                      "2:BLUE", "3:Baker, Zoe", "3:Smith", "3:Smith, John"}));
}

TEST_F(EntityRecordsTest, DeletingAFlightFreesItsIdAndLeavesThePlayers) {
  AppendHeader();
  AppendEntity(kFlightKind, 1, "One");
  AppendEntity(kFlightKind, 2, "Two");
  AppendEntity(kFlightKind, 3, "Three");
  const RecordNumber playerAt = AppendEntity(kPlayerKind, 1, "Smith");
  TournamentRecord player;
  ASSERT_EQ(FileRead(App().workingFile, player.data(), kTournamentRecordSize, playerAt), kOk);
  PlayerRecord(player).setFlightId(2);
  ASSERT_EQ(FileWrite(App().workingFile, player.data(), kTournamentRecordSize, playerAt), kOk);

  ASSERT_EQ(DeleteEntityRecord(3), kOk);
  EXPECT_NE(App().workingFile, kNoFile);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"2:One", "2:Three", "3:Smith"}));
  std::uint16_t id = 0;
  ASSERT_EQ(NextFreeId(kFlightKind, id), kOk);
  EXPECT_EQ(id, 2);
  AppendEntity(kFlightKind, id, "New");
  ASSERT_EQ(FileRead(App().workingFile, player.data(), kTournamentRecordSize, 4), kOk);
  TournamentRecord flight;
  ASSERT_EQ(FindFlightById(ConstPlayerRecord(player).flightId(), flight), kOk);
  EXPECT_EQ(ConstFlightRecord(flight).name(), "New");
}

TEST_F(EntityRecordsTest, DeletingReopensTheWorkingFileEvenWhenTheRemovalFails) {
  AppendHeader();
  AppendEntity(kFlightKind, 1, "One");
  // The close, then the removal's open fails.
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(3);  // close, existence check, open
  EXPECT_EQ(DeleteEntityRecord(2), kFailed);
  EXPECT_EQ(sys::Faults::FailedCall(), "OpenFile");
  sys::Faults::Reset();
  ASSERT_NE(App().workingFile, kNoFile);
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().flights, 1);

  // A removal whose reopening fails still says the record is gone.
  AppendEntity(kFlightKind, 2, "Two");
  sys::Faults::Reset();
  ASSERT_EQ(DeleteEntityRecord(3), kOk);
  const int calls = sys::Faults::CallCount();
  AppendEntity(kFlightKind, 2, "Two");
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(calls);  // the last call: the reopening's open
  bool removed = false;
  EXPECT_EQ(DeleteEntityRecord(3, &removed), kFailed);
  EXPECT_EQ(sys::Faults::FailedCall(), "OpenFile");
  EXPECT_TRUE(removed);
}

}  // namespace
}  // namespace vernmark::testing
