// Team play over the rows of the team formats (team_format.h): the teams
// the players' team numbers form, what refuses them, their handicaps from
// the players' unrounded Course Handicaps with one rounding at the end,
// each team scored hole by hole as one entry (entry_result.h), and the
// places of a block of teams with their countback.
//
// Everything here works on the header and the records it is given, so
// the team report, the live board and score entry compute the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scoring/entry_result.h"
#include "scoring/scoring_method.h"
#include "scoring/team_format.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The players of one team number, in name order.
struct Team {
  std::uint16_t number = 0;
  std::vector<const TournamentRecord*> members;
  std::string name;  // TeamName
  // The team's card in one-ball formats: its player with the lowest id.
  const TournamentRecord* cardPlayer = nullptr;
};

// The teams of these records (players with a team number other than 0),
// by number; the records must outlive them.
std::vector<Team> FormTeams(const std::vector<TournamentRecord>& records);

// "Ames / Brown": the members' last names (a first name where a player has
// no last name) in name order.
std::string TeamName(const Team& team);
// "Ames, Pat; Brown, Jo": the members' display names in name order.
std::string TeamPlayers(const Team& team);

// The refusal of the tournament's team format, or empty when it can be
// played: under a method that plays no teams, kTeamMethodRefusal (also
// without teams); then kNoTeamsRefusal; then the first team that is too
// large, or not of its one-ball format's size, named with its players.
// Individual play is never refused.
std::string TeamPlayRefusal(ConstHeaderRecord header, const std::vector<Team>& teams);
// The method's refusal alone (Edit Scores and the individual reports).
std::string TeamMethodRefusal(ConstHeaderRecord header);

// A player's Course Handicap as team play takes it, in 1/1130 strokes:
// from the Handicap Index when it counts, else the typed handicap.
std::int64_t TeamCourseHandicapUnits(ConstHeaderRecord header, ConstPlayerRecord player);

// The handicaps a team plays with: each player's Playing Handicap (his or
// her own ball), or the team's one handicap (one ball); 0 each under a
// method that takes no Handicap Index (Scratch).
std::vector<std::int32_t> TeamHandicaps(ConstHeaderRecord header, const TeamFormatRow& format,
                                        const Team& team);
// "9/24", "13", "+1/12".
std::string TeamHandicapText(const std::vector<std::int32_t>& handicaps);

// The number of players of each team number, for the players' own
// Playing Handicaps under a best-scores format (PlayerHandicap).
using TeamSizes = std::unordered_map<std::uint16_t, std::size_t>;
TeamSizes CountTeamSizes(const std::vector<TournamentRecord>& records);
void CountTeamSize(ConstPlayerRecord player, TeamSizes& sizes);
std::size_t TeamSizeOf(const TeamSizes& sizes, ConstPlayerRecord player);

// Under a best-scores format, a player of a team of this size plays at
// the team allowance: his or her Course Handicap times it, rounded once.
// Nothing under any other format, for a player without a team, or under
// a method that takes no Handicap Index.
std::optional<std::int32_t> TeamPlayerPlayingHandicap(ConstHeaderRecord header,
                                                      ConstPlayerRecord player,
                                                      std::size_t teamSize);

// What a player's card plays with in team play: under a one-ball format
// the card of the team (its player with the lowest id) with the team's
// handicap and stroke indexes; under best scores the player's own with the
// team's size, for its allowance.
struct TeamCard {
  std::uint16_t number = 0;
  std::string name;  // "Ames / Brown"
  bool oneBall = false;
  std::uint16_t cardPlayerId = 0;
  std::int32_t handicap = 0;  // one ball: the team's
  StrokeIndexes indexes{};    // one ball: the team's
  std::size_t teamSize = 0;
};
// Nothing for individual play and for a player in no team (or none of that id).
std::optional<TeamCard> TeamCardOf(ConstHeaderRecord header,
                                   const std::vector<TournamentRecord>& records,
                                   std::uint16_t playerId);

// The status a team plays with (PlayerStatus). One ball: the status of
// the team's card when it is not playing, else that of the first other
// player in name order who is not playing (the team plays one ball, so a
// player out takes it out), else playing. Each player's own ball: playing
// while any of its players is playing (a player who is not playing gives
// no results), else the status of the team's player with the lowest id.
std::uint16_t TeamStatus(const TeamFormatRow& format, const Team& team);

// A team scored over the holes played: its holes and totals as one entry,
// its handicaps and its status.
struct TeamResult {
  const Team* team = nullptr;
  EntryResult entry;
  std::vector<std::int32_t> handicaps;
  std::uint16_t status = kPlaying;
  bool scored() const { return entry.totals.grossScore != 0; }
  bool playing() const { return status == kPlaying; }
};
TeamResult ScoreTeam(ConstHeaderRecord header, const TeamFormatRow& format, const Team& team);

// One team's line in a block, in the block's order.
struct TeamStanding {
  const TeamResult* result = nullptr;
  std::uint16_t place = 0;  // 0: no place (no result, or the block is in name order)
  int countbackStep = 0;    // countback.h: the step that parted it, kCountbackTied, ...
};

// A block of teams by the method's score, the best first, then the teams
// without a result (by name) and last the teams that are not playing (by
// name, without a place or countback); places as positions, ties sharing
// one (1, 2, 2, 4). With countback, each run of equal scores in countback
// order (the last 9, 6, 3 and the last hole of the team's hole results),
// then by name; a team still level shares its place and says "tied"; on
// strokes, a team with a hole short of its results comes after the
// complete ones of its score and says "incomplete".
std::vector<TeamStanding> PlaceTeams(const std::vector<const TeamResult*>& block,
                                     const ScoringMethodRow& method, bool countback);
// A block in the teams' name order, without places.
std::vector<TeamStanding> TeamsByName(const std::vector<const TeamResult*>& block);

}  // namespace vernmark
