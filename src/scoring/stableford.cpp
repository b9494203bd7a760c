#include "scoring/stableford.h"

#include <algorithm>
#include <cstddef>

namespace vernmark {

bool StrokeIndexesComplete(const StrokeIndexes& indexes) {
  std::array<bool, kHoleCount + 1> used{};
  for (std::uint8_t index : indexes) {
    if (index < 1 || index > kHoleCount || used[index]) return false;
    used[index] = true;
  }
  return true;
}

StrokeIndexes PlayerStrokeIndexes(ConstHeaderRecord header, std::uint16_t gender) {
  if (gender == kFemale) {
    const StrokeIndexes womens = header.strokeIndexes(kFemale);
    if (womens != StrokeIndexes{}) return womens;
  }
  return header.strokeIndexes(kMale);
}

HoleStrokes StrokesReceived(std::int32_t handicap, const StrokeIndexes& indexes,
                            PlayedHoles holes) {
  HoleStrokes received{};
  const StrokeIndexes order = StrokeOrderOf(indexes, holes);
  const auto count = static_cast<std::int32_t>(holes.count);
  const std::int32_t magnitude = handicap < 0 ? -handicap : handicap;
  const std::int32_t everyHole = magnitude / count;
  const std::int32_t extra = magnitude % count;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    const std::int32_t place = order[hole];
    // Received: the extra strokes go to places 1 .. extra; given back: to
    // the last places, the highest index first.
    const bool getsExtra = handicap >= 0 ? place <= extra : place > count - extra;
    const std::int32_t strokes = everyHole + (getsExtra && place != 0 ? 1 : 0);
    received[hole] = handicap >= 0 ? strokes : -strokes;
  }
  return received;
}

std::uint16_t HolePointsFor(std::uint16_t par, std::uint16_t strokes, std::int32_t received) {
  if (strokes == 0) return 0;
  const std::int64_t net = std::int64_t{strokes} - received;
  const std::int64_t points = kNetParPoints + std::int64_t{par} - net;
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(points, 0, 0xFFFF));
}

std::int32_t StablefordHoleRule(std::uint16_t par, std::uint16_t strokes, std::int32_t received) {
  return HolePointsFor(par, strokes, received);
}

HolePoints StablefordHolePoints(const HoleArray& par, const HoleArray& scores,
                                const HoleStrokes& received) {
  HolePoints points{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    points[hole] = HolePointsFor(par[hole], scores[hole], received[hole]);
  return points;
}

std::uint16_t TotalPoints(const HolePoints& points) {
  std::uint32_t total = 0;
  for (std::uint16_t value : points) total += value;
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(total, 0xFFFF));
}

}  // namespace vernmark
