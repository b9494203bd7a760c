#include "scoring/holes_played.h"

#include <algorithm>
#include <array>

namespace vernmark {

PlayedHoles PlayedHolesOf(std::uint16_t holesPlayed) {
  switch (holesPlayed) {
    case kPlayedFrontNine:
      return {0, kNineHoles};
    case kPlayedBackNine:
      return {kNineHoles, kNineHoles};
    default:
      return kAllHoles;
  }
}

PlayedHoles PlayedHolesOf(ConstHeaderRecord header) {
  return PlayedHolesOf(header.holesPlayed());
}

HoleArray OnlyPlayedHoles(const HoleArray& values, PlayedHoles holes) {
  HoleArray played{};
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) played[hole] = values[hole];
  return played;
}

const char* HolesPlayedName(std::uint16_t holesPlayed) {
  switch (holesPlayed) {
    case kPlayedFrontNine:
      return "Front nine";
    case kPlayedBackNine:
      return "Back nine";
    default:
      return "18 holes";
  }
}

StrokeIndexes StrokeOrderOf(const StrokeIndexes& indexes, PlayedHoles holes) {
  if (!holes.nine()) return indexes;
  std::array<std::size_t, kNineHoles> byIndex{};
  std::size_t indexed = 0;
  for (std::size_t hole = holes.first; hole < holes.end(); ++hole) {
    if (indexes[hole] != 0) byIndex[indexed++] = hole;
  }
  std::stable_sort(byIndex.begin(), byIndex.begin() + static_cast<std::ptrdiff_t>(indexed),
                   [&](std::size_t a, std::size_t b) { return indexes[a] < indexes[b]; });
  StrokeIndexes order{};
  for (std::size_t place = 0; place < indexed; ++place)
    order[byIndex[place]] = static_cast<std::uint8_t>(place + 1);
  return order;
}

}  // namespace vernmark
