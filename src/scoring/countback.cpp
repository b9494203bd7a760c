#include "scoring/countback.h"

#include <cstddef>

namespace vernmark {
namespace {

// The first hole (1-based) of each step: 10, 13, 16 and 18.
constexpr std::array<std::size_t, kCountbackSteps> kFirstHoleOfStep{10, 13, 16, 18};

}  // namespace

CountbackKey CountbackKeyOf(CountbackScore score, const HoleArray& scores, std::int32_t handicap,
                            const HoleValues& points) {
  CountbackKey key{};
  for (std::size_t step = 0; step < kCountbackSteps; ++step) {
    std::int64_t strokes = 0;
    std::int64_t stepPoints = 0;
    const std::size_t first = kFirstHoleOfStep[step];
    for (std::size_t hole = first; hole <= kHoleCount; ++hole) {
      strokes += scores[hole - 1];
      stepPoints += points[hole - 1];
    }
    const auto holes = static_cast<std::int64_t>(kHoleCount - first + 1);
    switch (score) {
      case CountbackScore::kGross:
        key[step] = strokes;
        break;
      case CountbackScore::kNet:
        key[step] = std::int64_t{18} * strokes - std::int64_t{handicap} * holes;
        break;
      case CountbackScore::kPoints:
        key[step] = -stepPoints;
        break;
    }
  }
  return key;
}

CountbackKey CountbackKeyOfHoles(const HoleValues& values, bool moreIsBetter) {
  CountbackKey key{};
  for (std::size_t step = 0; step < kCountbackSteps; ++step) {
    std::int64_t sum = 0;
    for (std::size_t hole = kFirstHoleOfStep[step]; hole <= kHoleCount; ++hole)
      sum += values[hole - 1];
    key[step] = moreIsBetter ? -sum : sum;
  }
  return key;
}

int DecidingCountbackStep(const CountbackKey& a, const CountbackKey& b) {
  for (std::size_t step = 0; step < kCountbackSteps; ++step) {
    if (a[step] != b[step]) return static_cast<int>(step) + 1;
  }
  return 0;
}

std::string CountbackStepText(int step) {
  switch (step) {
    case 1:
      return "last 9";
    case 2:
      return "last 6";
    case 3:
      return "last 3";
    case 4:
      return "last hole";
    case kCountbackTied:
      return "tied";
    case kCountbackIncomplete:
      return "incomplete";
    default:
      return "";
  }
}

}  // namespace vernmark
