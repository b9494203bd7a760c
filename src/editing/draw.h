// The draw: who goes out with whom, and in which order the groups start.
// It works on the field in memory and decides nothing about times and holes
// (editing/tee_start.h does).
//
// A field of n players in groups of s makes ceil(n / s) groups as even as
// possible, the larger first: 37 in fours are seven 4s and three 3s, so no
// group is smaller than s - 1 unless the field is too small for that.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editing/draw_field.h"
#include "editing/random_source.h"

namespace vernmark {

enum class DrawWho {
  kEveryPlayer,   // the draw replaces every group membership
  kWithoutGroup,  // the groups that have players stay; the others are drawn
};

enum class DrawOrder {
  kRandom,      // groups and their order by chance
  kByHandicap,  // lowest handicap first (or highest), players without one last
  kBalanced,    // one player from each handicap band in every group
  kByFlight,    // each flight on its own, flights in name order, chance inside
  kKeepGroups,  // the groups as they are; only their start is done again
  // The next round of an event (File > New Round...): the event's order so
  // far reversed, so that the leaders go off last; players without a place
  // in it first.
  kLeadersLast,
};

struct DrawChoice {
  DrawWho who = DrawWho::kEveryPlayer;
  std::size_t groupSize = 4;  // 2, 3 or 4
  DrawOrder order = DrawOrder::kRandom;
  bool highestFirst = false;  // by handicap: the highest handicaps start first
  bool keepPairings = false;  // players of one group stay together
};

struct DrawnGroup {
  std::vector<std::size_t> players;     // the field's players, in name order
  std::optional<std::size_t> existing;  // the field's group that this one is, kept
};

// The sizes of the groups a field makes, the larger first.
std::vector<std::size_t> GroupSizes(std::size_t players, std::size_t groupSize);

// The groups in the order they start. Kept groups (their players stay as
// they are) come first, in their start order.
std::vector<DrawnGroup> DrawGroups(const DrawField& field, const DrawChoice& choice,
                                   RandomSource& random);

}  // namespace vernmark
