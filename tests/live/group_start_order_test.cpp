#include "live/group_start_order.h"

#include <gtest/gtest.h>

namespace vernmark::testing {
namespace {

TEST(GroupStartOrderTest, TeeTimesReadAsTypedOrNotAtAll) {
  struct Case {
    const char* typed;
    int minutes;
  };
  const Case cases[] = {
      {"8:10", 490},   {"08.10", 490},  {" 8h10", 490},     {"0810", 490},   {"8", 480},
      {"13:05", 785},  {"1:05 pm", 785}, {"1:05 P.M.", 785}, {"12:30 am", 30}, {"12:30 PM", 750},
      {"9:00 shotgun", 540}, {"", -1},  {"noon", -1},       {"8:1", -1},     {"25:00", -1},
      {"13:00 pm", -1}, {"810", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TeeTimeMinutes(c.typed), c.minutes) << c.typed;
}

TournamentRecord Group(std::uint16_t id, const std::string& name, const std::string& teeTime,
                       const std::string& hole) {
  TournamentRecord record;
  record.setKind(kGroupKind);
  const GroupRecord group(record);
  group.setId(id);
  group.setName(name);
  group.setTeeTime(teeTime);
  group.setStartingHole(hole);
  group.setEntryCode("ABCDEFG" + std::to_string(id % 10));
  return record;
}

TournamentRecord Player(const std::string& last, std::uint16_t groupId) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  const PlayerRecord player(record);
  player.setLastName(last);
  player.setFirstName("Pat");
  player.setGroupId(groupId);
  return record;
}

// By tee time, then starting hole by its number and letter, then as the
// file holds them; groups without a time or a hole number after the rest.
TEST(GroupStartOrderTest, GroupsStartByTeeTimeThenHoleNumberWithTheirPlayers) {
  TournamentRecord header;
  header.setKind(kHeaderKind);
  const std::vector<TournamentRecord> records = {
      header,
      Group(1, "Late", "9:00", "1"),
      Group(2, "Ten A", "8:00", "10A"),
      Group(3, "Two", "08:00", "2"),
      Group(4, "One B", "8:00", "1B"),
      Group(5, "Unset", "", ""),
      Group(6, "One A", "8:00", "Hole 1A"),
      Group(7, "One", "8:00", "1"),
      Group(8, "No hole", "8:00", "Shotgun"),
      Group(9, "Also one B", "8:00", "1b"),
      Player("Ames", 4),
      Player("Cole", 0),
      Player("Lee", 4),
      Player("Ruiz", 1),
  };
  const std::vector<StartingGroup> groups = GroupsInStartOrder(records);
  std::vector<std::string> names;
  for (const StartingGroup& group : groups) names.push_back(group.name);
  EXPECT_EQ(names, (std::vector<std::string>{"One", "One A", "One B", "Also one B", "Two", "Ten A",
                                             "No hole", "Late", "Unset"}));
  EXPECT_EQ(groups[2].players, (std::vector<std::string>{"Ames, Pat", "Lee, Pat"}));
  EXPECT_EQ(groups[7].players, (std::vector<std::string>{"Ruiz, Pat"}));
  EXPECT_TRUE(groups[0].players.empty());
  EXPECT_EQ(groups[2].id, 4);
  EXPECT_EQ(groups[2].code, "ABCDEFG4");
  EXPECT_EQ(groups[2].teeTime, "8:00");
  EXPECT_EQ(groups[2].startingHole, "1B");
}

}  // namespace
}  // namespace vernmark::testing
