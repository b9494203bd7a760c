// The holes a round is played over: all 18, the front nine (holes 1 to 9)
// or the back nine (10 to 18), as the header's word 300 says. Only these
// holes count anywhere: every hole outside them is left out of the gross
// score, the strokes received, the holes' points, the countback, the
// cards, skins and the handicap return, whatever a card holds there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tournament/tournament_record.h"

namespace vernmark {

struct PlayedHoles {
  std::size_t first = 0;           // the first hole played, 0 for hole 1
  std::size_t count = kHoleCount;  // 18 or 9

  std::size_t end() const { return first + count; }
  bool Includes(std::size_t hole) const { return hole >= first && hole < end(); }
  bool nine() const { return count != kHoleCount; }
  bool operator==(const PlayedHoles&) const = default;
};

constexpr std::size_t kNineHoles = 9;
constexpr PlayedHoles kAllHoles{};

PlayedHoles PlayedHolesOf(std::uint16_t holesPlayed);
PlayedHoles PlayedHolesOf(ConstHeaderRecord header);

// The values of the holes played; every other hole 0.
HoleArray OnlyPlayedHoles(const HoleArray& values, PlayedHoles holes);

// "18 holes", "Front nine" or "Back nine".
const char* HolesPlayedName(std::uint16_t holesPlayed);

// The order in which the holes played receive strokes: each hole's place
// (1 to the number of holes) in the ascending order of its 18-hole stroke
// index among the holes played; 0 for a hole without an index and for every
// hole outside them. Over 18 holes these are the stroke indexes themselves.
StrokeIndexes StrokeOrderOf(const StrokeIndexes& indexes, PlayedHoles holes);

}  // namespace vernmark
