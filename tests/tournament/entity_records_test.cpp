#include "tournament/entity_records.h"

#include "records/scrambling.h"
#include "support/core_fixture.h"
#include "tournament/name_order.h"

namespace vernmark::testing {
namespace {

class EntityRecordsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    App().workingFileName = Temp("00000000.TMP");
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  }

  // Appends a record of the kind with the given id and name (players take
  // "Last" or "Last, First" split at the comma).
  RecordNumber Append(char kind, std::uint16_t id, const std::string& name = "") {
    TournamentRecord record;
    record.setKind(kind);
    SetTournamentSignature(record);
    if (kind == kPlayerKind) {
      PlayerRecord player(record);
      player.setId(id);
      const std::size_t comma = name.find(", ");
      player.setLastName(name.substr(0, comma));
      if (comma != std::string::npos) player.setFirstName(name.substr(comma + 2));
    } else {
      FlightRecord entity(record);  // flights and groups share id and name
      entity.setId(id);
      entity.setName(name);
    }
    RecordNumber slot = 0;
    EXPECT_EQ(NewRecordSlot(slot), kOk);
    EXPECT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, slot), kOk);
    return slot;
  }

  void AppendHeader() {
    TournamentRecord header;
    header.setKind(kHeaderKind);
    SetTournamentSignature(header);
    EXPECT_EQ(FileWrite(App().workingFile, header.data(), kTournamentRecordSize, 1), kOk);
  }

  // "kind:name" of each record from record 2 on ("2:Blue", "3:Smith").
  std::vector<std::string> Layout() {
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    std::vector<std::string> layout;
    for (RecordNumber r = 2; r <= count; ++r) {
      TournamentRecord record;
      EXPECT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
      const std::string name = record.kind() == kPlayerKind
                                   ? PlayerDisplayName(ConstPlayerRecord(record))
                                   : ConstFlightRecord(record).name();
      layout.push_back(std::string(1, record.kind()) + ":" + name);
    }
    return layout;
  }
};

TEST_F(EntityRecordsTest, CountsIgnoreTheHeaderAndBlankRecords) {
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players + Counts().flights + Counts().groups, 0);
  AppendHeader();
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players + Counts().flights + Counts().groups, 0);
  Append(kPlayerKind, 1, "A");
  Append(kPlayerKind, 2, "B");
  Append(kGroupKind, 1, "G");
  ASSERT_EQ(CountRecords(), kOk);
  EXPECT_EQ(Counts().players, 2);
  EXPECT_EQ(Counts().flights, 0);
  EXPECT_EQ(Counts().groups, 1);
}

TEST_F(EntityRecordsTest, AFirstFlightLeavesRecordOneBlank) {
  EXPECT_EQ(Append(kFlightKind, 1, "Red"), 2);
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
    Append(kPlayerKind, 1, "P");  // other kinds never take a flight id
    Append(kPlayerKind, 3, "Q");
    for (std::uint16_t id : c.flightIds) Append(kFlightKind, id, "F");
    std::uint16_t id = 0;
    EXPECT_EQ(NextFreeId(kFlightKind, id), kOk);
    EXPECT_EQ(id, c.expected);
  }
}

TEST_F(EntityRecordsTest, OrdinalsAndIdsTranslateAcrossInterleavedKinds) {
  AppendHeader();
  Append(kFlightKind, 5, "A");
  Append(kPlayerKind, 1, "P");
  Append(kFlightKind, 6, "B");
  Append(kGroupKind, 7, "G");
  Append(kFlightKind, 9, "C");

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
  EXPECT_EQ(FindNthRecord(kFlightKind, 3, where), kOk);
  EXPECT_EQ(where, 6);
  EXPECT_EQ(ConstFlightRecord(EditBuffer()).name(), "C");
  where = 0;
  EXPECT_EQ(FindNthRecord(kGroupKind, 2, where), kOk);
  EXPECT_EQ(where, 0);
  EXPECT_EQ(FindNthRecord(kPlayerKind, 0, where), kOk);
  EXPECT_EQ(where, 0);
  EXPECT_EQ(ConstPlayerRecord(EditBuffer()).gender(), kMale);
  EXPECT_EQ(ConstPlayerRecord(EditBuffer()).lastName(), "");

  TournamentRecord found;
  EXPECT_EQ(FindGroupById(7, found), kOk);
  EXPECT_EQ(ConstGroupRecord(found).name(), "G");
  found.bytes.fill(1);
  EXPECT_EQ(FindFlightById(7, found), kOk);  // no flight holds 7
  EXPECT_EQ(found, TournamentRecord{});
}

TEST_F(EntityRecordsTest, SortingMovesOnlyTheRecordsOfItsKind) {
  AppendHeader();
  Append(kFlightKind, 1, "Blue");
  Append(kPlayerKind, 1, "Smith, John");
  Append(kFlightKind, 2, "alpha");
  Append(kFlightKind, 3, "Alpha");
  Append(kGroupKind, 1, "G");
  Append(kFlightKind, 4, "_Open");
  Append(kFlightKind, 5, "BLUE");
  Append(kPlayerKind, 2, "Smith");
  Append(kPlayerKind, 3, "Baker, Zoe");
  Append(kPlayerKind, 4, ", Adam");  // first name only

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
  Append(kFlightKind, 1, "One");
  Append(kFlightKind, 2, "Two");
  Append(kFlightKind, 3, "Three");
  const RecordNumber playerAt = Append(kPlayerKind, 1, "Smith");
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
  Append(kFlightKind, id, "New");
  ASSERT_EQ(FileRead(App().workingFile, player.data(), kTournamentRecordSize, 4), kOk);
  TournamentRecord flight;
  ASSERT_EQ(FindFlightById(ConstPlayerRecord(player).flightId(), flight), kOk);
  EXPECT_EQ(ConstFlightRecord(flight).name(), "New");
}

TEST_F(EntityRecordsTest, DeletingReopensTheWorkingFileEvenWhenTheRemovalFails) {
  AppendHeader();
  Append(kFlightKind, 1, "One");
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
  Append(kFlightKind, 2, "Two");
  sys::Faults::Reset();
  ASSERT_EQ(DeleteEntityRecord(3), kOk);
  const int calls = sys::Faults::CallCount();
  Append(kFlightKind, 2, "Two");
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(calls);  // the last call: the reopening's open
  bool removed = false;
  EXPECT_EQ(DeleteEntityRecord(3, &removed), kFailed);
  EXPECT_EQ(sys::Faults::FailedCall(), "OpenFile");
  EXPECT_TRUE(removed);
}

}  // namespace
}  // namespace vernmark::testing
