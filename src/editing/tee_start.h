// When and where each group of a draw starts, and the name a new group
// takes, so that name order is start order:
// - one tee: every group on hole 1, the first at the first time and each
//   next one the interval later ("08:00", "08:10", ...);
// - two tees: the groups alternately on holes 1 and 10, each tee at the
//   interval from the first time ("08:00 Tee 1", "08:00 Tee 10", ...);
// - shotgun: every group at the first time, groups 1 to 18 on holes 1 to
//   18; from the 19th on, the groups double up as B groups on the holes in
//   the shotgun's doubling order, the hole's first group becoming its A
//   group ("4A" and "4B", named "Hole 04A" and "Hole 04B"; every other hole
//   is its number, "Hole 01").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tournament/tournament_record.h"

namespace vernmark {

enum class StartKind { kOneTee, kTwoTees, kShotgun };

struct StartChoice {
  StartKind kind = StartKind::kOneTee;
  int firstMinutes = 8 * 60;  // the first tee time, minutes after midnight
  int intervalMinutes = 10;
};

constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 60;
constexpr std::size_t kMostShotgunGroups = 36;

struct GroupStart {
  int minutes = 0;
  int hole = 1;
  char holeLetter = 0;       // 'A' or 'B' on a doubled hole
  std::string startingHole;  // "1", "10", "4A"
  std::string teeTime;       // "08:10"
  std::string name;          // the name a group the draw makes takes
};

// The holes on which a shotgun's groups double up, in order: the par 5s,
// then the par 4s, then the par 3s (a longer par before a shorter one, a
// hole without a par last); within one par the front nine and the back nine
// alternate, the front first, each nine in hole order.
std::vector<int> ShotgunDoublingOrder(const HoleArray& par);

// Why a start of this many groups cannot be made, in the draw's words, and
// the field to mend; nothing when it can be made.
struct StartComplaintText {
  std::string text;
  bool aboutInterval = false;  // else about the first tee time or the start
};
std::optional<StartComplaintText> StartComplaint(std::size_t groupCount, const StartChoice& choice);

// The start of groups 1 to count of a draw, in the draw's order (a start
// that StartComplaint accepts).
std::vector<GroupStart> GroupStarts(std::size_t count, const StartChoice& choice,
                                    const HoleArray& par);

// Whether a starts before b: by time, then hole, then its letter.
bool StartBefore(const GroupStart& a, const GroupStart& b);

}  // namespace vernmark
