#include "scoring/score_display.h"

#include <cstddef>

#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/score_computation.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

const char* const kFieldSeparator = "     ";  // five blanks before each label

std::string ScoreStatusParPart(std::uint16_t totalPar) {
  if (totalPar == 0) return "";
  return "Par: " + std::to_string(totalPar);
}

int CountSelectedHoles(const HoleArray& selectedHoles) {
  int count = 0;
  for (std::uint16_t selected : selectedHoles) {
    if (selected != 0) ++count;
  }
  return count;
}

}  // namespace

std::string ParTotalLine(const HoleArray& par) {
  return "Par:  " + std::to_string(TotalPar(par));
}

std::string ScoreEntryCaption(std::uint16_t scoringMethod) {
  return MethodOf(scoringMethod).scoreEntryCaption;
}

std::string ScoreEntryPlayerName(ConstPlayerRecord player) {
  return player.firstName() + " " + player.lastName();
}

std::string ScoreStatusLine(std::uint16_t scoringMethod, std::uint16_t totalPar,
                            std::uint16_t grossScore, std::int32_t handicap,
                            std::int32_t lastValue) {
  const ScoringMethodRow& method = MethodOf(scoringMethod);
  std::string line = ScoreStatusParPart(totalPar);
  if (method.column == ResultColumn::kScore) {
    return line + kFieldSeparator + method.statusLabel + std::to_string(grossScore);
  }
  line += kFieldSeparator + std::string("Gross: ") + std::to_string(grossScore);
  line += kFieldSeparator + std::string("Handicap: ") + HandicapText(handicap);
  const std::string last =
      method.column == ResultColumn::kResult ? ResultText(lastValue) : std::to_string(lastValue);
  line += kFieldSeparator + std::string(method.statusLabel) + last;
  return line;
}

std::string ScoreStatusLine(ConstHeaderRecord header, ConstPlayerRecord player) {
  const PlayerResult result = ComputePlayerResult(header, player);
  const bool byPoints = MethodOf(header).rankedBy == RankedBy::kMorePoints;
  // The par of the holes played: over a nine, the nine's.
  const std::uint16_t par = TotalPar(OnlyPlayedHoles(header.par(), PlayedHolesOf(header)));
  return ScoreStatusLine(header.scoringMethod(), par, result.grossScore, result.handicap,
                         byPoints ? result.points : result.netScore);
}

std::array<std::string, kHoleCount> ScoreEntryHoleLabels(std::uint16_t scoringMethod,
                                                         const HoleArray& selectedHoles) {
  std::array<std::string, kHoleCount> labels;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    labels[hole] = std::to_string(hole + 1);
    if (MethodOf(scoringMethod).usesSelectedHoles && selectedHoles[hole] != 0) labels[hole] += '*';
  }
  return labels;
}

std::string ScoreEntryFootnote(std::uint16_t scoringMethod, const HoleArray& selectedHoles) {
  if (!MethodOf(scoringMethod).usesSelectedHoles) return "";
  const int selectedCount = CountSelectedHoles(selectedHoles);
  if (selectedCount == 0) return "";
  if (selectedCount == 1) return "*Handicap based upon score for selected hole.";
  return "*Handicap based upon scores for " + std::to_string(selectedCount) + " selected holes.";
}

}  // namespace vernmark
