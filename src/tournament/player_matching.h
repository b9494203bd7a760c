// Who is who across tournaments (the rounds of an event, the tournaments
// of an order of merit): a player of one tournament is the same player in
// another when both have the same member number, else when both have the
// same first and last name, compared as the player import compares them
// (the name comparison; two players who both have member numbers and whose
// numbers differ are two players, whatever their names). Within one
// tournament two records are never one player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tournament/tournament_record.h"

namespace vernmark {

class PlayerMatcher {
 public:
  // The tournaments are given in turn: each record of one is matched
  // between StartTournament calls.
  void StartTournament() { ++tournament_; }
  // The number of the player the record is (0, 1, ... in the order they
  // were first seen); a player not seen before gets the next number.
  std::size_t Match(ConstPlayerRecord player);
  std::size_t PlayerCount() const { return known_.size(); }

 private:
  struct Names {
    std::string lastName;
    std::string firstName;
  };
  struct NamesLess {
    bool operator()(const Names& a, const Names& b) const;
  };
  struct TextLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  struct Known {
    std::string memberNumber;
    std::uint32_t tournament = 0;  // the last tournament it was matched in
  };
  bool Free(std::size_t player) const { return known_[player].tournament != tournament_; }
  std::size_t Take(std::size_t player, const std::string& memberNumber);

  std::vector<Known> known_;
  std::map<std::string, std::size_t, TextLess> byMember_;
  std::multimap<Names, std::size_t, NamesLess> byName_;
  std::uint32_t tournament_ = 1;
};

}  // namespace vernmark
