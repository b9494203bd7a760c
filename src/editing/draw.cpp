#include "editing/draw.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "tournament/name_order.h"

namespace vernmark {
namespace {

// Players who go out together in any draw: one player, or the players of
// one group when pairings are kept. The field's players, in name order.
using Unit = std::vector<std::size_t>;

std::size_t PlayerCount(const std::vector<Unit>& units) {
  std::size_t count = 0;
  for (const Unit& unit : units) count += unit.size();
  return count;
}

// The players of each existing group, in name order.
std::vector<Unit> PlayersByGroup(const DrawField& field) {
  std::unordered_map<std::uint16_t, std::size_t> groupOfId;
  for (std::size_t g = 0; g < field.groups.size(); ++g) groupOfId.emplace(field.groups[g].id, g);
  std::vector<Unit> members(field.groups.size());
  for (std::size_t p = 0; p < field.players.size(); ++p) {
    const auto group = groupOfId.find(field.players[p].groupId);
    if (group != groupOfId.end()) members[group->second].push_back(p);
  }
  return members;
}

// Places the units in their order, each into the first group with room for
// it; a unit that fits nowhere starts a group of its own.
std::vector<Unit> FirstFit(const std::vector<Unit>& units, std::vector<std::size_t> room,
                           std::size_t groupSize) {
  std::vector<Unit> groups(room.size());
  for (const Unit& unit : units) {
    std::size_t g = 0;
    while (g < groups.size() && room[g] < unit.size()) ++g;
    if (g == groups.size()) {
      groups.emplace_back();
      room.push_back(groupSize > unit.size() ? groupSize - unit.size() : 0);
    } else {
      room[g] -= unit.size();
    }
    groups[g].insert(groups[g].end(), unit.begin(), unit.end());
  }
  std::erase_if(groups, [](const Unit& group) { return group.empty(); });
  return groups;
}

// The units in their order cut into groups of the field's sizes. Only kept
// pairings can leave a unit without room; then the larger units are placed
// first, when that makes fewer groups.
std::vector<Unit> FormGroups(const std::vector<Unit>& units, std::size_t groupSize) {
  const std::vector<std::size_t> sizes = GroupSizes(PlayerCount(units), groupSize);
  std::vector<Unit> groups = FirstFit(units, sizes, groupSize);
  if (groups.size() > sizes.size()) {
    std::vector<Unit> largerFirst = units;
    std::stable_sort(largerFirst.begin(), largerFirst.end(),
                     [](const Unit& a, const Unit& b) { return a.size() > b.size(); });
    std::vector<Unit> packed = FirstFit(largerFirst, sizes, groupSize);
    if (packed.size() < groups.size()) groups = std::move(packed);
  }
  return groups;
}

// The lowest handicap among the unit's players; players without one count
// after every handicap.
constexpr std::int32_t kNoHandicap = std::numeric_limits<std::int32_t>::max();

std::int32_t UnitHandicap(const DrawField& field, const Unit& unit) {
  std::int32_t lowest = kNoHandicap;
  for (std::size_t p : unit) {
    if (field.players[p].handicap) lowest = std::min(lowest, *field.players[p].handicap);
  }
  return lowest;
}

// Lowest first (or highest first), players without a handicap last; equal
// handicaps in the order of chance they came in.
void SortByHandicap(const DrawField& field, std::vector<Unit>& units, bool highestFirst) {
  std::stable_sort(units.begin(), units.end(), [&](const Unit& a, const Unit& b) {
    const std::int32_t ha = UnitHandicap(field, a);
    const std::int32_t hb = UnitHandicap(field, b);
    if (ha == kNoHandicap || hb == kNoHandicap) return hb == kNoHandicap && ha != kNoHandicap;
    return highestFirst ? ha > hb : ha < hb;
  });
}

std::vector<Unit> DrawByFlight(const DrawField& field, const std::vector<Unit>& units,
                               std::size_t groupSize, RandomSource& random) {
  // The flight of a unit is its first player's; players without a flight
  // (or of a flight that is gone) are drawn last, as a flight of their own.
  auto flightRank = [&](const Unit& unit) {
    const std::uint16_t id = field.players[unit.front()].flightId;
    const auto at = std::find(field.flights.begin(), field.flights.end(), id);
    return id == 0 ? field.flights.size() : static_cast<std::size_t>(at - field.flights.begin());
  };
  std::vector<std::vector<Unit>> byFlight(field.flights.size() + 1);
  for (const Unit& unit : units) byFlight[flightRank(unit)].push_back(unit);
  std::vector<Unit> groups;
  for (std::vector<Unit>& flight : byFlight) {
    Shuffle(flight, random);
    std::vector<Unit> drawn = FormGroups(flight, groupSize);
    groups.insert(groups.end(), drawn.begin(), drawn.end());
  }
  return groups;
}

// Kept pairings go first, each into a group with room; then the single
// players, in bands by handicap (lowest first), deal one player of each
// band to every group that has a seat left at that band's depth.
std::vector<Unit> DrawBalanced(const DrawField& field, const std::vector<Unit>& units,
                               std::size_t groupSize, RandomSource& random) {
  std::vector<std::size_t> room = GroupSizes(PlayerCount(units), groupSize);
  std::vector<Unit> groups(room.size());
  std::vector<Unit> pairings;
  std::vector<Unit> singles;
  for (const Unit& unit : units) (unit.size() > 1 ? pairings : singles).push_back(unit);

  Shuffle(pairings, random);
  for (const Unit& unit : pairings) {
    std::size_t g = 0;
    while (g < groups.size() && room[g] < unit.size()) ++g;
    if (g == groups.size()) {
      groups.emplace_back();
      room.push_back(groupSize > unit.size() ? groupSize - unit.size() : 0);
    } else {
      room[g] -= unit.size();
    }
    groups[g].insert(groups[g].end(), unit.begin(), unit.end());
  }

  Shuffle(singles, random);
  SortByHandicap(field, singles, false);
  std::size_t next = 0;
  const std::size_t deepest = room.empty() ? 0 : *std::max_element(room.begin(), room.end());
  for (std::size_t band = 0; band < deepest && next < singles.size(); ++band) {
    std::vector<std::size_t> seats;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (room[g] > band) seats.push_back(g);
    }
    Shuffle(seats, random);
    const std::size_t count = std::min(seats.size(), singles.size() - next);
    for (std::size_t i = 0; i < count; ++i) groups[seats[i]].push_back(singles[next + i].front());
    next += count;
  }
  // Every seat was counted for a player; nothing is left over but in a
  // field the pairings took more seats of than it had.
  if (next < singles.size()) {
    Unit rest;
    for (; next < singles.size(); ++next) rest.push_back(singles[next].front());
    groups.push_back(rest);
  }
  std::erase_if(groups, [](const Unit& group) { return group.empty(); });
  // The groups start in an order of chance, the larger first as in every
  // draw.
  Shuffle(groups, random);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Unit& a, const Unit& b) { return a.size() > b.size(); });
  return groups;
}

// The event's order reversed: the unit whose best player stands lowest
// first, players without a place before them all.
void SortLeadersLast(const DrawField& field, std::vector<Unit>& units) {
  auto placeOf = [&](const Unit& unit) {
    std::optional<std::size_t> best;
    for (std::size_t p : unit) {
      const std::optional<std::size_t>& place = field.players[p].eventPlace;
      if (place && (!best || *place < *best)) best = place;
    }
    return best;
  };
  std::stable_sort(units.begin(), units.end(), [&](const Unit& a, const Unit& b) {
    const std::optional<std::size_t> pa = placeOf(a);
    const std::optional<std::size_t> pb = placeOf(b);
    if (!pa || !pb) return !pa && pb;
    return *pa > *pb;
  });
}

std::vector<Unit> Draw(const DrawField& field, std::vector<Unit> units, const DrawChoice& choice,
                       RandomSource& random) {
  switch (choice.order) {
    case DrawOrder::kRandom:
      Shuffle(units, random);
      return FormGroups(units, choice.groupSize);
    case DrawOrder::kByHandicap:
      Shuffle(units, random);
      SortByHandicap(field, units, choice.highestFirst);
      return FormGroups(units, choice.groupSize);
    case DrawOrder::kBalanced:
      return DrawBalanced(field, units, choice.groupSize, random);
    case DrawOrder::kByFlight:
      return DrawByFlight(field, units, choice.groupSize, random);
    case DrawOrder::kLeadersLast:
      SortLeadersLast(field, units);
      return FormGroups(units, choice.groupSize);
    case DrawOrder::kKeepGroups:
      break;
  }
  return {};
}

}  // namespace

std::vector<std::size_t> GroupSizes(std::size_t players, std::size_t groupSize) {
  if (players == 0 || groupSize == 0) return {};
  const std::size_t groups = (players + groupSize - 1) / groupSize;
  std::vector<std::size_t> sizes(groups, players / groups);
  for (std::size_t g = 0; g < players % groups; ++g) ++sizes[g];
  return sizes;
}

std::vector<DrawnGroup> DrawGroups(const DrawField& field, const DrawChoice& choice,
                                   RandomSource& random) {
  const std::vector<Unit> members = PlayersByGroup(field);
  const bool keepsGroups =
      choice.order == DrawOrder::kKeepGroups || choice.who == DrawWho::kWithoutGroup;

  std::vector<DrawnGroup> result;
  std::vector<Unit> units;
  if (keepsGroups) {
    for (std::size_t g = 0; g < members.size(); ++g) {
      if (!members[g].empty()) result.push_back({members[g], g});
    }
  } else if (choice.keepPairings) {
    for (const Unit& group : members) {
      if (!group.empty()) units.push_back(group);
    }
  }
  for (std::size_t p = 0; p < field.players.size(); ++p) {
    const bool grouped = field.players[p].groupId != 0;
    if (grouped && (keepsGroups || choice.keepPairings)) continue;
    if (choice.order != DrawOrder::kKeepGroups) units.push_back({p});
  }

  if (choice.order != DrawOrder::kKeepGroups) {
    for (Unit& group : Draw(field, std::move(units), choice, random))
      result.push_back({std::move(group), std::nullopt});
  }
  // Each group's players by name (the field is in name order already when
  // the editors wrote the file).
  for (DrawnGroup& group : result) {
    std::sort(group.players.begin(), group.players.end(), [&](std::size_t a, std::size_t b) {
      const int order = CompareNames(field.players[a].name, field.players[b].name);
      return order != 0 ? order < 0 : a < b;
    });
  }
  return result;
}

}  // namespace vernmark
