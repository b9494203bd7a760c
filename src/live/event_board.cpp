#include "live/event_board.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include "base/app_context.h"
#include "scoring/event_standings.h"
#include "tournament/name_order.h"

namespace vernmark {
namespace {

// What the rounds read last were read from: the event, the round, the
// open tournament's file and every tournament file of DATA with its size
// and time of change.
struct RoundsKey {
  std::string eventName;
  std::uint16_t round = 0;
  std::string ownPath;
  std::string dataDirectory;
  // name, inode (a save puts a new file in place), size, time of change
  std::vector<std::tuple<std::string, std::uint64_t, std::int64_t, std::int64_t>> files;
  bool operator==(const RoundsKey&) const = default;
};

RoundsKey KeyOf(ConstHeaderRecord header) {
  RoundsKey key;
  key.eventName = header.eventName();
  for (char& c : key.eventName) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  key.round = header.roundNumber();
  key.ownPath = App().tournamentFileName;
  key.dataDirectory = App().dataDirectory;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(App().dataDirectory, error)) {
    const std::string name = entry.path().filename().string();
    if (TournamentNumberInName(name) < 0) continue;
    struct stat facts {};
    if (::stat(entry.path().c_str(), &facts) != 0) continue;
    key.files.emplace_back(name, static_cast<std::uint64_t>(facts.st_ino),
                           static_cast<std::int64_t>(facts.st_size),
                           static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1000000000 +
                               facts.st_mtim.tv_nsec);
  }
  std::sort(key.files.begin(), key.files.end());
  return key;
}

struct KeptRounds {
  bool valid = false;
  RoundsKey key;
  bool eventRound = false;
  std::vector<TournamentData> earlier;
};

KeptRounds& Kept() {
  static KeptRounds kept;
  return kept;
}

TournamentData RoundOfSource(const BoardSource& source) {
  TournamentData data;
  data.path = App().tournamentFileName;
  data.header = source.header;
  for (std::size_t i = 1; i < source.records.size(); ++i) {
    if (source.records[i].kind() != kBlankKind) data.records.push_back(source.records[i]);
  }
  return data;
}

}  // namespace

void TakeEarlierRounds(BoardSource& source) {
  source.eventRound = false;
  source.earlierRounds.clear();
  const ConstHeaderRecord header(source.header);
  const std::uint16_t round = header.roundNumber();
  if (header.eventName().empty() || round == 0 || round > kMostEventRounds) return;
  KeptRounds& kept = Kept();
  RoundsKey key = KeyOf(header);
  if (!kept.valid || !(kept.key == key)) {
    kept = KeptRounds{};
    kept.valid = true;
    kept.key = std::move(key);
    OpenTournament open;
    open.path = App().tournamentFileName;
    open.data = RoundOfSource(source);
    EventRounds event;
    std::string refusal;
    if (ReadEventRounds(header.eventName(), &open, event, refusal) == kOk && refusal.empty() &&
        EventMethodClash(event.name, event.rounds).empty()) {
      kept.eventRound = true;
      for (TournamentData& data : event.rounds) {
        if (ConstHeaderRecord(data.header).roundNumber() < round)
          kept.earlier.push_back(std::move(data));
      }
    }
  }
  source.eventRound = kept.eventRound;
  source.earlierRounds = kept.earlier;
}

bool AddEventTotals(const BoardSource& source, std::vector<BoardEntry>& entries) {
  if (!source.eventRound) return false;
  std::vector<TournamentData> rounds = source.earlierRounds;
  rounds.push_back(RoundOfSource(source));
  const EventStandings standings = StandEvent(rounds, EventOptions{});
  const TournamentData& today = rounds.back();
  struct Totals {
    std::vector<std::string> rounds;
    std::string total;
  };
  std::unordered_map<std::uint16_t, Totals> byId;
  for (const EventEntry& entry : standings.entries) {
    const std::optional<std::size_t> record = entry.rounds.back().record;
    if (!record) continue;
    Totals totals;
    for (const RoundCell& cell : entry.rounds)
      totals.rounds.push_back(RoundCellText(cell, standings.column));
    if (entry.thru > 0) totals.total = EventScoreText(entry.total, standings.column);
    byId[ConstPlayerRecord(today.records[*record]).id()] = std::move(totals);
  }
  for (BoardEntry& entry : entries) {
    const auto found = byId.find(entry.id);
    if (found == byId.end()) continue;
    entry.rounds = found->second.rounds;
    entry.total = found->second.total;
  }
  return true;
}

}  // namespace vernmark
