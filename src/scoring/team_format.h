// The team formats, one row each, beside the table of scoring methods
// (scoring_method.h): a format decides who plays which ball, how big a
// team is, the handicap allowance of the Rules of Handicapping (Appendix
// C) and how the team's holes are made of its players' results. The
// scoring method still scores each hole (its hole rule, what it ranks
// by); a format only says whose results count.
//
// A row's id is the word the header keeps at offset 236: 0 is individual
// play, and so is a word that no row has (FindTeamFormat gives nullptr).
// A new format is one row here (team_format.cpp), its hole rule if the two
// below do not fit it, its entry in the Teams dialog's list and its texts
// in the help.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scoring/entry_result.h"
#include "scoring/scoring_method.h"
#include "tournament/tournament_record.h"

namespace vernmark {

enum TeamFormatId : std::uint16_t {
  kIndividualPlay = 0,
  kBestScores = 1,  // the best N scores of each team count on each hole
  kFoursomes = 2,
  kGreensomes = 3,
  kScramble = 4,
};

constexpr std::size_t kLargestTeam = 4;
// The team numbers the player editor takes (a file may hold any word).
constexpr std::uint16_t kLargestTeamNumber = 999;

// Who plays which ball.
enum class TeamBall {
  kEachPlayersOwn,  // each player his or her own, scored on his or her own card
  kOneBall,         // the team's one ball, kept on the team's card
};

// The shares of the players' Course Handicaps that make a one-ball team's
// handicap, in percent, from the lowest Course Handicap to the highest;
// row n for a team of n players (an empty row: no team of that size).
using HandicapShares = std::array<std::array<std::uint8_t, kLargestTeam>, kLargestTeam + 1>;

// The allowance in percent recommended for a team of this size counting
// this many scores on each hole.
using RecommendedAllowance = std::uint16_t (*)(std::size_t teamSize, std::uint16_t counting);

// What a team plays with: each player's card (kEachPlayersOwn), or the
// team's one card (kOneBall), the scores that count on each hole and the
// holes played (holes_played.h; each card's own holes are these).
struct TeamCards {
  std::vector<EntryCard> cards;
  std::uint16_t counting = 1;
  PlayedHoles holes = kAllHoles;
};

// The team's holes and totals from its cards under the method, as one
// entry (entry_result.h): each hole's strokes, strokes received, net
// strokes and points are those of the results that count there.
using TeamHoleRule = EntryResult (*)(const ScoringMethodRow& method, const HoleArray& par,
                                     const TeamCards& team);

struct TeamFormatRow {
  std::uint16_t id;  // header word 236
  const char* name;  // "Foursomes": the Teams dialog's list, the report's head
  TeamBall ball;
  std::size_t fewestPlayers;  // the size of a team
  std::size_t mostPlayers;
  const char* sizeRule;   // how a refusal of a team's size ends
  bool countsBestScores;  // the header's N (word 238) applies
  bool takesAllowance;    // the header's team allowance (word 240) applies
  RecommendedAllowance recommendedAllowance;
  // One ball: the team's handicap is these shares of the players' Course
  // Handicaps times the allowance. Each player's own ball: each player's
  // Playing Handicap is his or her Course Handicap times the allowance.
  HandicapShares shares;
  TeamHoleRule holes;
};

// Every format, id 1 first.
std::span<const TeamFormatRow> TeamFormats();

// The row of a format id; nullptr for individual play (0) and for a word
// no row has.
const TeamFormatRow* FindTeamFormat(std::uint16_t id);
// The row of the header's format, nullptr for individual play.
const TeamFormatRow* TeamFormatOf(ConstHeaderRecord header);

// The scores that count on each hole: the header's N (1 to 4; 0 and any
// other word read as 1) for a format that counts best scores, else 1.
std::uint16_t CountingScores(const TeamFormatRow& format, ConstHeaderRecord header);

// The allowance a team of this size plays at: the header's (1 to 100) when
// the format takes one and it is set, else the recommended one.
std::uint16_t TeamAllowance(const TeamFormatRow& format, ConstHeaderRecord header,
                            std::size_t teamSize);

// The hole rules of the two kinds of ball.
EntryResult BestResultsOfTeam(const ScoringMethodRow& method, const HoleArray& par,
                              const TeamCards& team);
EntryResult OneBallOfTeam(const ScoringMethodRow& method, const HoleArray& par,
                          const TeamCards& team);

// What Edit Scores and the reports refuse when a team format is played
// under a method that does not play as teams (Peoria Rules, Callaway Rules).
constexpr const char* kTeamMethodRefusal =
    "Team play is scored by Scratch, Handicap, Stableford or Par/Bogey.";
constexpr const char* kNoTeamsRefusal = "No teams have been formed.";
constexpr const char* kLargestTeamRule = "A team has at most 4 players.";

}  // namespace vernmark
