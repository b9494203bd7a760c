// Countback: how two players equal on a competition's score are told apart.
// They are compared in turn over the last 9 holes (10 to 18), the last 6
// (13 to 18), the last 3 (16 to 18) and the last hole, by hole number
// whatever hole a group started on:
//   gross:  the strokes on those holes, fewer first;
//   net:    the strokes less 1/2, 1/3, 1/6 and 1/18 of the handicap, kept
//           exact by comparing 18 x strokes - handicap x holes;
//   points: the points on those holes by the method's hole rule, more
//           first.
// Over nine holes the steps are the last 6, the last 3 and the last hole of
// the nine, and the net takes 1/3, 1/6 and 1/9 of the handicap (9 x strokes
// - handicap x holes); the first step, the whole nine, is the score itself
// and so never decides.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scoring/holes_played.h"
#include "tournament/tournament_record.h"

namespace vernmark {

enum class CountbackScore { kGross, kNet, kPoints };

constexpr std::size_t kCountbackSteps = 4;

// One value per step, smaller always better.
using CountbackKey = std::array<std::int64_t, kCountbackSteps>;

// Each hole's points, of any sign.
using HoleValues = std::array<std::int32_t, kHoleCount>;

CountbackKey CountbackKeyOf(CountbackScore score, const HoleArray& scores, std::int32_t handicap,
                            const HoleValues& points, PlayedHoles holes = kAllHoles);

// The same over values already counted hole by hole (a team's net strokes
// or points on each hole): the sum of each step's holes of the holes
// played, negated when more is better.
CountbackKey CountbackKeyOfHoles(const HoleValues& values, bool moreIsBetter,
                                 PlayedHoles holes = kAllHoles);

// The step (1 to 4) at which two keys first differ, or 0 when they are
// equal over all four.
int DecidingCountbackStep(const CountbackKey& a, const CountbackKey& b);

// What else a place may say beside the step that decided it: still shared
// after the last step, or the card of a stroke-play score with a hole of
// the round unscored (whose blank hole would count as 0 strokes), placed
// after the complete cards of its score.
constexpr int kCountbackTied = 5;
constexpr int kCountbackIncomplete = 6;

// "last 9", "last 6", "last 3" or "last hole" for steps 1 to 4, "tied" and
// "incomplete"; empty for 0.
std::string CountbackStepText(int step);

}  // namespace vernmark
