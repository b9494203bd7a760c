// Gross score, handicap and net score of one player under the tournament's
// scoring method. These are the only functions that compute them: the score
// entry line, the tournament scores report and the individual player card all
// call them, so the three always show the same numbers. Nothing computed here
// is stored; every display computes again from the header and the player.
//
// All results are unsigned 16-bit numbers. Sums are taken in a wider type and
// saturate at 65535, so absurd entries can never wrap around into small scores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tournament/tournament_record.h"

namespace vernmark {

constexpr std::uint16_t kMaxWord = 0xFFFF;

// Peoria Rules: each selected hole counts at most twice its par, the selected
// holes count at most 48 in all, a sum below 24 gives no handicap, and the sum
// is multiplied by 3 before the course par is taken off.
constexpr std::uint16_t kPeoriaHoleCapFactor = 2;
constexpr std::uint16_t kPeoriaMaxSum = 48;
constexpr std::uint16_t kPeoriaMinSum = 24;
constexpr std::uint16_t kPeoriaSumFactor = 3;

// Callaway Rules look the gross score up in a fixed table. Row n deducts n half
// holes (the player's worst holes among holes 1 to 16); column k then adds
// k - 3 strokes (-2 to +2). The two zero cells of row 1 never match: a gross
// score of 0 is settled before the table is searched.
constexpr std::size_t kCallawayRows = 12;
constexpr std::size_t kCallawayColumns = 5;
constexpr std::size_t kCallawayHoleCount = 16;  // holes 17 and 18 never count
using CallawayTableRows = std::array<std::array<std::uint16_t, kCallawayColumns>, kCallawayRows>;

// clang-format off
inline constexpr CallawayTableRows CallawayTable{{
    {73, 74, 75, 0, 0},
    {76, 77, 78, 79, 80},
    {81, 82, 83, 84, 85},
    {86, 87, 88, 89, 90},
    {91, 92, 93, 94, 95},
    {96, 97, 98, 99, 100},
    {101, 102, 103, 104, 105},
    {106, 107, 108, 109, 110},
    {111, 112, 113, 114, 115},
    {116, 117, 118, 119, 120},
    {121, 122, 123, 124, 125},
    {126, 127, 128, 129, 130},
}};
// clang-format on

// The sum of the 18 pars; holes without a par add nothing.
std::uint16_t TotalPar(const HoleArray& par);
std::uint16_t TotalPar(ConstHeaderRecord header);

// The sum of the 18 hole scores; holes not entered add nothing, none is capped.
std::uint16_t GrossScore(const HoleArray& scores);
std::uint16_t GrossScore(ConstPlayerRecord player);

// The Peoria handicap from the selected holes (any non-zero word selects its
// hole), the pars and the player's scores. 0 when no hole is selected.
std::uint16_t PeoriaHandicap(const HoleArray& selectedHoles, const HoleArray& par,
                             const HoleArray& scores);
std::uint16_t PeoriaHandicap(ConstHeaderRecord header, ConstPlayerRecord player);

// The Callaway handicap of a card and its gross score (from GrossScore). Never
// below 0: a card whose holes 1 to 16 are nearly empty gets 0, not -1 or -2.
std::uint16_t CallawayHandicap(const HoleArray& scores, std::uint16_t grossScore);
std::uint16_t CallawayHandicap(ConstPlayerRecord player, std::uint16_t grossScore);

// The handicap rules the scoring methods name (scoring_method.h): none
// (Scratch), the player's typed handicap, the Peoria handicap of the
// selected holes and the Callaway handicap of the worst holes.
std::uint16_t NoHandicap(const HoleArray& par, const HoleArray& selectedHoles,
                         const HoleArray& scores, std::uint16_t typedHandicap,
                         std::uint16_t grossScore);
std::uint16_t TypedHandicap(const HoleArray& par, const HoleArray& selectedHoles,
                            const HoleArray& scores, std::uint16_t typedHandicap,
                            std::uint16_t grossScore);
std::uint16_t SelectedHolesHandicap(const HoleArray& par, const HoleArray& selectedHoles,
                                    const HoleArray& scores, std::uint16_t typedHandicap,
                                    std::uint16_t grossScore);
std::uint16_t WorstHolesHandicap(const HoleArray& par, const HoleArray& selectedHoles,
                                 const HoleArray& scores, std::uint16_t typedHandicap,
                                 std::uint16_t grossScore);

// The handicap under the given scoring method by its rule: Scratch 0,
// Handicap the player's stored handicap, Peoria and Callaway Rules by their
// rules, and 0 for any other method value. (The typed handicap only: see
// the header's form below for the Playing Handicap of a Handicap Index.)
std::uint16_t PlayerHandicap(std::uint16_t scoringMethod, const HoleArray& par,
                             const HoleArray& selectedHoles, const HoleArray& scores,
                             std::uint16_t storedHandicap, std::uint16_t grossScore);
// The handicap of a player under the tournament's method. Under a method
// that takes a Handicap Index (Handicap, Stableford) a player whose index
// counts (playing_handicap.h) gets the Playing Handicap, which is negative
// for a plus handicap; everyone else the value above (Stableford: the
// typed handicap). Under a best-scores team format, a player of a team of
// teamSize players plays at the team's allowance (team_play.h).
std::int32_t PlayerHandicap(ConstHeaderRecord header, ConstPlayerRecord player,
                            std::uint16_t grossScore, std::size_t teamSize = 0);

// Gross score less handicap (a plus handicap adds its strokes), never below 0
// and never above 65535. A gross score of 0 (no score) has no net score: 0,
// whatever the handicap, so a player who has not played never leads.
std::uint16_t NetScore(std::uint16_t grossScore, std::int32_t handicap);

// The numbers every display shows for one player, computed in the one
// order that all displays use: gross, then handicap from that gross, then
// net; and the points of a method that scores holes by points. The totals
// of ScorePlayer (entry_result.h), which also gives each hole's result.
struct PlayerResult {
  std::uint16_t grossScore = 0;
  std::int32_t handicap = 0;
  std::uint16_t netScore = 0;
  std::int32_t points = 0;  // the holes' points (Stableford); 0 under stroke play
  bool operator==(const PlayerResult&) const = default;
};
PlayerResult ComputePlayerResult(ConstHeaderRecord header, ConstPlayerRecord player,
                                 std::size_t teamSize = 0);

}  // namespace vernmark
