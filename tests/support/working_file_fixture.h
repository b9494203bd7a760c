// The working file of a test's tournament, and the records tests put in
// it: TEMP/00000000.TMP, open, and the builders of each kind of record as
// the program stores it (its kind and the signature set).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "records/record_file.h"
#include "support/core_fixture.h"
#include "support/temp_dir.h"
#include "tournament/current_tournament.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

inline TournamentRecord RecordOfKind(char kind) {
  TournamentRecord record;
  record.setKind(kind);
  SetTournamentSignature(record);
  return record;
}

inline TournamentRecord HeaderOf(const std::string& name, std::uint16_t method = kHandicap) {
  TournamentRecord record = RecordOfKind(kHeaderKind);
  HeaderRecord(record).setTournamentName(name);
  HeaderRecord(record).setScoringMethod(method);
  return record;
}

inline TournamentRecord FlightOf(std::uint16_t id, const std::string& name,
                                 const std::string& otherInfo = "") {
  TournamentRecord record = RecordOfKind(kFlightKind);
  const FlightRecord flight(record);
  flight.setId(id);
  flight.setName(name);
  flight.setOtherInfo(otherInfo);
  return record;
}

inline TournamentRecord GroupOf(std::uint16_t id, const std::string& name,
                                const std::string& startingHole = "",
                                const std::string& teeTime = "",
                                const std::string& otherInfo = "") {
  TournamentRecord record = RecordOfKind(kGroupKind);
  const GroupRecord group(record);
  group.setId(id);
  group.setName(name);
  group.setStartingHole(startingHole);
  group.setTeeTime(teeTime);
  group.setOtherInfo(otherInfo);
  return record;
}

// A player's fields, in the order a test lists them; the id last.
struct PlayerFields {
  std::string last{};
  std::string first{};
  std::uint16_t gender = kMale;
  HoleArray scores{};
  std::uint16_t handicap = 0;
  std::uint16_t groupId = 0;
  std::uint16_t flightId = 0;
  std::uint16_t reportSelected = 0;
  std::uint16_t id = 0;
};

inline TournamentRecord PlayerOf(const PlayerFields& wanted) {
  TournamentRecord record = RecordOfKind(kPlayerKind);
  const PlayerRecord player(record);
  player.setId(wanted.id);
  player.setLastName(wanted.last);
  player.setFirstName(wanted.first);
  player.setGender(wanted.gender);
  player.setScores(wanted.scores);
  player.setHandicap(wanted.handicap);
  player.setGroupId(wanted.groupId);
  player.setFlightId(wanted.flightId);
  player.setReportSelected(wanted.reportSelected);
  return record;
}

inline TournamentRecord PlayerOf(std::uint16_t id, const std::string& last,
                                 std::uint16_t handicap = 0) {
  return PlayerOf({.last = last, .handicap = handicap, .id = id});
}

// A tournament's working file, open in TEMP; the main window's handle.
class WorkingFileTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    App().mainWindow = &mainWindow_;
    App().workingFileName = Temp("00000000.TMP");
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  }

  // The header as the tournament holds it in memory and as record 1.
  void StoreHeader(const TournamentRecord& header) {
    CurrentTournament().header = header;
    WriteWorkingRecord(header, 1);
  }

  void WriteWorkingRecord(TournamentRecord record, RecordNumber n) {
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  }
  // After the last record (from record 2 on).
  RecordNumber Append(TournamentRecord record) {
    const RecordNumber n = std::max<RecordNumber>(WorkingRecordCount() + 1, kFirstEntityRecord);
    EXPECT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
    return n;
  }
  TournamentRecord ReadWorking(RecordNumber n) {
    TournamentRecord record;
    EXPECT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
    return record;
  }
  RecordCount WorkingRecordCount() {
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    return count;
  }

  // "kind:name" of each record from record 2 on ("2:Blue", "3:Smith, Ann").
  std::vector<std::string> Layout() {
    std::vector<std::string> layout;
    const RecordCount count = WorkingRecordCount();
    for (RecordNumber r = kFirstEntityRecord; r <= count; ++r) {
      const TournamentRecord record = ReadWorking(r);
      const std::string name = record.kind() == kPlayerKind
                                   ? PlayerDisplayName(ConstPlayerRecord(record))
                                   : ConstFlightRecord(record).name();
      layout.push_back(std::string(1, record.kind()) + ":" + name);
    }
    return layout;
  }

  Bytes WorkingFileBytes() const { return ReadAllBytes(App().workingFileName); }

  int mainWindow_ = 0;  // stands for the main window's handle
};

}  // namespace vernmark::testing
