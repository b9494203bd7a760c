// The live board: the field in the order of the tournament scores report,
// built with the report's current options (misc record 2), one entry per
// report line with the holes the player has a score for, as JSON for the
// pages and other screens, and as one HTML page for the club's web site.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "records/misc_file.h"

namespace vernmark {

struct BoardEntry {
  int block = 1;     // the report's block (gender, group or flight), from 1
  std::string rank;  // the report's rank as text; empty when it ranks none; NR, DQ or WD
  std::uint16_t id = 0;
  std::string player;  // "Last, First", Windows-1252 as every record text
  std::string gender;  // "M" or "F"
  std::string group;
  std::string flight;
  int thru = 0;  // holes with a score, of the holes played
  std::uint16_t gross = 0;
  std::string handicap;  // as the reports show it: "14", "+2"
  std::uint16_t net = 0;
  std::uint16_t points = 0;  // Stableford
  std::string result;        // Par/Bogey: "+2", "-3", "0"; empty otherwise
};

struct LiveBoard {
  std::string tournament;
  std::string method;   // "Scratch", "Handicap", ... ; empty while none is chosen
  std::string updated;  // the time of the last change, ISO 8601 in UTC
  // The entries' score fields the board shows, in order ("gross",
  // "handicap", "net", "points"), and the one of them its order ranks by.
  std::vector<std::string> columns;
  std::string ranking;
  std::vector<BoardEntry> entries;
};

// The name of a scoring method as the board gives it.
std::string ScoringMethodName(std::uint16_t method);
// The score fields the board shows under a method, and the one that ranks:
// the method's own (gross under Scratch, points under Stableford, else
// net), or the gross score when the report is sorted by it.
std::vector<std::string> BoardColumns(std::uint16_t method);
std::string RankingColumn(std::uint16_t method, const ScoreReportOptions& orders);

// Builds the report's lines in a work file of its own in TEMP (removed
// again) and reads them. kFailed after the file layer's message.
Status BuildLiveBoard(const ScoreReportOptions& orders, LiveBoard& board);
// The same with the options the tournament scores report has now.
Status BuildLiveBoard(LiveBoard& board);

// {"tournament", "method", "updated", "columns", "ranking", "entries": [...]}
// in UTF-8.
std::string BoardJson(const LiveBoard& board);
// A complete page showing the board, with no script and nothing loaded
// from elsewhere.
std::string BoardHtmlPage(const LiveBoard& board);

// What identifies the state the board is built from: the working file's
// bytes (as a hash), the header in memory and the report's options (the
// misc file, which every write replaces). Equal keys give the same board.
struct BoardKey {
  std::size_t content = 0;
  std::int64_t size = -1;
  std::string header;
  std::string options;
  std::int64_t changedNs = -1;  // the working file's time of change; not compared
  bool operator==(const BoardKey& other) const {
    return content == other.content && size == other.size && header == other.header &&
           options == other.options;
  }
};
BoardKey CurrentBoardKey();
// The time of change of the key as ISO 8601 UTC ("2026-05-02T14:03:07Z").
std::string KeyTimeText(const BoardKey& key);

}  // namespace vernmark
