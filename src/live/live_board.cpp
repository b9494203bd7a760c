#include "live/live_board.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <string_view>

#include "base/app_context.h"
#include "live/json_text.h"
#include "records/data_paths.h"
#include "records/record_file.h"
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

// The report's lines from a work file of their own, which is removed again.
Status ReadReportLines(const ScoreReportOptions& orders, std::vector<ScoreReportLine>& lines) {
  std::string name;
  if (ReserveTempFileName(name) != kOk) return kFailed;
  FileHandle workFile = kNoFile;
  ScoreReportWidths widths;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  Status status = FileOpen(name, workFile, kOpenReadWrite);
  if (status == kOk) status = BuildScoreReport(orders, workFile, widths);
  if (status == kOk) status = FileReadAll(workFile, ScoreReportLine::kSize, plain, count);
  if (workFile != kNoFile && FileClose(workFile) != kOk) status = kFailed;
  if (FilesDelete(name) != kOk) status = kFailed;
  if (status != kOk) return kFailed;
  lines.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(i * ScoreReportLine::kSize),
                ScoreReportLine::kSize, lines[i].bytes.begin());
  }
  return kOk;
}

// The holes with a score of each player, by id.
Status HolesPlayed(std::map<std::uint16_t, int>& thru) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    int holes = 0;
    const HoleArray played = OnlyPlayedHoles(player.scores(), PlayedHolesOf(ConstHeaderRecord(App().header)));
    for (const std::uint16_t strokes : played) holes += strokes != 0 ? 1 : 0;
    thru[player.id()] = holes;
  }
  return kOk;
}

std::string Utc(std::int64_t ns) {
  if (ns < 0) return {};
  const std::time_t seconds = static_cast<std::time_t>(ns / 1000000000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

void FileFacts(const std::string& path, std::int64_t& size, std::int64_t& changedNs) {
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) return;
  size = facts.st_size;
  changedNs = static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec;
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

Status BuildLiveBoard(const ScoreReportOptions& orders, LiveBoard& board) {
  std::vector<ScoreReportLine> lines;
  std::map<std::uint16_t, int> thru;
  if (ReadReportLines(orders, lines) != kOk || HolesPlayed(thru) != kOk) return kFailed;
  const ConstHeaderRecord header(App().header);
  board = LiveBoard{};
  board.tournament = header.tournamentName();
  board.method = ScoringMethodName(header.scoringMethod());
  const ScoringMethodRow& method = MethodOf(header);
  board.columns = BoardColumns(header.scoringMethod());
  board.ranking = RankingColumn(header.scoringMethod(), orders);
  board.updated = KeyTimeText(CurrentBoardKey());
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
  return kOk;
}

Status BuildLiveBoard(LiveBoard& board) {
  MiscRecord record;
  if (ReadMiscRecord(record, kScoreReportOptionsRecord) != kOk) return kFailed;
  return BuildLiveBoard(ScoreBuildOrders(record), board);
}

std::string BoardJson(const LiveBoard& board) {
  std::string json = "{\"tournament\":" + JsonString(board.tournament) +
                     ",\"method\":" + JsonString(board.method) +
                     ",\"updated\":" + JsonString(board.updated) + ",\"columns\":[";
  for (std::size_t i = 0; i < board.columns.size(); ++i) {
    json += (i == 0 ? "" : ",") + JsonString(board.columns[i]);
  }
  json += "],\"ranking\":" + JsonString(board.ranking) + ",\"entries\":[";
  bool first = true;
  for (const BoardEntry& e : board.entries) {
    if (!first) json += ',';
    first = false;
    json += "{\"block\":" + std::to_string(e.block) + ",\"rank\":" + JsonString(e.rank) +
            ",\"id\":" + std::to_string(e.id) + ",\"player\":" + JsonString(e.player) +
            ",\"gender\":" + JsonString(e.gender) + ",\"group\":" + JsonString(e.group) +
            ",\"flight\":" + JsonString(e.flight) + ",\"thru\":" + std::to_string(e.thru) +
            ",\"gross\":" + std::to_string(e.gross) + ",\"handicap\":" + JsonString(e.handicap) +
            ",\"net\":" + std::to_string(e.net) + ",\"points\":" + std::to_string(e.points) +
            ",\"result\":" + JsonString(e.result) + "}";
  }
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
      html += "<table><thead><tr><th class=\"n\">RANK</th><th>PLAYER</th><th>THRU</th>"
              "<th class=\"n\">" + std::string(scratch ? "SCORE" : "GROSS") + "</th>";
      if (!scratch) html += "<th class=\"n\">HANDICAP</th><th class=\"n\">NET</th>";
      if (byPoints) html += "<th class=\"n\">POINTS</th>";
      if (byResult) html += "<th class=\"n\">RESULT</th>";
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
    html += "</tr>\n";
  }
  if (block != 0) html += "</tbody></table>\n";
  return html + "</body>\n</html>\n";
}

BoardKey CurrentBoardKey() {
  BoardKey key;
  std::int64_t size = -1;
  FileFacts(App().workingFileName, size, key.changedNs);
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  if (App().workingFile != kNoFile &&
      FileReadAll(App().workingFile, kTournamentRecordSize, plain, count) == kOk) {
    key.size = static_cast<std::int64_t>(plain.size());
    key.content = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
  }
  key.header.assign(App().header.bytes.begin(), App().header.bytes.end());
  struct stat facts {};
  if (::stat((App().dataDirectory + kMiscFileName).c_str(), &facts) == 0) {
    key.options = std::to_string(facts.st_ino) + "/" + std::to_string(facts.st_size) + "/" +
                  std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec);
  }
  return key;
}

std::string KeyTimeText(const BoardKey& key) {
  return Utc(key.changedNs);
}

}  // namespace vernmark
