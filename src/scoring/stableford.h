// Stableford: points on each hole from the strokes taken, the hole's par and
// the strokes the player receives there from the handicap and the stroke
// index of the player's gender.
//
// A handicap h of 0 or more gives h div 18 strokes on every hole and one more
// on the holes whose stroke index is at most h mod 18 (22: two strokes on
// indexes 1 to 4, one on the rest). A plus handicap p gives strokes back the
// same way from the other end: one on each of the p holes with the highest
// indexes, index 18 first (and p div 18 on every hole past 18).
//
// Over nine holes the strokes go to the nine's holes in the ascending order
// of their 18-hole stroke indexes (holes_played.h): h div 9 on each and one
// more on the first h mod 9 of that order; a plus handicap gives back from
// the end of it.
//
// Points on a hole: 2 for net par, one more for each stroke under, one less
// for each stroke over, never below 0; a hole without a score scores 0.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/holes_played.h"
#include "tournament/tournament_record.h"

namespace vernmark {

using HoleStrokes = std::array<std::int32_t, kHoleCount>;
using HolePoints = std::array<std::uint16_t, kHoleCount>;

constexpr std::uint16_t kNetParPoints = 2;

// True when the indexes are the numbers 1 to 18, each once.
bool StrokeIndexesComplete(const StrokeIndexes& indexes);

// The stroke indexes that apply to a player of this gender: the women's for
// a woman when the tournament has them, else the men's.
StrokeIndexes PlayerStrokeIndexes(ConstHeaderRecord header, std::uint16_t gender);

// The strokes received on each hole played (negative: given back); 0 on
// every other hole.
HoleStrokes StrokesReceived(std::int32_t handicap, const StrokeIndexes& indexes,
                            PlayedHoles holes = kAllHoles);

std::uint16_t HolePointsFor(std::uint16_t par, std::uint16_t strokes, std::int32_t received);
// The same as Stableford's hole rule (scoring_method.h).
std::int32_t StablefordHoleRule(std::uint16_t par, std::uint16_t strokes, std::int32_t received);

// Each hole's points and their total.
HolePoints StablefordHolePoints(const HoleArray& par, const HoleArray& scores,
                                const HoleStrokes& received);
std::uint16_t TotalPoints(const HolePoints& points);

}  // namespace vernmark
