// A score sent from a group's phone: checked against the group's entry
// code and the player's card, then written into the working file as score
// entry writes it, one player record through the working store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"
#include "tournament/tournament_record.h"

namespace vernmark {

struct PhoneScore {
  std::string code;  // as typed: TypedEntryCode makes it a code
  std::uint16_t player = 0;
  int hole = 0;     // 1 to 18
  int strokes = 0;  // 1 to 99; 0 clears the hole
  // The id the phone gave the score, so that a score sent again (its
  // answer lost with the network) is stored once; empty for none.
  std::string id{};
};

// A score's id: 1 to 36 characters, each a letter, a digit or '-'.
constexpr std::size_t kLongestScoreId = 36;
bool IsScoreId(std::string_view id);

enum class PhoneScoreOutcome {
  kStored,      // written (or, under a dialog, queued)
  kMalformed,   // a hole or strokes out of range
  kWrongCode,   // the code opens no group
  kNotInGroup,  // the player is not in the code's group
  kChecked,     // the organiser has checked the card
  kOverridden,  // queued, and the organiser changed its hole in the window after it came
  kFailed,      // the working file failed; its message was shown
};

bool PhoneScoreInRange(const PhoneScore& score);

// Checks the score against the working file without writing anything.
PhoneScoreOutcome CheckPhoneScore(ConstHeaderRecord header, const PhoneScore& score);
// Checks it and writes the player's record with the hole's new strokes.
PhoneScoreOutcome StorePhoneScore(ConstHeaderRecord header, const PhoneScore& score);

// The id of the group the code opens; 0 when it opens none.
std::uint16_t GroupOfCode(const std::string& typedCode);

// The group a code opens, with its players in the working file's order.
struct GroupCard {
  std::uint16_t id = 0;
  std::string name;
  struct Player {
    std::uint16_t id = 0;
    std::string name;  // "Last, First"
    std::vector<std::uint16_t> scores;
    bool checked = false;
  };
  std::vector<Player> players;
};
// kWrongCode when no group has the code.
PhoneScoreOutcome FindGroupCard(ConstHeaderRecord header, const std::string& typedCode,
                                GroupCard& card);
// {"group", "code", "par": [18], "players": [{"id", "player", "scores", "checked"}]},
// the pars the header's.
std::string GroupCardJson(ConstHeaderRecord header, const GroupCard& card, const std::string& code);

}  // namespace vernmark
