#include "editing/playing_handicap_line.h"

#include "scoring/playing_handicap.h"

namespace vernmark {

std::string PlayingHandicapLine(ConstHeaderRecord header, std::uint16_t gender,
                                const std::string& typedIndex) {
  const std::string line = "Playing handicap: ";
  const HandicapIndexEntry index = ParseHandicapIndex(typedIndex);
  if (!index.valid) return line + "none (not a Handicap Index)";
  const PlayingHandicapOutcome outcome = PlayingHandicapOf(header, gender, index.tenths);
  if (!outcome.playingHandicap) return line + "none (" + outcome.reason + ")";
  return line + HandicapText(*outcome.playingHandicap);
}

}  // namespace vernmark
