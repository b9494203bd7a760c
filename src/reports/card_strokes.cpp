#include "reports/card_strokes.h"

#include "scoring/score_computation.h"

namespace vernmark {
namespace {

constexpr char kStrokeDot = '\x95';  // the bullet of Windows-1252

bool GivesStrokesByIndex(std::uint16_t method) {
  return method == kHandicap || method == kStableford;
}

}  // namespace

std::optional<std::int32_t> CardHandicap(ConstHeaderRecord header, ConstPlayerRecord player) {
  if (!GivesStrokesByIndex(header.scoringMethod())) return std::nullopt;
  return PlayerHandicap(header, player, 0);
}

HoleStrokes CardStrokes(ConstHeaderRecord header, std::uint16_t gender, std::int32_t handicap) {
  const StrokeIndexes indexes = PlayerStrokeIndexes(header, gender);
  if (!StrokeIndexesComplete(indexes)) return {};
  return StrokesReceived(handicap, indexes);
}

std::string CardResultRow(ConstHeaderRecord header) {
  return header.scoringMethod() == kStableford ? "POINTS" : "";
}

std::string CardMethodName(ConstHeaderRecord header) {
  switch (header.scoringMethod()) {
    case kScratch:
      return "Scratch";
    case kHandicap:
      return "Handicap";
    case kPeoriaRules:
      return "Peoria Rules";
    case kCallawayRules:
      return "Callaway Rules";
    case kStableford:
      return "Stableford";
    default:
      return "";
  }
}

std::string StrokeMarks(std::int32_t strokes) {
  if (strokes < 0) return std::string(static_cast<std::size_t>(-strokes), '+');
  return std::string(static_cast<std::size_t>(strokes), kStrokeDot);
}

}  // namespace vernmark
