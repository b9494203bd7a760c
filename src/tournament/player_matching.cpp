/*
 * Numbers players across tournaments by looking up each record by member number, then by name, and
 * adds a new player when neither finds a free one. Take ends each path and marks the player as
 * used in the current tournament, so a second record there cannot get the same number. A player
 * known without a member number gains one from a later record matched by name.
 */
#include "tournament/player_matching.h"

#include "tournament/name_order.h"

namespace vernmark {

bool PlayerMatcher::NamesLess::operator()(const Names& a, const Names& b) const {
  const int last = CompareNames(a.lastName, b.lastName);
  return last != 0 ? last < 0 : CompareNames(a.firstName, b.firstName) < 0;
}

bool PlayerMatcher::TextLess::operator()(const std::string& a, const std::string& b) const {
  return CompareNames(a, b) < 0;
}

std::size_t PlayerMatcher::Take(std::size_t player, const std::string& memberNumber) {
  Known& known = known_[player];
  known.tournament = tournament_;
  if (known.memberNumber.empty() && !memberNumber.empty()) {
    known.memberNumber = memberNumber;
    // emplace keeps an existing entry, so a number shared by two players still leads to the one
    // entered first.
    byMember_.emplace(memberNumber, player);
  }
  return player;
}

std::size_t PlayerMatcher::Match(ConstPlayerRecord player) {
  const std::string memberNumber = player.memberNumber();
  if (!memberNumber.empty()) {
    const auto found = byMember_.find(memberNumber);
    if (found != byMember_.end() && Free(found->second)) return Take(found->second, memberNumber);
  }
  const Names names{player.lastName(), player.firstName()};
  const auto [first, last] = byName_.equal_range(names);
  // Equal names stand in the order they were added, so the earliest suitable player wins.
  for (auto known = first; known != last; ++known) {
    const std::size_t candidate = known->second;
    if (!Free(candidate)) continue;
    // Both with a member number, and not the same: two players.
    if (!memberNumber.empty() && !known_[candidate].memberNumber.empty()) continue;
    return Take(candidate, memberNumber);
  }
  const std::size_t added = known_.size();
  known_.push_back(Known{});
  byName_.emplace(names, added);
  return Take(added, memberNumber);
}

}  // namespace vernmark
