#include "scoring/handicap_return.h"

#include <algorithm>

#include "scoring/stableford.h"

namespace vernmark {
namespace {

// Floor division for a positive divisor, also for a negative dividend.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  std::int64_t quotient = dividend / divisor;
  if (dividend % divisor != 0 && dividend < 0) --quotient;
  return quotient;
}

constexpr std::int64_t kDoubleBogey = 2;

}  // namespace

AdjustedScore AdjustedGrossScore(const HoleArray& strokes, const HoleArray& par,
                                 const StrokeIndexes& indexes, PlayedHoles holes,
                                 std::int32_t courseHandicap) {
  AdjustedScore score;
  const HoleStrokes received = StrokesReceived(courseHandicap, indexes, holes);
  std::int64_t gross = 0;
  std::int64_t adjusted = 0;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    const std::int64_t netPar = std::int64_t{par[hole]} + received[hole];
    if (strokes[hole] == 0) {
      adjusted += netPar;
      continue;
    }
    ++score.holesScored;
    gross += strokes[hole];
    adjusted += std::min<std::int64_t>(strokes[hole], netPar + kDoubleBogey);
  }
  score.gross = static_cast<std::uint16_t>(std::min<std::int64_t>(gross, 0xFFFF));
  const int fewest = holes.nine() ? kFewestHolesOfNine : kFewestHolesOfEighteen;
  score.returned = score.holesScored >= fewest;
  if (score.returned)
    score.adjusted = static_cast<std::uint16_t>(std::clamp<std::int64_t>(adjusted, 0, 0xFFFF));
  return score;
}

std::int32_t ScoreDifferentialTenths(std::uint16_t adjustedGross, std::uint16_t courseRatingTenths,
                                     std::uint16_t slopeRating, std::int32_t pcc) {
  if (slopeRating == 0) return 0;
  // In tenths: 113 x (10 x score - rating - 10 x PCC) / slope, the nearest
  // whole number, .5 upward: floor((2n + d) / 2d).
  const std::int64_t numerator = std::int64_t{113} * (std::int64_t{10} * adjustedGross -
                                                      courseRatingTenths - std::int64_t{10} * pcc);
  const std::int64_t denominator = slopeRating;
  return static_cast<std::int32_t>(FloorDivide(2 * numerator + denominator, 2 * denominator));
}

std::string DifferentialText(std::int32_t tenths) {
  const std::int32_t magnitude = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

}  // namespace vernmark
