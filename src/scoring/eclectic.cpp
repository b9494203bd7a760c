#include "scoring/eclectic.h"

#include <algorithm>

#include "scoring/entry_result.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"
#include "tournament/player_matching.h"

namespace vernmark {

std::string EclecticParsClash(std::string_view eventName,
                              const std::vector<TournamentData>& rounds) {
  for (const TournamentData& round : rounds) {
    if (ConstHeaderRecord(round.header).par() != ConstHeaderRecord(rounds.front().header).par()) {
      return "The rounds of \"" + std::string(eventName) + "\" are not played on the same pars.";
    }
  }
  return {};
}

std::vector<EclecticEntry> EclecticOf(const std::vector<TournamentData>& rounds, bool net) {
  std::vector<EclecticEntry> entries;
  PlayerMatcher matcher;
  for (const TournamentData& round : rounds) {
    const ConstHeaderRecord header(round.header);
    const TeamSizes teams = CountTeamSizes(round.records);
    matcher.StartTournament();
    for (const TournamentRecord& record : round.records) {
      if (record.kind() != kPlayerKind) continue;
      const ConstPlayerRecord player(record);
      const std::size_t p = matcher.Match(player);
      if (p == entries.size()) entries.emplace_back();
      EclecticEntry& entry = entries[p];
      entry.name = PlayerDisplayName(player);
      if (!player.playing()) continue;
      const EntryResult result = ScorePlayer(header, player, TeamSizeOf(teams, player));
      for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
        const HoleResult& played = result.holes[hole];
        if (played.strokes == 0) continue;
        const std::int32_t score = net ? played.netStrokes : played.strokes;
        std::optional<std::int32_t>& best = entry.best[hole];
        if (!best || score < *best) best = score;
      }
    }
  }
  for (EclecticEntry& entry : entries) {
    for (const std::optional<std::int32_t>& best : entry.best) {
      if (!best) continue;
      entry.total += *best;
      ++entry.holes;
    }
  }
  std::erase_if(entries, [](const EclecticEntry& entry) { return entry.holes == 0; });
  auto ahead = [](const EclecticEntry& a, const EclecticEntry& b) {
    if (a.holes != b.holes) return a.holes > b.holes;
    return a.total < b.total;
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
    if (ahead(a, b)) return true;
    if (ahead(b, a)) return false;
    return CompareNames(a.name, b.name) < 0;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool shared = i > 0 && !ahead(entries[i - 1], entries[i]);
    entries[i].rank = shared ? entries[i - 1].rank : static_cast<std::uint32_t>(i + 1);
  }
  return entries;
}

}  // namespace vernmark
