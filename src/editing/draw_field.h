// The field a draw works on, read from the working file in one pass: every
// player with the group and flight it belongs to and the handicap the draw
// orders by, the groups in start order, the flights in name order, and the
// course's pars (a shotgun start doubles up the long holes first).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "records/record_file.h"
#include "tournament/tournament_record.h"

namespace vernmark {

struct DrawPlayer {
  RecordNumber record = 0;  // its place in the working file
  std::string name;         // "Last, First"
  std::uint16_t flightId = 0;
  std::uint16_t groupId = 0;  // 0: none, also for an id that no group holds
  std::optional<std::int32_t> handicap;
  // The player's place in the event so far (0 the leader), which the next
  // round's draw by score orders by; none for a draw of one tournament.
  std::optional<std::size_t> eventPlace;
};

struct ExistingGroup {
  RecordNumber record = 0;
  std::uint16_t id = 0;
  std::string name;
  std::string startingHole;
  std::string teeTime;
};

struct DrawField {
  std::vector<DrawPlayer> players;     // in the working file's order: name order
  std::vector<ExistingGroup> groups;   // in start order (editing/start_order.h)
  std::vector<std::uint16_t> flights;  // the flights' ids in name order
  HoleArray par{};
};

// The handicap the draw orders by: the Playing Handicap of the player's
// Handicap Index when it counts in this tournament, else the typed handicap;
// nothing when neither is there (a typed handicap of 0 is none, as the
// player editor shows it).
std::optional<std::int32_t> DrawHandicap(ConstHeaderRecord header, ConstPlayerRecord player);

// kFailed after the file layer's message.
Status ReadDrawField(ConstHeaderRecord header, DrawField& field);
// The field of records in memory (a tournament's flights, players and
// groups in record order): each player's and group's `record` is its
// index among them plus kFirstEntityRecord, as if they were records 2 on.
DrawField DrawFieldOf(ConstHeaderRecord header, const std::vector<TournamentRecord>& records);

}  // namespace vernmark
