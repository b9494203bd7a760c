#include "live/player_card.h"

#include "live/json_text.h"
#include "live/live_standing.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "scoring/stableford.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"

namespace vernmark {
namespace {

std::string NumberOrNull(bool given, std::int64_t value) {
  return given ? std::to_string(value) : std::string("null");
}

std::string GroupName(const BoardSource& source, std::uint16_t groupId) {
  if (groupId == 0) return {};
  for (const TournamentRecord& record : source.records) {
    if (record.kind() == kGroupKind && ConstGroupRecord(record).id() == groupId)
      return ConstGroupRecord(record).name();
  }
  return {};
}

}  // namespace

bool PlayerCardJson(const BoardSource& source, std::uint16_t id, std::string& json) {
  const TournamentRecord* found = nullptr;
  for (const TournamentRecord& record : source.records) {
    if (record.kind() == kPlayerKind && ConstPlayerRecord(record).id() == id) {
      found = &record;
      break;
    }
  }
  if (found == nullptr || id == 0) return false;
  const ConstHeaderRecord header(source.header);
  const ConstPlayerRecord player(*found);
  const ScoringMethodRow& method = MethodOf(header);
  const bool byGross = RankingColumn(header.scoringMethod(), source.orders) == "gross";
  const LiveStanding standing = StandingOf(header, player, LiveScoreOf(method, byGross),
                                           TeamSizeOf(CountTeamSizes(source.records), player));
  const bool scoresPoints = method.holeRule != nullptr;
  const HoleArray par = header.par();
  const StrokeIndexes indexes = PlayerStrokeIndexes(header, player.gender());
  const PlayedHoles played = PlayedHolesOf(header);

  json = "{\"id\":" + std::to_string(id) + ",\"player\":" + JsonString(PlayerDisplayName(player)) +
         ",\"group\":" + JsonString(GroupName(source, player.groupId())) +
         ",\"handicap\":" + JsonString(HandicapText(standing.card.totals.handicap)) +
         ",\"holes\":[";
  bool first = true;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    if (!played.Includes(hole)) continue;
    const HoleResult& each = standing.card.holes[hole];
    const bool scored = each.strokes != 0;
    json += first ? "{" : ",{";
    first = false;
    json += "\"hole\":" + std::to_string(hole + 1) + ",\"par\":" + std::to_string(par[hole]) +
            ",\"si\":" + NumberOrNull(indexes[hole] != 0, indexes[hole]) +
            ",\"strokes\":" + NumberOrNull(scored, each.strokes) +
            ",\"received\":" + std::to_string(each.received) +
            ",\"net\":" + NumberOrNull(scored, each.netStrokes) +
            ",\"points\":" + NumberOrNull(scored && scoresPoints, each.points) + "}";
  }
  json += "],\"gross\":" + std::to_string(standing.card.totals.grossScore) +
          ",\"net\":" + std::to_string(standing.card.totals.netScore) +
          ",\"points\":" + NumberOrNull(scoresPoints, standing.pointsSoFar) +
          ",\"to_par\":" + NumberOrNull(standing.toPar.has_value(), standing.toPar.value_or(0)) + "}";
  return true;
}

}  // namespace vernmark
