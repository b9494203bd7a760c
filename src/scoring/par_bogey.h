// Par/Bogey: each hole is a match against the course. The strokes received
// there come from the handicap and the stroke index as under Stableford; a
// net score below the hole's par wins the hole (+1), a net par halves it
// (0), and a net score above par, or no score, loses it (-1). The result is
// the sum of the holes, shown as "+2", "-3" or "0".
#pragma once

#include <cstdint>

namespace vernmark {

constexpr std::int32_t kHoleWon = 1;
constexpr std::int32_t kHoleHalved = 0;
constexpr std::int32_t kHoleLost = -1;

// Par/Bogey's hole rule (scoring_method.h).
std::int32_t ParBogeyHoleRule(std::uint16_t par, std::uint16_t strokes, std::int32_t received);

}  // namespace vernmark
