#include "scoring/countback.h"

#include <cstddef>

namespace vernmark {
namespace {

// The holes of each step, counted back from the last hole played: the last
// 9, 6, 3 and 1 (over nine holes the first step is the whole nine).
constexpr std::array<std::size_t, kCountbackSteps> kHolesOfStep{9, 6, 3, 1};

}  // namespace

CountbackKey CountbackKeyOf(CountbackScore score, const HoleArray& scores, std::int32_t handicap,
                            const HoleValues& points, PlayedHoles holes) {
  CountbackKey key{};
  const auto played = static_cast<std::int64_t>(holes.count);
  for (std::size_t step = 0; step < kCountbackSteps; ++step) {
    std::int64_t strokes = 0;
    std::int64_t stepPoints = 0;
    const std::size_t first = holes.end() - kHolesOfStep[step];
    for (std::size_t hole = first; hole < holes.end(); ++hole) {
      strokes += scores[hole];
      stepPoints += points[hole];
    }
    const auto stepHoles = static_cast<std::int64_t>(kHolesOfStep[step]);
    switch (score) {
      case CountbackScore::kGross:
        key[step] = strokes;
        break;
      case CountbackScore::kNet:
        key[step] = played * strokes - std::int64_t{handicap} * stepHoles;
        break;
      case CountbackScore::kPoints:
        key[step] = -stepPoints;
        break;
    }
  }
  return key;
}

CountbackKey CountbackKeyOfHoles(const HoleValues& values, bool moreIsBetter, PlayedHoles holes) {
  CountbackKey key{};
  for (std::size_t step = 0; step < kCountbackSteps; ++step) {
    std::int64_t sum = 0;
    for (std::size_t hole = holes.end() - kHolesOfStep[step]; hole < holes.end(); ++hole)
      sum += values[hole];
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
