#include "reports/card_strokes.h"

#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/score_computation.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

constexpr char kStrokeDot = '\x95';  // the bullet of Windows-1252

// The methods whose handicap is played off by stroke index: those that take
// a Playing Handicap and those scored hole by hole.
bool MarksStrokes(const ScoringMethodRow& method) {
  return method.takesHandicapIndex || method.holeRule != nullptr;
}

}  // namespace

std::optional<std::int32_t> CardHandicap(ConstHeaderRecord header, ConstPlayerRecord player,
                                         std::size_t teamSize) {
  if (!MarksStrokes(MethodOf(header))) return std::nullopt;
  return PlayerHandicap(header, player, 0, teamSize);
}

HoleStrokes CardStrokes(ConstHeaderRecord header, std::uint16_t gender, std::int32_t handicap) {
  const StrokeIndexes indexes = PlayerStrokeIndexes(header, gender);
  if (!StrokeIndexesComplete(indexes)) return {};
  // The card before the round, scored as the method scores it over the
  // holes played: each hole's strokes received.
  const EntryResult scored =
      ScoreEntry(MethodOf(header), header.par(), {{}, handicap, indexes, PlayedHolesOf(header)});
  HoleStrokes received{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    received[hole] = scored.holes[hole].received;
  return received;
}

std::string CardResultRow(ConstHeaderRecord header) {
  const ResultColumn column = MethodOf(header).column;
  if (column != ResultColumn::kPoints && column != ResultColumn::kResult) return "";
  return ResultColumnHeading(column);
}

std::string CardMethodName(ConstHeaderRecord header) {
  return MethodOf(header).name;
}

std::string StrokeMarks(std::int32_t strokes) {
  if (strokes < 0) return std::string(static_cast<std::size_t>(-strokes), '+');
  return std::string(static_cast<std::size_t>(strokes), kStrokeDot);
}

}  // namespace vernmark
