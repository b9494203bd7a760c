// The standings of an event of several rounds (tournament/event_catalogue.h):
// one entry per player of the event (players matched from round to round
// by tournament/player_matching.h), with the score of each round (gross,
// net, points or result as the rounds' scoring method ranks, or the gross
// score when asked), the total of the rounds with a score and how many
// those are ("thru").
//
// A round shows nothing for a round not played, "MC" for a round after a
// missed cut (the player was in an earlier round and is in none from this
// one on, and was playing in his or her last one), and NR, DQ or WD for a
// round the player was not playing in. The order: the players with a
// score, more rounds with a score first, then by the total; equal totals
// by countback on the last round played (its last 9, 6, 3 holes and the
// last hole), then on the round before, and so on; still equal (or
// without countback), they share the place and go by name. Then the
// players without any score, by name, without a rank; then those who were
// not playing in a round (NR, DQ, WD), by name, without a rank.
//
// A tournament on its own is an event of one round: its places without
// countback are those of the order of merit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/countback.h"
#include "scoring/scoring_method.h"
#include "tournament/event_catalogue.h"

namespace vernmark {

enum class EventScoreBasis {
  kMethod,  // what the rounds' method ranks by (the gross score under Scratch)
  kGross,   // the gross score, whatever the method
};

struct EventOptions {
  EventScoreBasis basis = EventScoreBasis::kMethod;
  bool countback = true;
  bool byName = false;  // listed in name order; the places stay the scores'
};

enum class RoundCellKind { kNotPlayed, kScore, kMissedCut, kNotPlaying };

struct RoundCell {
  RoundCellKind kind = RoundCellKind::kNotPlayed;
  std::int32_t score = 0;             // kScore
  std::uint16_t status = 0;           // kNotPlaying: the PlayerStatus
  CountbackKey countback{};           // kScore, on the score shown
  std::optional<std::size_t> record;  // the player's record among the round's records
};

struct EventEntry {
  std::size_t player = 0;  // the matcher's number
  std::string name;        // "Last, First" as the player's latest round has it
  std::vector<RoundCell> rounds;
  std::int32_t total = 0;
  int thru = 0;              // rounds with a score
  std::uint16_t status = 0;  // not kPlaying: the status of a round not played (no rank)
  std::uint32_t rank = 0;    // 0: none
  bool tied = false;         // shares the place with another player
};

struct EventStandings {
  std::vector<EventEntry> entries;           // in the order listed
  ResultColumn column = ResultColumn::kNet;  // how the scores read: strokes, points or a result
  bool moreIsBetter = false;
};

// Why the rounds cannot be added up: not all under one scoring method
// ("The rounds of "%s" are not played under one scoring method."); empty
// when they can.
std::string EventMethodClash(std::string_view eventName, const std::vector<TournamentData>& rounds);

EventStandings StandEvent(const std::vector<TournamentData>& rounds, const EventOptions& options);

// A score as the event's lists show it: "147", "36", "+2".
std::string EventScoreText(std::int32_t score, ResultColumn column);
// A round's cell: "", "71", "MC", "NR".
std::string RoundCellText(const RoundCell& cell, ResultColumn column);
// The rank's place: "3", empty for none, NR, DQ or WD for a player who was
// not playing.
std::string EventRankText(const EventEntry& entry);

// Whether a is ahead of b on the score alone (more rounds with a score,
// then the total); both with a score.
bool AheadOnTotal(const EventEntry& a, const EventEntry& b, bool moreIsBetter);

}  // namespace vernmark
