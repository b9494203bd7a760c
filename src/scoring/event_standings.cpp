#include "scoring/event_standings.h"

#include <algorithm>

#include "scoring/entry_result.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"
#include "tournament/player_matching.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

std::int32_t ScoreShown(const EntryResult& result, EventScoreBasis basis, ResultColumn column) {
  if (basis == EventScoreBasis::kGross) return result.totals.grossScore;
  switch (column) {
    case ResultColumn::kScore:
      return result.totals.grossScore;
    case ResultColumn::kNet:
      return result.totals.netScore;
    case ResultColumn::kPoints:
    case ResultColumn::kResult:
      return result.totals.points;
  }
  return result.totals.netScore;
}

RoundCell CellOf(ConstHeaderRecord header, ConstPlayerRecord player, std::size_t teamSize,
                 EventScoreBasis basis, ResultColumn column) {
  RoundCell cell;
  if (!player.playing()) {
    cell.kind = RoundCellKind::kNotPlaying;
    cell.status = player.status();
    return cell;
  }
  const EntryResult result = ScorePlayer(header, player, teamSize);
  if (result.holesPlayed == 0) return cell;
  cell.kind = RoundCellKind::kScore;
  cell.score = ScoreShown(result, basis, column);
  cell.countback = basis == EventScoreBasis::kGross ? result.grossCountback : result.countback;
  return cell;
}

// A round after a missed cut: the player was in an earlier round, is in
// none from this one on, and was playing in the last one he or she was in.
void MarkMissedCuts(EventEntry& entry) {
  std::optional<std::size_t> last;
  for (std::size_t r = 0; r < entry.rounds.size(); ++r) {
    if (entry.rounds[r].record) last = r;
  }
  if (!last || entry.rounds[*last].kind == RoundCellKind::kNotPlaying) return;
  for (std::size_t r = *last + 1; r < entry.rounds.size(); ++r)
    entry.rounds[r].kind = RoundCellKind::kMissedCut;
}

void AddUp(EventEntry& entry) {
  entry.total = 0;
  entry.thru = 0;
  for (const RoundCell& cell : entry.rounds) {
    if (cell.kind == RoundCellKind::kScore) {
      entry.total += cell.score;
      ++entry.thru;
    } else if (cell.kind == RoundCellKind::kNotPlaying) {
      entry.status = cell.status;
    }
  }
}

// The countback over the rounds with a score, the last first: <0 when a
// is better.
int CompareCountback(const EventEntry& a, const EventEntry& b) {
  auto ra = a.rounds.rbegin();
  auto rb = b.rounds.rbegin();
  for (;;) {
    while (ra != a.rounds.rend() && ra->kind != RoundCellKind::kScore) ++ra;
    while (rb != b.rounds.rend() && rb->kind != RoundCellKind::kScore) ++rb;
    if (ra == a.rounds.rend() || rb == b.rounds.rend()) return 0;
    if (ra->countback != rb->countback) return ra->countback < rb->countback ? -1 : 1;
    ++ra;
    ++rb;
  }
}

bool ByName(const EventEntry& a, const EventEntry& b) {
  const int order = CompareNames(a.name, b.name);
  return order != 0 ? order < 0 : a.player < b.player;
}

}  // namespace

bool AheadOnTotal(const EventEntry& a, const EventEntry& b, bool moreIsBetter) {
  if (a.thru != b.thru) return a.thru > b.thru;
  if (a.total != b.total) return moreIsBetter ? a.total > b.total : a.total < b.total;
  return false;
}

std::string EventMethodClash(std::string_view eventName,
                             const std::vector<TournamentData>& rounds) {
  for (const TournamentData& round : rounds) {
    if (ConstHeaderRecord(round.header).scoringMethod() !=
        ConstHeaderRecord(rounds.front().header).scoringMethod()) {
      return "The rounds of \"" + std::string(eventName) +
             "\" are not played under one scoring method.";
    }
  }
  return {};
}

EventStandings StandEvent(const std::vector<TournamentData>& rounds, const EventOptions& options) {
  EventStandings standings;
  if (rounds.empty()) return standings;
  const ScoringMethodRow& method = MethodOf(ConstHeaderRecord(rounds.back().header));
  const bool gross = options.basis == EventScoreBasis::kGross;
  standings.column = gross ? ResultColumn::kScore : method.column;
  standings.moreIsBetter = !gross && method.rankedBy == RankedBy::kMorePoints;

  std::vector<EventEntry>& entries = standings.entries;
  PlayerMatcher matcher;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    const TournamentData& round = rounds[r];
    const ConstHeaderRecord header(round.header);
    const TeamSizes teams = CountTeamSizes(round.records);
    matcher.StartTournament();
    for (std::size_t i = 0; i < round.records.size(); ++i) {
      if (round.records[i].kind() != kPlayerKind) continue;
      const ConstPlayerRecord player(round.records[i]);
      const std::size_t p = matcher.Match(player);
      if (p == entries.size()) {
        entries.emplace_back();
        entries.back().player = p;
        entries.back().rounds.resize(rounds.size());
      }
      EventEntry& entry = entries[p];
      entry.name = PlayerDisplayName(player);
      RoundCell cell =
          CellOf(header, player, TeamSizeOf(teams, player), options.basis, standings.column);
      cell.record = i;
      entry.rounds[r] = cell;
    }
  }
  for (EventEntry& entry : entries) {
    MarkMissedCuts(entry);
    AddUp(entry);
  }

  // The players with a score, ranked; then those without one; then those
  // who were not playing.
  auto groupOf = [](const EventEntry& entry) {
    if (entry.status != kPlaying) return 2;
    return entry.thru > 0 ? 0 : 1;
  };
  const bool moreIsBetter = standings.moreIsBetter;
  auto scoreOrder = [&](const EventEntry& a, const EventEntry& b) {
    if (AheadOnTotal(a, b, moreIsBetter)) return -1;
    if (AheadOnTotal(b, a, moreIsBetter)) return 1;
    return options.countback ? CompareCountback(a, b) : 0;
  };
  std::sort(entries.begin(), entries.end(), [&](const EventEntry& a, const EventEntry& b) {
    const int ga = groupOf(a);
    const int gb = groupOf(b);
    if (ga != gb) return ga < gb;
    if (ga == 0) {
      if (const int order = scoreOrder(a, b); order != 0) return order < 0;
    }
    return ByName(a, b);
  });
  for (std::size_t i = 0; i < entries.size() && groupOf(entries[i]) == 0; ++i) {
    const bool sameAsAbove = i > 0 && scoreOrder(entries[i - 1], entries[i]) == 0;
    entries[i].rank = sameAsAbove ? entries[i - 1].rank : static_cast<std::uint32_t>(i + 1);
    if (sameAsAbove) entries[i - 1].tied = entries[i].tied = true;
  }
  if (options.byName) std::stable_sort(entries.begin(), entries.end(), ByName);
  return standings;
}

std::string EventScoreText(std::int32_t score, ResultColumn column) {
  return column == ResultColumn::kResult ? ResultText(score) : std::to_string(score);
}

std::string RoundCellText(const RoundCell& cell, ResultColumn column) {
  switch (cell.kind) {
    case RoundCellKind::kScore:
      return EventScoreText(cell.score, column);
    case RoundCellKind::kMissedCut:
      return "MC";
    case RoundCellKind::kNotPlaying:
      return PlayerStatusMark(cell.status);
    case RoundCellKind::kNotPlayed:
      break;
  }
  return {};
}

std::string EventRankText(const EventEntry& entry) {
  if (entry.status != kPlaying) return PlayerStatusMark(entry.status);
  return entry.rank != 0 ? std::to_string(entry.rank) : std::string();
}

}  // namespace vernmark
