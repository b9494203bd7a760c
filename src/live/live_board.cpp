#include "live/live_board.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <unordered_map>

#include "base/app_context.h"
#include "live/event_board.h"
#include "live/json_text.h"
#include "live/team_board.h"
#include "records/record_file.h"
#include "records/record_store.h"
#include "reports/field_records.h"
#include "reports/report_lines.h"
#include "reports/score_report_build.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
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

// The holes with a score of each player, by id, of the holes played.
std::unordered_map<std::uint16_t, int> HolesPlayed(const std::vector<TournamentRecord>& records,
                                                   PlayedHoles holesPlayed) {
  std::unordered_map<std::uint16_t, int> thru;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    int holes = 0;
    const HoleArray played = OnlyPlayedHoles(player.scores(), holesPlayed);
    for (const std::uint16_t strokes : played) holes += strokes != 0 ? 1 : 0;
    thru[player.id()] = holes;
  }
  return thru;
}

// The working file's time of last change, ISO 8601 in UTC; empty when it
// cannot be told.
std::string ChangedUtc(const std::string& path) {
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) return {};
  const std::time_t seconds = facts.st_mtim.tv_sec;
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

Status TakeBoardSource(const ScoreReportOptions& orders, BoardSource& source) {
  source.orders = orders;
  source.header = App().header;
  source.updated = ChangedUtc(App().workingFileName);
  if (ReadWorkingRecords(source.records) != kOk) return kFailed;
  TakeEarlierRounds(source);
  return kOk;
}

Status TakeBoardSource(BoardSource& source) {
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) return kFailed;
  return TakeBoardSource(ScoreBuildOrders(record), source);
}

Status BuildLiveBoardFrom(const BoardSource& source, LiveBoard& board) {
  const ConstHeaderRecord header(source.header);
  const bool teams = ShowsTeams(header, source.records);
  std::vector<ScoreReportLine> lines;
  if (!teams && ReportLines(source, lines) != kOk) return kFailed;
  std::unordered_map<std::uint16_t, int> thru = HolesPlayed(source.records, PlayedHolesOf(header));
  board = LiveBoard{};
  board.tournament = header.tournamentName();
  board.method = ScoringMethodName(header.scoringMethod());
  const ScoringMethodRow& method = MethodOf(header);
  board.columns = BoardColumns(header.scoringMethod());
  board.ranking = RankingColumn(header.scoringMethod(), source.orders);
  board.updated = source.updated;
  if (teams) {
    board.teams = true;
    board.entries = TeamBoardEntries(header, source.records, source.orders);
    return kOk;
  }
  board.entries.reserve(lines.size());
  int block = 1;
  for (const ScoreReportLine& line : lines) {
    if (line.isSeparator()) {
      if (!board.entries.empty() && board.entries.back().block == block) ++block;
      continue;
    }
    BoardEntry entry;
    entry.block = block;
    entry.rank = !line.playing()    ? PlayerStatusMark(line.status())
                 : line.rank() != 0 ? std::to_string(line.rank())
                                    : "";
    entry.id = line.playerId();
    entry.player = line.playerName();
    entry.gender = line.genderCode() == kFemale ? "F" : "M";
    entry.group = line.groupName();
    entry.flight = line.flightName();
    entry.thru = thru[line.playerId()];
    entry.gross = line.gross();
    entry.handicap = HandicapText(line.handicap());
    entry.net = line.net();
    if (method.column == ResultColumn::kResult) {
      entry.result = ResultColumnText(line, method.column);
    } else {
      entry.points = line.points();
    }
    board.entries.push_back(std::move(entry));
  }
  if (source.eventRound) board.eventTotals = AddEventTotals(source, board.entries);
  return kOk;
}

Status BuildLiveBoard(const ScoreReportOptions& orders, LiveBoard& board) {
  BoardSource source;
  if (TakeBoardSource(orders, source) != kOk) return kFailed;
  return BuildLiveBoardFrom(source, board);
}

Status BuildLiveBoard(LiveBoard& board) {
  BoardSource source;
  if (TakeBoardSource(source) != kOk) return kFailed;
  return BuildLiveBoardFrom(source, board);
}

std::string BoardJson(const LiveBoard& board, std::vector<std::size_t>* entryStarts) {
  std::string json = "{\"tournament\":" + JsonString(board.tournament) +
                     ",\"method\":" + JsonString(board.method) +
                     ",\"updated\":" + JsonString(board.updated) + ",\"columns\":[";
  for (std::size_t i = 0; i < board.columns.size(); ++i) {
    json += (i == 0 ? "" : ",") + JsonString(board.columns[i]);
  }
  json += "],\"ranking\":" + JsonString(board.ranking) + ",\"entries\":[";
  if (entryStarts != nullptr) {
    entryStarts->clear();
    entryStarts->reserve(board.entries.size() + 1);
  }
  // About 200 bytes an entry.
  json.reserve(json.size() + board.entries.size() * 208 + 2);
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
            ",\"result\":" + JsonString(e.result);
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
              (board.teams ? "TEAM" : "PLAYER") +
              "</th><th>THRU</th>"
              "<th class=\"n\">" +
              std::string(scratch ? "SCORE" : "GROSS") + "</th>";
      if (!scratch) html += "<th class=\"n\">HANDICAP</th><th class=\"n\">NET</th>";
      if (byPoints) html += "<th class=\"n\">POINTS</th>";
      if (byResult) html += "<th class=\"n\">RESULT</th>";
      if (board.eventTotals) html += "<th class=\"n\">TOTAL</th>";
      html += "</tr></thead><tbody>\n";
    }
    html += "<tr><td class=\"n\">" + HtmlText(e.rank) + "</td><td>" + HtmlText(e.player) +
            "</td><td>" + std::to_string(e.thru) + "</td><td class=\"n\">" +
            std::to_string(e.gross) + "</td>";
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

BoardKey CurrentBoardKey() {
  BoardKey key;
  key.fileChanges = FileChangeCount();
  key.workingFile = App().workingFile;
  key.header = App().header;
  return key;
}

}  // namespace vernmark
