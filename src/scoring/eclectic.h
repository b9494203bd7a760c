// The eclectic of an event: each player's lowest score on each hole over
// the event's rounds (players matched from round to round by
// tournament/player_matching.h), gross or net (each round's net strokes on
// the hole, with the strokes that round's handicap and stroke indexes give
// there), and their total. Only the holes each round plays count, and
// only the rounds a player was playing in (not NR, DQ or WD). Ranked
// lowest first, more holes with a score before fewer; equal totals share
// the place and go by name. A player with no hole scored is not listed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/event_catalogue.h"

namespace vernmark {

struct EclecticEntry {
  std::string name;  // "Last, First" as the player's latest round has it
  std::array<std::optional<std::int32_t>, kHoleCount> best{};
  std::int32_t total = 0;
  int holes = 0;  // holes with a score
  std::uint32_t rank = 0;
};

// Why an eclectic cannot be made of these rounds: not all on the same pars
// ("The rounds of "%s" are not played on the same pars."); empty when it
// can.
std::string EclecticParsClash(std::string_view eventName,
                              const std::vector<TournamentData>& rounds);

std::vector<EclecticEntry> EclecticOf(const std::vector<TournamentData>& rounds, bool net);

}  // namespace vernmark
