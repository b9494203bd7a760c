#include "scoring/team_play.h"

#include <algorithm>
#include <map>

#include "scoring/countback.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/stableford.h"
#include "tournament/name_order.h"

namespace vernmark {
namespace {

bool NameBefore(const TournamentRecord* a, const TournamentRecord* b) {
  const int order = CompareNames(PlayerDisplayName(ConstPlayerRecord(*a)),
                                 PlayerDisplayName(ConstPlayerRecord(*b)));
  if (order != 0) return order < 0;
  return ConstPlayerRecord(*a).id() < ConstPlayerRecord(*b).id();
}

std::string ShortName(ConstPlayerRecord player) {
  const std::string last = player.lastName();
  return last.empty() ? player.firstName() : last;
}

std::string Joined(const Team& team, const char* separator,
                   std::string (*nameOf)(ConstPlayerRecord)) {
  std::string text;
  for (const TournamentRecord* member : team.members) {
    if (!text.empty()) text += separator;
    text += nameOf(ConstPlayerRecord(*member));
  }
  return text;
}

std::string SizeRefusal(const Team& team, const char* rule) {
  const std::size_t size = team.members.size();
  return "Team " + std::to_string(team.number) + " (" + team.name + ") has " +
         std::to_string(size) + (size == 1 ? " player. " : " players. ") + rule;
}

// A one-ball team receives its strokes by the men's stroke indexes, or the
// women's when every player is a woman.
StrokeIndexes OneBallStrokeIndexes(ConstHeaderRecord header, const Team& team) {
  const bool allWomen =
      std::all_of(team.members.begin(), team.members.end(), [](const TournamentRecord* member) {
        return ConstPlayerRecord(*member).gender() == kFemale;
      });
  return PlayerStrokeIndexes(header, allWomen ? kFemale : kMale);
}

// The denominator of a Course Handicap in units times an allowance and a
// share, both in percent.
constexpr std::int64_t kSharedUnits = kCourseHandicapUnits * 100 * 100;

std::int32_t PlayerAtAllowance(std::int64_t courseHandicapUnits, std::uint16_t allowance) {
  return RoundHalfUp(courseHandicapUnits * allowance, kCourseHandicapUnits * 100);
}

// The value a block is ordered by, smaller first; none for a team without
// a result or not playing.
std::optional<std::int64_t> OrderValue(const TeamResult& result, const ScoringMethodRow& method) {
  if (!result.scored() || !result.playing()) return std::nullopt;
  if (method.rankedBy == RankedBy::kMorePoints) return -std::int64_t{result.entry.totals.points};
  return result.entry.totals.netScore;
}

bool TeamNameBefore(const TeamResult* a, const TeamResult* b) {
  const int order = CompareNames(a->team->name, b->team->name);
  if (order != 0) return order < 0;
  return a->team->number < b->team->number;
}

}  // namespace

std::vector<Team> FormTeams(const std::vector<TournamentRecord>& records) {
  std::map<std::uint16_t, Team> byNumber;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const std::uint16_t number = ConstPlayerRecord(record).team();
    if (number == 0) continue;
    Team& team = byNumber[number];
    team.number = number;
    team.members.push_back(&record);
  }
  std::vector<Team> teams;
  teams.reserve(byNumber.size());
  for (auto& [number, team] : byNumber) {
    std::sort(team.members.begin(), team.members.end(), NameBefore);
    team.cardPlayer = *std::min_element(
        team.members.begin(), team.members.end(), [](const auto* a, const auto* b) {
          return ConstPlayerRecord(*a).id() < ConstPlayerRecord(*b).id();
        });
    team.name = TeamName(team);
    teams.push_back(std::move(team));
  }
  return teams;
}

std::string TeamName(const Team& team) {
  return Joined(team, " / ", ShortName);
}

std::string TeamPlayers(const Team& team) {
  return Joined(team, "; ", PlayerDisplayName);
}

std::string TeamMethodRefusal(ConstHeaderRecord header) {
  if (TeamFormatOf(header) == nullptr) return {};
  return MethodOf(header).playsAsTeams ? std::string() : kTeamMethodRefusal;
}

std::string TeamPlayRefusal(ConstHeaderRecord header, const std::vector<Team>& teams) {
  const TeamFormatRow* format = TeamFormatOf(header);
  if (format == nullptr) return {};
  if (std::string refusal = TeamMethodRefusal(header); !refusal.empty()) return refusal;
  if (teams.empty()) return kNoTeamsRefusal;
  for (const Team& team : teams) {
    const std::size_t size = team.members.size();
    if (size > kLargestTeam) return SizeRefusal(team, kLargestTeamRule);
    if (size < format->fewestPlayers || size > format->mostPlayers)
      return SizeRefusal(team, format->sizeRule);
  }
  return {};
}

std::int64_t TeamCourseHandicapUnits(ConstHeaderRecord header, ConstPlayerRecord player) {
  if (const std::optional<std::int64_t> units = CourseHandicapUnitsOf(header, player))
    return *units;
  return std::int64_t{player.handicap()} * kCourseHandicapUnits;
}

std::vector<std::int32_t> TeamHandicaps(ConstHeaderRecord header, const TeamFormatRow& format,
                                        const Team& team) {
  const std::size_t size = team.members.size();
  const bool eachPlayer = format.ball == TeamBall::kEachPlayersOwn;
  std::vector<std::int32_t> handicaps(eachPlayer ? size : 1, 0);
  if (!MethodOf(header).takesHandicapIndex || size == 0) return handicaps;
  const std::uint16_t allowance = TeamAllowance(format, header, size);
  std::vector<std::int64_t> units;
  units.reserve(size);
  for (const TournamentRecord* member : team.members)
    units.push_back(TeamCourseHandicapUnits(header, ConstPlayerRecord(*member)));
  if (eachPlayer) {
    for (std::size_t k = 0; k < size; ++k) handicaps[k] = PlayerAtAllowance(units[k], allowance);
    return handicaps;
  }
  // The shares go from the lowest Course Handicap to the highest; the sum
  // is rounded once.
  std::sort(units.begin(), units.end());
  std::int64_t weighted = 0;
  if (size <= kLargestTeam) {
    for (std::size_t k = 0; k < size; ++k) weighted += units[k] * format.shares[size][k];
  }
  handicaps[0] = RoundHalfUp(weighted * allowance, kSharedUnits);
  return handicaps;
}

std::string TeamHandicapText(const std::vector<std::int32_t>& handicaps) {
  std::string text;
  for (const std::int32_t handicap : handicaps) {
    if (!text.empty()) text += '/';
    text += HandicapText(handicap);
  }
  return text;
}

TeamSizes CountTeamSizes(const std::vector<TournamentRecord>& records) {
  TeamSizes sizes;
  for (const TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind) CountTeamSize(ConstPlayerRecord(record), sizes);
  }
  return sizes;
}

void CountTeamSize(ConstPlayerRecord player, TeamSizes& sizes) {
  if (player.team() != 0) ++sizes[player.team()];
}

std::size_t TeamSizeOf(const TeamSizes& sizes, ConstPlayerRecord player) {
  if (player.team() == 0) return 0;
  const auto found = sizes.find(player.team());
  return found != sizes.end() ? found->second : 0;
}

std::optional<std::int32_t> TeamPlayerPlayingHandicap(ConstHeaderRecord header,
                                                      ConstPlayerRecord player,
                                                      std::size_t teamSize) {
  const TeamFormatRow* format = TeamFormatOf(header);
  if (format == nullptr || format->ball != TeamBall::kEachPlayersOwn) return std::nullopt;
  if (player.team() == 0 || teamSize == 0 || !MethodOf(header).takesHandicapIndex)
    return std::nullopt;
  return PlayerAtAllowance(TeamCourseHandicapUnits(header, player),
                           TeamAllowance(*format, header, teamSize));
}

std::optional<TeamCard> TeamCardOf(ConstHeaderRecord header,
                                   const std::vector<TournamentRecord>& records,
                                   std::uint16_t playerId) {
  const TeamFormatRow* format = TeamFormatOf(header);
  if (format == nullptr) return std::nullopt;
  std::uint16_t number = 0;
  for (const TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind && ConstPlayerRecord(record).id() == playerId) {
      number = ConstPlayerRecord(record).team();
      break;
    }
  }
  if (number == 0) return std::nullopt;
  std::vector<TournamentRecord> members;
  for (const TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind && ConstPlayerRecord(record).team() == number)
      members.push_back(record);
  }
  const std::vector<Team> teams = FormTeams(members);
  const Team& team = teams.front();
  TeamCard card;
  card.number = number;
  card.name = team.name;
  card.oneBall = format->ball == TeamBall::kOneBall;
  card.cardPlayerId = ConstPlayerRecord(*team.cardPlayer).id();
  card.teamSize = team.members.size();
  if (card.oneBall) {
    card.handicap = TeamHandicaps(header, *format, team).front();
    card.indexes = OneBallStrokeIndexes(header, team);
  }
  return card;
}

std::uint16_t TeamStatus(const TeamFormatRow& format, const Team& team) {
  constexpr std::uint16_t playingStatus = kPlaying;
  if (team.cardPlayer == nullptr) return playingStatus;
  const std::uint16_t card = ConstPlayerRecord(*team.cardPlayer).status();
  const auto playing = [](const TournamentRecord* member) {
    return ConstPlayerRecord(*member).playing();
  };
  if (format.ball == TeamBall::kEachPlayersOwn) {
    return std::any_of(team.members.begin(), team.members.end(), playing) ? playingStatus : card;
  }
  if (card != playingStatus) return card;
  const auto out = std::find_if_not(team.members.begin(), team.members.end(), playing);
  return out != team.members.end() ? ConstPlayerRecord(**out).status() : playingStatus;
}

TeamResult ScoreTeam(ConstHeaderRecord header, const TeamFormatRow& format, const Team& team) {
  TeamResult result;
  result.team = &team;
  result.handicaps = TeamHandicaps(header, format, team);
  result.status = TeamStatus(format, team);
  TeamCards cards;
  cards.counting = CountingScores(format, header);
  cards.holes = PlayedHolesOf(header);
  if (format.ball == TeamBall::kEachPlayersOwn) {
    for (std::size_t k = 0; k < team.members.size(); ++k) {
      const ConstPlayerRecord player(*team.members[k]);
      // A player who is not playing gives the team no results (while
      // another plays; a team with none playing keeps its cards, as a
      // player who is not playing keeps his or her own).
      if (!player.playing() && result.playing()) continue;
      cards.cards.push_back({player.scores(), result.handicaps[k],
                             PlayerStrokeIndexes(header, player.gender()), cards.holes});
    }
  } else if (team.cardPlayer != nullptr) {
    cards.cards.push_back({ConstPlayerRecord(*team.cardPlayer).scores(), result.handicaps[0],
                           OneBallStrokeIndexes(header, team), cards.holes});
  }
  result.entry = format.holes(MethodOf(header), header.par(), cards);
  return result;
}

std::vector<TeamStanding> TeamsByName(const std::vector<const TeamResult*>& block) {
  std::vector<const TeamResult*> ordered = block;
  std::stable_sort(ordered.begin(), ordered.end(), TeamNameBefore);
  std::vector<TeamStanding> standings;
  standings.reserve(ordered.size());
  for (const TeamResult* result : ordered) standings.push_back({result, 0, 0});
  return standings;
}

std::vector<TeamStanding> PlaceTeams(const std::vector<const TeamResult*>& block,
                                     const ScoringMethodRow& method, bool countback) {
  const bool onStrokes = method.rankedBy == RankedBy::kFewerStrokes;
  const auto incomplete = [&](const TeamResult* team) {
    return countback && onStrokes && !team->entry.complete;
  };
  // Two teams of one score still level: both incomplete, or both complete
  // with equal countback values (always, without countback).
  const auto level = [&](const TeamResult* a, const TeamResult* b) {
    if (!countback) return true;
    if (incomplete(a) != incomplete(b)) return false;
    return incomplete(a) || a->entry.countback == b->entry.countback;
  };
  std::vector<const TeamResult*> ordered = block;
  std::stable_sort(ordered.begin(), ordered.end(), [&](const TeamResult* a, const TeamResult* b) {
    if (a->playing() != b->playing()) return a->playing();
    const std::optional<std::int64_t> va = OrderValue(*a, method);
    const std::optional<std::int64_t> vb = OrderValue(*b, method);
    if (va.has_value() != vb.has_value()) return va.has_value();
    if (va && *va != *vb) return *va < *vb;
    if (va && countback) {
      if (incomplete(a) != incomplete(b)) return incomplete(b);
      if (!incomplete(a) && a->entry.countback != b->entry.countback)
        return a->entry.countback < b->entry.countback;
    }
    return TeamNameBefore(a, b);
  });

  std::vector<TeamStanding> standings;
  standings.reserve(ordered.size());
  std::uint16_t place = 0;
  for (std::size_t k = 0; k < ordered.size(); ++k) {
    const TeamResult* team = ordered[k];
    const std::optional<std::int64_t> value = OrderValue(*team, method);
    TeamStanding standing{team, 0, 0};
    if (!value) {
      standings.push_back(standing);
      continue;
    }
    const auto sameScore = [&](std::size_t other) {
      return other < ordered.size() && OrderValue(*ordered[other], method) == value;
    };
    const bool afterSame = k > 0 && sameScore(k - 1);
    const bool beforeSame = sameScore(k + 1);
    const bool tiedAbove = afterSame && level(ordered[k - 1], team);
    const bool tiedBelow = beforeSame && level(team, ordered[k + 1]);
    if (!tiedAbove) place = static_cast<std::uint16_t>(k + 1);
    standing.place = place;
    if (countback) {
      if (incomplete(team) && (afterSame || beforeSame)) {
        standing.countbackStep = kCountbackIncomplete;
      } else if (tiedAbove || tiedBelow) {
        standing.countbackStep = kCountbackTied;
      } else if (afterSame) {
        standing.countbackStep =
            DecidingCountbackStep(ordered[k - 1]->entry.countback, team->entry.countback);
      } else if (beforeSame && !incomplete(ordered[k + 1])) {
        standing.countbackStep =
            DecidingCountbackStep(team->entry.countback, ordered[k + 1]->entry.countback);
      }
    }
    standings.push_back(standing);
  }
  return standings;
}

}  // namespace vernmark
