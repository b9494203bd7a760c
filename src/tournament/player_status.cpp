/*
 * Maps a status to its short mark, with empty text for values outside the three cases.
 */
#include "tournament/player_status.h"

namespace vernmark {

std::string PlayerStatusMark(std::uint16_t status) {
  switch (status) {
    case kNoReturn:
      return "NR";
    case kDisqualified:
      return "DQ";
    case kWithdrew:
      return "WD";
    default:
      return {};
  }
}

}  // namespace vernmark
