// The course and the two players used across the scoring tests, with the
// records that hold them.
#pragma once

#include <cstdint>

#include "tournament/tournament_record.h"

namespace vernmark::sample {

// Par 72: 4 4 3 5 4 4 3 5 4 out, 4 3 5 4 4 3 4 5 4 in.
inline constexpr HoleArray kCoursePar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};

// Gross 90.
inline constexpr HoleArray kPlayerAScores{5, 6, 4, 7, 5, 5, 4, 6, 5, 5, 4, 6, 5, 5, 4, 5, 6, 3};

// Gross 85, with the 9 of the card on hole 18.
inline constexpr HoleArray kPlayerBScores{5, 4, 3, 8, 4, 5, 3, 5, 4, 4, 3, 7, 4, 5, 3, 4, 5, 9};

// Holes 3, 4, 5, 11, 12 and 13: pars 3, 5, 4, 3, 5, 4.
inline constexpr HoleArray kPeoriaSelection{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};

inline constexpr HoleArray kNoHoles{};

inline HoleArray WithHole(HoleArray holes, int hole, std::uint16_t value) {
  holes[static_cast<std::size_t>(hole - 1)] = value;
  return holes;
}

// A header record and a player record of one tournament, set up by the test.
struct TournamentCards {
  TournamentRecord headerRecord;
  TournamentRecord playerRecord;

  TournamentCards(std::uint16_t scoringMethod, const HoleArray& par, const HoleArray& selectedHoles,
                  const HoleArray& scores, std::uint16_t storedHandicap) {
    headerRecord.setKind(kHeaderKind);
    HeaderRecord header(headerRecord);
    header.setScoringMethod(scoringMethod);
    header.setPar(par);
    header.setSelectedHoles(selectedHoles);

    playerRecord.setKind(kPlayerKind);
    PlayerRecord player(playerRecord);
    player.setScores(scores);
    player.setHandicap(storedHandicap);
  }

  ConstHeaderRecord header() const { return ConstHeaderRecord(headerRecord); }
  ConstPlayerRecord player() const { return ConstPlayerRecord(playerRecord); }
};

}  // namespace vernmark::sample
