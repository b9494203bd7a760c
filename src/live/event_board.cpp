/*
 * Puts the scores of an event's earlier rounds and the event's total on the entries of a live
 * board. TakeEarlierRounds reads the event's rounds and keeps the result, or the failure, in one
 * static store beside a key of what it was read from; while the key stays equal nothing is read
 * again. AddEventTotals then joins the source's own round to them as the last one, has StandEvent
 * score them and matches the results to the entries by id, so TakeEarlierRounds must have filled
 * the source first.
 */
#include "live/event_board.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "base/app_context.h"
#include "records/system_calls.h"
#include "scoring/event_standings.h"
#include "tournament/current_tournament.h"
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

// The event's name is put in lower case, A to Z only, so that a change of case alone causes no new
// reading. File times are kept in nanoseconds, so two saves within one second can still differ.
RoundsKey KeyOf(ConstHeaderRecord header, const std::string& ownPath) {
  RoundsKey key;
  key.eventName = header.eventName();
  for (char& c : key.eventName) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  key.round = header.roundNumber();
  key.ownPath = ownPath;
  key.dataDirectory = App().dataDirectory;
  std::vector<sys::DirectoryEntry> entries;
  bool missing = false;
  if (!sys::ListDirectory(App().dataDirectory, entries, missing)) return key;
  for (const sys::DirectoryEntry& entry : entries) {
    if (TournamentNumberInName(entry.name) < 0) continue;
    sys::PathFacts facts;
    if (!sys::LookUpPath(App().dataDirectory + entry.name, facts) || !facts.exists) continue;
    key.files.emplace_back(entry.name, facts.fileId, facts.size,
                           facts.lastChanged * 1000000000 + facts.lastChangedNanoseconds);
  }
  // Sorted, because the key compares file by file and a directory may list its entries in any
  // order.
  std::sort(key.files.begin(), key.files.end());
  return key;
}

// What the last reading gave. valid tells a reading from none at all; eventRound stays false for
// one that failed or clashed.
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

// The source as one round. The first record is passed over because source.header stands for it,
// and blank records are dropped, so indexes here can differ from the source's.
TournamentData RoundOfSource(const BoardSource& source) {
  TournamentData data;
  data.path = source.tournamentFile;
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
  // The live window's tournament is the current one: its saved file is
  // the round the working file holds, read no more from DATA.
  source.tournamentFile = CurrentTournament().tournamentFileName;
  const ConstHeaderRecord header(source.header);
  const std::uint16_t round = header.roundNumber();
  if (header.eventName().empty() || round == 0 || round > kMostEventRounds) return;
  KeptRounds& kept = Kept();
  RoundsKey key = KeyOf(header, source.tournamentFile);
  if (!kept.valid || !(kept.key == key)) {
    kept = KeptRounds{};
    // Set before the reading, so that a failure is kept too and not tried again at each score.
    kept.valid = true;
    kept.key = std::move(key);
    OpenTournament open;
    open.path = source.tournamentFile;
    open.data = RoundOfSource(source);
    EventRounds event;
    std::string refusal;
    if (ReadEventRounds(header.eventName(), &open, event, refusal) == kOk && refusal.empty() &&
        EventMethodClash(event.name, event.rounds).empty()) {
      kept.eventRound = true;
      for (TournamentData& data : event.rounds) {
        // Only lower round numbers are kept: in round 3, rounds 1 and 2 stay, while 3 itself comes
        // fresh from the source in AddEventTotals.
        if (ConstHeaderRecord(data.header).roundNumber() < round)
          kept.earlier.push_back(std::move(data));
      }
    }
  }
  source.eventRound = kept.eventRound;
  source.earlierRounds = kept.earlier;
}

void ForgetEarlierRounds() {
  Kept() = KeptRounds{};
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
    // The last cell is taken as this round's, which was pushed last; its record is an index into
    // today.records, and an entry without one has no id to match by.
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
