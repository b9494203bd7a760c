// File > New Round...: the next round of the open tournament's event, made
// as a new saved tournament and opened. The new round holds the event's
// name, the round number + 1, the date + 1 day (none stays none), a new
// identity, the course with its pars, ratings, stroke indexes and
// allowances, the scoring method, the selected holes, the team format, the
// flights, the groups (without their entry codes) and the players who go
// on (with their member numbers, handicaps, indexes, flights and teams),
// every score, checked mark and status cleared. Who goes on:
//
// - the cut after this round, on the event's totals so far (gross, net,
//   points or result as the method ranks, more rounds with a score first;
//   scoring/event_standings.h): none, the top N and ties, or every player
//   within N strokes (or points) of the lead with as many rounds;
// - never a player who was not playing (NR, DQ, WD) in a round.
//
// The groups of the new round are drawn as Edit > Draw... draws them, with
// one more order, by score with the leaders last (the event's order so far,
// ties by countback, reversed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/draw.h"
#include "editing/random_source.h"
#include "editing/tee_start.h"
#include "platform/host.h"
#include "scoring/event_standings.h"
#include "tournament/event_catalogue.h"

namespace vernmark {

constexpr const char* kNewRoundCaption = "New Round";
constexpr unsigned kNewRoundHelpContext = 1136;

enum class CutKind {
  kNone,
  kTopAndTies,     // the first N places and every player tied with the Nth
  kWithinStrokes,  // within N of the leader's total, with as many rounds
};

struct CutChoice {
  CutKind kind = CutKind::kNone;
  int n = 0;
};

struct CutOutcome {
  // The entries of the standings who go on, in the standings' order.
  std::vector<std::size_t> carried;
  // With a cut: the worst total that made it, and how many did.
  std::optional<std::int32_t> cutScore;
  std::string message;  // "Cut: 42 players at 151 or better."; empty without a cut
};

// Who of the standings' players of the round goes on (round: the index of
// the round just played among the standings' rounds). A cut with no player
// ranked has none to make: refusal is set then.
CutOutcome MakeCut(const EventStandings& standings, std::size_t round, const CutChoice& cut,
                   std::string& refusal);

struct NewRoundChoice {
  std::string tournamentName;  // the new round's name
  CutChoice cut;
  DrawChoice draw;  // who is always every player
  StartChoice start;
};

struct NewRound {
  TournamentData data;  // the header and the records of the new round
  std::string cutMessage;
  std::size_t groups = 0;
};

// The name a new round is offered: "<event> - Round <n>", at most 50
// characters.
std::string OfferedRoundName(const std::string& eventName, std::uint16_t round);

// A date of play one day later; 0 (none) stays 0.
std::uint32_t NextDay(std::uint32_t yyyymmdd);

// The next round after the last of the rounds given (the event so far, the
// round just played last). Sets refusal instead, with nothing made, for a
// cut no player can make or a start the groups cannot have
// (tee_start.h's complaints). kFailed after a message of the file layer.
Status BuildNextRound(const std::vector<TournamentData>& soFar, const NewRoundChoice& choice,
                      RandomSource& random, NewRound& round, std::string& refusal);

// What File > New Round... works on once its checks have passed: the
// event so far, read with the open tournament, and the round to make.
struct NewRoundStart {
  EventRounds soFar;  // the rounds up to the open one, which is last
  std::uint16_t nextRound = 0;
  std::string offeredName;
};

// The checks of File > New Round..., each a box with the caption "New
// Round": the form's Event and Round, a tournament that is a round of an
// event and not its sixth, saved with no change ("Save "%s" before making
// its next round."), rounds that do not clash and are played under one
// method, and a next round not made yet. False after the box (or a file
// layer's message).
bool PrepareNewRound(const TournamentState& open, NewRoundStart& start);

// Makes the new round's file (tournament_catalogue.h, CreateTournamentFile)
// and tells the cut; the caller then opens it. kFailed after a message.
Status WriteNewRound(WindowHandle owner, const NewRound& round, std::string& path);

}  // namespace vernmark
