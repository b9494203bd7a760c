#include "scoring/par_bogey.h"

namespace vernmark {

std::int32_t ParBogeyHoleRule(std::uint16_t par, std::uint16_t strokes, std::int32_t received) {
  if (strokes == 0) return kHoleLost;
  const std::int64_t net = std::int64_t{strokes} - received;
  if (net < par) return kHoleWon;
  return net == par ? kHoleHalved : kHoleLost;
}

}  // namespace vernmark
