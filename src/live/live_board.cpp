#include "live/live_board.h"

#include <algorithm>
#include <ctime>
#include <unordered_map>

#include "base/app_context.h"
#include "live/event_board.h"
#include "live/json_text.h"
#include "live/live_standing.h"
#include "live/team_board.h"
#include "records/record_file.h"
#include "records/record_store.h"
#include "records/system_calls.h"
#include "reports/field_records.h"
#include "reports/report_lines.h"
#include "reports/score_report_build.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"
#include "tournament/player_status.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The report's lines, built in memory from the source.
Status ReportLines(const BoardSource& source, std::vector<ScoreReportLine>& lines) {
  std::vector<std::uint8_t> plain(source.records.size() * kTournamentRecordSize);
  for (std::size_t i = 0; i < source.records.size(); ++i) {
    std::copy(source.records[i].bytes.begin(), source.records[i].bytes.end(),
              plain.begin() + static_cast<std::ptrdiff_t>(i * kTournamentRecordSize));
  }
  FieldRecords field;
  if (field.Open(NewMemoryRecordStore(kTournamentRecordSize, std::move(plain))) != kOk)
    return kFailed;
  LineSink<ScoreReportLine> sink;
  ScoreReportWidths widths;
  if (BuildScoreReport(source.orders, source.header, field, sink, widths) != kOk) return kFailed;
  RecordCount count = 0;
  if (sink.store().Count(count) != kOk) return kFailed;
  lines.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (ReadRecord(sink.store(), static_cast<RecordNumber>(i + 1), lines[i]) != kOk)
      return kFailed;
  }
  return kOk;
}

// The player records of the field, by id (every id is a word).
std::vector<const TournamentRecord*> PlayersById(const std::vector<TournamentRecord>& records) {
  std::vector<const TournamentRecord*> players(std::size_t{kLargestId} + 1, nullptr);
  for (const TournamentRecord& record : records) {
    if (record.kind() == kPlayerKind) players[ConstPlayerRecord(record).id()] = &record;
  }
  return players;
}

// Whether a rank is the mark of a team or player who is not playing (NR,
// DQ, WD).
bool IsStatusMark(const std::string& rank) {
  for (std::uint16_t status = 1; status < kPlayerStatusNames.size(); ++status) {
    if (rank == PlayerStatusMark(status)) return true;
  }
  return false;
}

// Where an entry stands in the order during play: scored, without a
// score, not playing.
enum class Standing { kScored, kNoScore, kNotPlaying };

struct Ranked {
  BoardEntry entry;
  Standing standing = Standing::kNoScore;
  std::int64_t value = 0;  // smaller better
  std::string resultSoFar;  // Par/Bogey: the result of the holes played
};

// The report's ranks of one block as positions: "T" where another line of
// the block shares the rank.
void PositionsFromRanks(std::vector<Ranked>::iterator first, std::vector<Ranked>::iterator last) {
  std::unordered_map<std::string, int> shared;
  for (auto it = first; it != last; ++it) ++shared[it->entry.rank];
  for (auto it = first; it != last; ++it) {
    BoardEntry& e = it->entry;
    if (it->standing == Standing::kNotPlaying) continue;
    e.position = e.rank.empty() ? "" : (shared[e.rank] > 1 ? "T" : "") + e.rank;
  }
}

// One block during play (ranked[first] to ranked[last - 1]): ranked by the
// score, more holes first among equals, then by name; no score and not
// playing last, by name. Gives the block's order, the indexes into ranked.
std::vector<std::size_t> RankDuringPlay(std::vector<Ranked>& ranked, std::size_t first,
                                        std::size_t last) {
  std::vector<std::size_t> order(last - first);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = first + i;
  std::stable_sort(order.begin(), order.end(), [&ranked](std::size_t x, std::size_t y) {
    const Ranked& a = ranked[x];
    const Ranked& b = ranked[y];
    if (a.standing != b.standing) return a.standing < b.standing;
    if (a.standing == Standing::kScored) {
      if (a.value != b.value) return a.value < b.value;
      if (a.entry.thru != b.entry.thru) return a.entry.thru > b.entry.thru;
    }
    return CompareNames(a.entry.player, b.entry.player) < 0;
  });
  for (std::size_t k = 0; k < order.size();) {
    Ranked& head = ranked[order[k]];
    if (head.standing != Standing::kScored) {
      // Not playing: the mark stays in the rank's place.
      if (head.standing == Standing::kNoScore) {
        head.entry.rank.clear();
        head.entry.position.clear();
      }
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < order.size() && ranked[order[end]].standing == Standing::kScored &&
           ranked[order[end]].value == head.value) {
      ++end;
    }
    const std::string place = std::to_string(k + 1);
    const std::string position = end - k > 1 ? "T" + place : place;
    for (; k < end; ++k) {
      ranked[order[k]].entry.rank = place;
      ranked[order[k]].entry.position = position;
    }
  }
  return order;
}

// The teams' entries (one block, in the team scores report's order by
// score), each with where its team stands during play.
void RankedTeams(ConstHeaderRecord header, const BoardSource& source, LiveScore by,
                 std::vector<Ranked>& ranked, bool& allFinished) {
  const std::unordered_map<std::uint16_t, LiveTeamStanding> standings =
      LiveTeamStandings(header, source.records, by);
  const bool byResult = MethodOf(header).column == ResultColumn::kResult;
  for (BoardEntry& entry : TeamBoardEntries(header, source.records, source.orders)) {
    Ranked r;
    const auto found = standings.find(entry.id);
    if (found != standings.end()) {
      const LiveTeamStanding& team = found->second;
      entry.thru = team.standing.thru;
      entry.finished = team.standing.finished;
      entry.toPar = team.standing.toPar;
      entry.strokes = team.strokes;
      r.value = team.standing.rankValue;
      r.standing = team.standing.thru > 0 ? Standing::kScored : Standing::kNoScore;
      if (byResult) r.resultSoFar = ResultText(team.standing.pointsSoFar);
    }
    // A team whose card is out (one ball: NR, DQ or WD) shows it.
    if (IsStatusMark(entry.rank)) {
      r.standing = Standing::kNotPlaying;
      entry.position = entry.rank;
    }
    if (r.standing != Standing::kNotPlaying && !entry.finished) allFinished = false;
    r.entry = std::move(entry);
    ranked.push_back(std::move(r));
  }
}

const char* BirdieKind(int underPar) {
  if (underPar >= 3) return "albatross";
  return underPar == 2 ? "eagle" : "birdie";
}

// The working file's time of last change, ISO 8601 in UTC; empty when it
// cannot be told.
std::string ChangedUtc(const std::string& path) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts) || !facts.exists) return {};
  const std::time_t seconds = static_cast<std::time_t>(facts.lastChanged);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::string ScoringMethodName(std::uint16_t method) {
  return MethodOf(method).name;
}

std::vector<std::string> BoardColumns(std::uint16_t method) {
  switch (MethodOf(method).column) {
    case ResultColumn::kScore: return {"gross"};
    case ResultColumn::kPoints: return {"gross", "handicap", "net", "points"};
    case ResultColumn::kResult: return {"gross", "handicap", "net", "result"};
    case ResultColumn::kNet: break;
  }
  return {"gross", "handicap", "net"};
}

std::string RankingColumn(std::uint16_t method, const ScoreReportOptions& orders) {
  const bool byNet =
      orders.primarySort == kSortByNetScore || orders.secondarySort == kThenByNetScore;
  const bool byGross =
      orders.primarySort == kSortByGrossScore || orders.secondarySort == kThenByGrossScore;
  if (byGross && !byNet) return "gross";
  return BoardColumns(method).back();
}

std::vector<std::string> BoardColumnsDuringPlay(std::uint16_t method) {
  std::vector<std::string> columns = BoardColumns(method);
  if (MethodOf(method).rankedBy == RankedBy::kFewerStrokes) columns.insert(columns.begin(), "to_par");
  return columns;
}

std::string RankingColumnDuringPlay(std::uint16_t method) {
  return MethodOf(method).rankedBy == RankedBy::kFewerStrokes ? "to_par"
                                                              : BoardColumns(method).back();
}

Status TakeBoardSource(const TournamentRecord& header, const ScoreReportOptions& orders,
                       BoardSource& source) {
  source.orders = orders;
  source.header = header;
  source.updated = ChangedUtc(App().workingFileName);
  if (ReadWorkingRecords(source.records) != kOk) return kFailed;
  TakeEarlierRounds(source);
  return kOk;
}

Status TakeBoardSource(const TournamentRecord& header, BoardSource& source) {
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) return kFailed;
  return TakeBoardSource(header, ScoreBuildOrders(record), source);
}

Status BuildLiveBoardFrom(const BoardSource& source, LiveBoard& board) {
  const ConstHeaderRecord header(source.header);
  const bool teams = ShowsTeams(header, source.records);
  std::vector<ScoreReportLine> lines;
  if (!teams && ReportLines(source, lines) != kOk) return kFailed;
  board = LiveBoard{};
  board.tournament = header.tournamentName();
  board.method = ScoringMethodName(header.scoringMethod());
  board.par = header.par();
  board.played = PlayedHolesOf(header);
  const ScoringMethodRow& method = MethodOf(header);
  const std::string finalRanking = RankingColumn(header.scoringMethod(), source.orders);
  const LiveScore by = LiveScoreOf(method, finalRanking == "gross");
  board.updated = source.updated;
  board.teams = teams;

  std::vector<Ranked> ranked;
  std::vector<std::size_t> blockStarts;
  bool allFinished = true;
  if (teams) {
    RankedTeams(header, source, by, ranked, allFinished);
    if (!ranked.empty()) blockStarts.push_back(0);
  }
  const std::vector<const TournamentRecord*> players =
      teams ? std::vector<const TournamentRecord*>{} : PlayersById(source.records);
  // Under a best-scores format a player plays at the team's allowance, as
  // the report has it.
  const TeamSizes teamSizes = teams ? TeamSizes{} : CountTeamSizes(source.records);
  ranked.reserve(ranked.size() + lines.size());
  int block = 1;
  for (const ScoreReportLine& line : lines) {
    if (line.isSeparator()) {
      if (!ranked.empty() && ranked.back().entry.block == block) ++block;
      continue;
    }
    if (ranked.empty() || ranked.back().entry.block != block) blockStarts.push_back(ranked.size());
    Ranked r;
    BoardEntry& entry = r.entry;
    entry.block = block;
    entry.rank = !line.playing()    ? PlayerStatusMark(line.status())
                 : line.rank() != 0 ? std::to_string(line.rank())
                                    : "";
    entry.id = line.playerId();
    entry.player = line.playerName();
    entry.gender = line.genderCode() == kFemale ? "F" : "M";
    entry.group = line.groupName();
    entry.flight = line.flightName();
    entry.gross = line.gross();
    entry.handicap = HandicapText(line.handicap());
    entry.net = line.net();
    if (method.column == ResultColumn::kResult) {
      entry.result = ResultColumnText(line, method.column);
    } else {
      entry.points = line.points();
    }
    if (const TournamentRecord* found = players[line.playerId()]) {
      const ConstPlayerRecord player(*found);
      const LiveStanding standing =
          StandingOf(header, player, by, TeamSizeOf(teamSizes, player));
      entry.thru = standing.thru;
      entry.finished = standing.finished;
      entry.toPar = standing.toPar;
      entry.strokes = player.scores();
      r.value = standing.rankValue;
      r.standing = standing.thru > 0 ? Standing::kScored : Standing::kNoScore;
      if (!line.playing()) {
        r.standing = Standing::kNotPlaying;
        entry.position = entry.rank;
      }
      if (method.column == ResultColumn::kResult) r.resultSoFar = ResultText(standing.pointsSoFar);
    }
    if (r.standing != Standing::kNotPlaying && !entry.finished) allFinished = false;
    ranked.push_back(std::move(r));
  }
  blockStarts.push_back(ranked.size());

  board.final = source.resultsFinal || allFinished;
  if (board.final) {
    board.columns = BoardColumns(header.scoringMethod());
    board.ranking = finalRanking;
  } else {
    board.columns = BoardColumnsDuringPlay(header.scoringMethod());
    board.ranking = RankingColumnDuringPlay(header.scoringMethod());
    // The report counts a hole not played as lost; during play it is not
    // lost yet.
    if (method.column == ResultColumn::kResult) {
      for (Ranked& r : ranked) {
        if (!r.resultSoFar.empty()) r.entry.result = r.resultSoFar;
      }
    }
  }
  board.entries.reserve(ranked.size());
  for (std::size_t b = 0; b + 1 < blockStarts.size(); ++b) {
    if (board.final) {
      const auto first = ranked.begin() + static_cast<std::ptrdiff_t>(blockStarts[b]);
      const auto last = ranked.begin() + static_cast<std::ptrdiff_t>(blockStarts[b + 1]);
      PositionsFromRanks(first, last);
      for (auto it = first; it != last; ++it) board.entries.push_back(std::move(it->entry));
    } else {
      for (const std::size_t i : RankDuringPlay(ranked, blockStarts[b], blockStarts[b + 1]))
        board.entries.push_back(std::move(ranked[i].entry));
    }
  }
  if (source.eventRound) board.eventTotals = AddEventTotals(source, board.entries);
  return kOk;
}

Status BuildLiveBoard(const TournamentRecord& header, const ScoreReportOptions& orders,
                      LiveBoard& board) {
  BoardSource source;
  if (TakeBoardSource(header, orders, source) != kOk) return kFailed;
  return BuildLiveBoardFrom(source, board);
}

Status BuildLiveBoard(const TournamentRecord& header, LiveBoard& board) {
  BoardSource source;
  if (TakeBoardSource(header, source) != kOk) return kFailed;
  return BuildLiveBoardFrom(source, board);
}

void CarryBirdies(const LiveBoard* before, LiveBoard& board) {
  board.birdies.clear();
  if (before == nullptr) return;
  std::unordered_map<std::uint16_t, const BoardEntry*> was;
  was.reserve(before->entries.size());
  for (const BoardEntry& e : before->entries) was[e.id] = &e;
  std::unordered_map<std::uint16_t, const BoardEntry*> now;
  now.reserve(board.entries.size());
  for (const BoardEntry& e : board.entries) now[e.id] = &e;
  const PlayedHoles played = board.played;
  auto birdieOf = [&board](const BoardEntry& e, std::size_t hole) -> const char* {
    const int under = static_cast<int>(board.par[hole]) - e.strokes[hole];
    return board.par[hole] != 0 && e.strokes[hole] != 0 && under >= 1 ? BirdieKind(under)
                                                                       : nullptr;
  };
  // The new ones, in the board's order.
  for (const BoardEntry& e : board.entries) {
    const auto old = was.find(e.id);
    if (old == was.end()) continue;  // a player new to the board brings no news of a hole
    for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
      if (!played.Includes(hole) || e.strokes[hole] == old->second->strokes[hole]) continue;
      const char* kind = birdieOf(e, hole);
      if (kind == nullptr) continue;
      board.birdies.push_back({e.id, e.player, static_cast<int>(hole + 1), kind, e.strokes[hole]});
    }
  }
  // Then those of before that the card still shows.
  for (const BoardBirdie& birdie : before->birdies) {
    if (board.birdies.size() >= kBoardBirdies) break;
    const auto e = now.find(birdie.id);
    if (e == now.end()) continue;
    if (e->second->strokes[static_cast<std::size_t>(birdie.hole - 1)] != birdie.strokes) continue;
    board.birdies.push_back(birdie);
    board.birdies.back().player = e->second->player;
  }
  if (board.birdies.size() > kBoardBirdies) board.birdies.resize(kBoardBirdies);
}

std::string ToParText(std::int32_t toPar) {
  if (toPar == 0) return "E";
  return (toPar > 0 ? "+" : "") + std::to_string(toPar);
}

std::string BoardJson(const LiveBoard& board, std::vector<std::size_t>* entryStarts) {
  std::string json = "{\"tournament\":" + JsonString(board.tournament) +
                     ",\"method\":" + JsonString(board.method) +
                     ",\"updated\":" + JsonString(board.updated) + ",\"columns\":[";
  for (std::size_t i = 0; i < board.columns.size(); ++i) {
    json += (i == 0 ? "" : ",") + JsonString(board.columns[i]);
  }
  json += "],\"ranking\":" + JsonString(board.ranking) +
          ",\"final\":" + (board.final ? "true" : "false") + ",\"birdies\":[";
  for (std::size_t i = 0; i < board.birdies.size(); ++i) {
    const BoardBirdie& b = board.birdies[i];
    json += (i == 0 ? "{\"id\":" : ",{\"id\":") + std::to_string(b.id) +
            ",\"player\":" + JsonString(b.player) + ",\"hole\":" + std::to_string(b.hole) +
            ",\"kind\":" + JsonString(b.kind) + "}";
  }
  json += "],\"entries\":[";
  if (entryStarts != nullptr) {
    entryStarts->clear();
    entryStarts->reserve(board.entries.size() + 1);
  }
  // About 250 bytes an entry.
  json.reserve(json.size() + board.entries.size() * 256 + 2);
  bool first = true;
  for (const BoardEntry& e : board.entries) {
    if (!first) json += ',';
    first = false;
    if (entryStarts != nullptr) entryStarts->push_back(json.size());
    json += "{\"block\":" + std::to_string(e.block) + ",\"rank\":" + JsonString(e.rank) +
            ",\"id\":" + std::to_string(e.id) + ",\"player\":" + JsonString(e.player) +
            ",\"gender\":" + JsonString(e.gender) + ",\"group\":" + JsonString(e.group) +
            ",\"flight\":" + JsonString(e.flight) + ",\"thru\":" + std::to_string(e.thru) +
            ",\"gross\":" + std::to_string(e.gross) + ",\"handicap\":" + JsonString(e.handicap) +
            ",\"net\":" + std::to_string(e.net) + ",\"points\":" + std::to_string(e.points) +
            ",\"result\":" + JsonString(e.result) +
            ",\"to_par\":" + (e.toPar ? std::to_string(*e.toPar) : std::string("null")) +
            ",\"position\":" + JsonString(e.position) +
            ",\"finished\":" + (e.finished ? "true" : "false");
    if (board.teams) {
      json += ",\"team\":" + JsonString(e.team) + ",\"players\":[";
      for (std::size_t i = 0; i < e.players.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(e.players[i]);
      json += "]";
    }
    if (board.eventTotals) {
      json += ",\"rounds\":[";
      for (std::size_t i = 0; i < e.rounds.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(e.rounds[i]);
      json += "],\"total\":" + JsonString(e.total);
    }
    json += "}";
  }
  if (entryStarts != nullptr) entryStarts->push_back(json.size());
  return json + "]}";
}

std::string BoardHtmlPage(const LiveBoard& board) {
  const ScoringMethodRow* method = FindScoringMethodByName(board.method);
  const ResultColumn column = method != nullptr ? method->column : ResultColumn::kNet;
  const bool scratch = column == ResultColumn::kScore;
  const bool byPoints = column == ResultColumn::kPoints;
  const bool byResult = column == ResultColumn::kResult;
  const bool toPar = !board.final && (method == nullptr || method->rankedBy == RankedBy::kFewerStrokes);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" + HtmlText(board.tournament) + "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1em}table{border-collapse:collapse;width:100%;"
      "margin-bottom:1.5em}th,td{padding:.3em .5em;border-bottom:1px solid #ccc;text-align:left}"
      "td.n,th.n{text-align:right}\n</style>\n</head>\n<body>\n<h1>" +
      HtmlText(board.tournament) + "</h1>\n<p>" + HtmlText(board.method) + " &middot; " +
      HtmlText(board.updated) + "</p>\n";
  int block = 0;
  for (const BoardEntry& e : board.entries) {
    if (e.block != block) {
      if (block != 0) html += "</tbody></table>\n";
      block = e.block;
      html += std::string("<table><thead><tr><th class=\"n\">RANK</th><th>") +
              (board.teams ? "TEAM" : "PLAYER") + "</th>";
      if (toPar) html += "<th class=\"n\">TO PAR</th>";
      html += "<th>THRU</th><th class=\"n\">" + std::string(scratch ? "SCORE" : "GROSS") + "</th>";
      if (!scratch) html += "<th class=\"n\">HANDICAP</th><th class=\"n\">NET</th>";
      if (byPoints) html += "<th class=\"n\">POINTS</th>";
      if (byResult) html += "<th class=\"n\">RESULT</th>";
      if (board.eventTotals) html += "<th class=\"n\">TOTAL</th>";
      html += "</tr></thead><tbody>\n";
    }
    html += "<tr><td class=\"n\">" + HtmlText(e.position) + "</td><td>" + HtmlText(e.player) +
            "</td>";
    if (toPar) html += "<td class=\"n\">" + (e.toPar && e.thru > 0 ? ToParText(*e.toPar) : "") + "</td>";
    html += "<td>" + (board.final ? std::to_string(e.thru) : ThruText(e)) +
            "</td><td class=\"n\">" + std::to_string(e.gross) + "</td>";
    if (!scratch) {
      html += "<td class=\"n\">" + HtmlText(e.handicap) + "</td><td class=\"n\">" +
              std::to_string(e.net) + "</td>";
    }
    if (byPoints) html += "<td class=\"n\">" + std::to_string(e.points) + "</td>";
    if (byResult) html += "<td class=\"n\">" + HtmlText(e.result) + "</td>";
    if (board.eventTotals) html += "<td class=\"n\">" + HtmlText(e.total) + "</td>";
    html += "</tr>\n";
  }
  if (block != 0) html += "</tbody></table>\n";
  return html + "</body>\n</html>\n";
}

std::string ThruText(const BoardEntry& entry) {
  if (entry.finished) return "F";
  return entry.thru > 0 ? "thru " + std::to_string(entry.thru) : "";
}

BoardKey CurrentBoardKey(const TournamentRecord& header, bool resultsFinal) {
  BoardKey key;
  key.resultsFinal = resultsFinal;
  key.fileChanges = FileChangeCount();
  key.workingFile = App().workingFile;
  key.header = header;
  return key;
}

}  // namespace vernmark
