/*
 * Checks the record views, signature and file name helpers, and name ordering with GoogleTest. The
 * layout tests write through a view and then read the bytes of the record it was built on, so a
 * setter and getter sharing the same wrong offset would still fail. The name tests walk tables of
 * cases and compare results by sign or by displayed text.
 */
#include "tournament/tournament_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tournament/name_order.h"

namespace vernmark {
namespace {

TEST(TournamentRecord, ViewsPutEachFieldAtItsOffsetLittleEndian) {
  TournamentRecord header;
  HeaderRecord view(header);
  view.setTournamentName("Spring Open");
  view.setScoringMethod(kPeoriaRules);
  view.setCourseName("Links");
  HoleArray par{};
  par[0] = 4;
  par[17] = 0x0105;
  view.setPar(par);
  HoleArray selected{};
  selected[2] = 1;
  view.setSelectedHoles(selected);
  // Twelve bytes cover the eleven characters plus the terminating zero.
  EXPECT_EQ(std::memcmp(&header.bytes[12], "Spring Open", 12), 0);
  EXPECT_EQ(header.bytes[64], 3);
  EXPECT_EQ(header.bytes[65], 0);
  EXPECT_EQ(std::memcmp(&header.bytes[66], "Links", 6), 0);
  EXPECT_EQ(header.bytes[118], 4);
  // Array elements take two bytes each, so par[17] starts at 118 + 17 * 2 = 152, and 0x0105 is
  // stored low byte first as 05 01.
  EXPECT_EQ(header.bytes[118 + 34], 0x05);
  EXPECT_EQ(header.bytes[118 + 35], 0x01);
  EXPECT_EQ(header.bytes[154 + 4], 1);
  EXPECT_EQ(ConstHeaderRecord(header).par(), par);

  TournamentRecord player;
  PlayerRecord p(player);
  p.setId(7);
  p.setFirstName("John");
  p.setLastName("Smith");
  p.setGender(kFemale);
  p.setHandicap(65535);
  p.setFlightId(2);
  p.setGroupId(3);
  p.setReportSelected(1);
  EXPECT_EQ(player.bytes[12], 7);
  EXPECT_EQ(std::memcmp(&player.bytes[14], "John", 5), 0);
  EXPECT_EQ(std::memcmp(&player.bytes[65], "Smith", 6), 0);
  EXPECT_EQ(player.bytes[116], 2);
  // 65535 sets both bytes to 0xFF, so the field must keep all sixteen bits.
  EXPECT_EQ(player.bytes[154], 0xFF);
  EXPECT_EQ(player.bytes[155], 0xFF);
  EXPECT_EQ(player.bytes[156], 2);
  EXPECT_EQ(player.bytes[158], 3);
  EXPECT_EQ(player.bytes[160], 1);

  TournamentRecord group;
  GroupRecord g(group);
  g.setStartingHole("10");
  g.setTeeTime("8:10");
  g.setOtherInfo("carts");
  EXPECT_EQ(std::memcmp(&group.bytes[65], "10", 3), 0);
  EXPECT_EQ(std::memcmp(&group.bytes[116], "8:10", 5), 0);
  EXPECT_EQ(std::memcmp(&group.bytes[167], "carts", 6), 0);
}

TEST(TournamentRecord, TextFieldsHoldFiftyCharactersAndNeverReadPastTheirBytes) {
  TournamentRecord record;
  FlightRecord flight(record);
  flight.setName(std::string(60, 'N'));
  EXPECT_EQ(flight.name(), std::string(50, 'N'));
  EXPECT_EQ(record.bytes[14 + 50], 0);  // the terminator in the last byte

  // A field with no zero byte yields its own 50 characters, not its
  // neighbour's.
  std::memset(&record.bytes[14], 'X', 51);
  flight.setOtherInfo("neighbour");
  // Filled again after the other setter has run, so no zero remains in bytes 14 to 64 when name()
  // reads them.
  std::memset(&record.bytes[14], 'X', 51);
  EXPECT_EQ(flight.name(), std::string(50, 'X'));

  flight.setName("Blue");
  // A shorter name must clear the rest of the field: bytes 18 to 64 held 'X' and would otherwise
  // keep stale text.
  for (std::size_t at = 14 + 4; at < 14 + 51; ++at) EXPECT_EQ(record.bytes[at], 0) << at;
}

TEST(TournamentRecord, SignatureFillsBytesOneToElevenOnly) {
  TournamentRecord record;
  // A nonzero fill tells bytes left alone apart from zeros the signature writes.
  record.bytes.fill(0x77);
  record.setKind(kFlightKind);
  SetTournamentSignature(record);
  EXPECT_EQ(record.kind(), kFlightKind);
  EXPECT_EQ(std::memcmp(&record.bytes[1], "VRNTxxxx\0\0\0", 11), 0);
  EXPECT_EQ(record.bytes[12], 0x77);
  EXPECT_TRUE(HasTournamentSignature(record));
  // Byte 9 is the first of the three zeros after the eight letters, so the check must cover the
  // padding too.
  record.bytes[9] = 'y';
  EXPECT_FALSE(HasTournamentSignature(record));
}

TEST(TournamentRecord, FileNamesCarryFourDigits) {
  EXPECT_EQ(TournamentFileName(0), "VRNT0000.DAT");
  EXPECT_EQ(TournamentFileName(42), "VRNT0042.DAT");
  EXPECT_EQ(TournamentFileName(9999), "VRNT9999.DAT");
}

TEST(NameOrder, ComparesWithAsciiLettersFoldedOnly) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  // '_' (0x5F) sorts before "Alpha" only if letters fold to lower case, since 'a' is 0x61 but 'A'
  // is 0x41.
  const Case cases[] = {
      {"Alpha", "alpha", 0},
      {"_Open", "Alpha", -1},
      {"Blue", "BLUE", 0},
      {"Smith", "Smith, John", -1},
      {"Adam", "Baker, Zoe", -1},
      {"\xC4pfel", "Zebra", 1},  // bytes above 127 are not folded and sort late
      {"", "A", -1},
  };
  for (const Case& c : cases) {
    const int result = CompareNames(c.left, c.right);
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " / " << c.right;
  }
}

TEST(NameOrder, DisplayNameIsLastCommaFirstOrWhicheverIsPresent) {
  struct Case {
    const char* first;
    const char* last;
    const char* shown;
  };
  // The comma appears only when both names are present.
  const Case cases[] = {
      {"John", "Smith", "Smith, John"}, {"", "Smith", "Smith"}, {"John", "", "John"}, {"", "", ""}};
  for (const Case& c : cases) {
    TournamentRecord record;
    PlayerRecord player(record);
    player.setFirstName(c.first);
    player.setLastName(c.last);
    EXPECT_EQ(PlayerDisplayName(ConstPlayerRecord(record)), c.shown);
  }
}

}  // namespace
}  // namespace vernmark
