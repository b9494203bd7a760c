// One entry's card scored by its method, hole by hole and in all, once: the
// tournament scores report takes its lines from it, the cards their
// holes' points and totals, and through the report's lines the live board
// and vernmark-report. An entry is a player; a team's card is scored the
// same way from its own strokes, handicap and stroke indexes (ScoreEntry),
// and a format that counts the best results of its players on each hole
// takes them from each player's HoleResults.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/countback.h"
#include "scoring/holes_played.h"
#include "scoring/score_computation.h"
#include "scoring/scoring_method.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Only the holes played count (holes_played.h): every other hole of a card
// is an empty HoleResult, whatever strokes the card holds there.

// One hole of a card.
struct HoleResult {
  std::uint16_t strokes = 0;    // 0: no score on the hole
  std::int32_t received = 0;    // strokes received there by stroke index; negative: given back
  std::int32_t netStrokes = 0;  // strokes less received; 0 without a score
  std::int32_t points = 0;      // by the method's hole rule; 0 under stroke play
  bool operator==(const HoleResult&) const = default;
};
using HoleResults = std::array<HoleResult, kHoleCount>;

struct EntryResult {
  HoleResults holes{};
  // Gross, handicap, net (0 without any score) and the sum of the holes'
  // points (the method's score when it ranks by points).
  PlayerResult totals;
  int holesPlayed = 0;    // holes with a score, of the holes played
  bool complete = false;  // every hole played has a score
  // The countback values (countback.h) on the gross score and on the
  // method's own score: the net score with the handicap's fractions, or the
  // holes' points.
  CountbackKey grossCountback{};
  CountbackKey countback{};
};

// What an entry plays with: its strokes, its handicap (from the method's
// rule), the stroke indexes its strokes are received by and the holes
// played.
struct EntryCard {
  HoleArray strokes{};
  std::int32_t handicap = 0;
  StrokeIndexes indexes{};
  PlayedHoles holes = kAllHoles;
};
EntryResult ScoreEntry(const ScoringMethodRow& method, const HoleArray& par,
                       const EntryCard& card);

// A player's card under the tournament's method over its holes played: the
// handicap of PlayerHandicap (for a player of a team of teamSize players
// under a best-scores format, at the team's allowance) and the stroke
// indexes of the player's gender.
EntryResult ScorePlayer(ConstHeaderRecord header, ConstPlayerRecord player,
                        std::size_t teamSize = 0);

// The holes' points alone, for the countback and the cards.
HoleValues HolePointsOf(const HoleResults& holes);

}  // namespace vernmark
