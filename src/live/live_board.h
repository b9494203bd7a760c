// The live board: the field in the order of the tournament scores report,
// built with the report's current options (misc record 2), one entry per
// report line with the holes the player has a score for, as JSON for the
// pages and other screens, and as one HTML page for the club's web site.
// The report's lines are built in memory from one snapshot of the working
// file: no work file, and the file is read once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "records/misc_file.h"
#include "tournament/event_catalogue.h"
#include "tournament/tournament_record.h"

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
  // In team play (live/team_board.h): the team's name and its players'.
  std::string team;
  std::vector<std::string> players;
  // On the board of a round of an event (live/event_board.h): each round's
  // score so far, this one last, as the event's scores show them ("71",
  // "MC", "NR", empty), and the event's total.
  std::vector<std::string> rounds;
  std::string total;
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
  bool teams = false;  // the entries are teams: each has "team" and "players"
  bool eventTotals = false;  // the entries have "rounds" and "total"
};

// The name of a scoring method as the board gives it.
std::string ScoringMethodName(std::uint16_t method);
// The score fields the board shows under a method, and the one that ranks:
// the method's own (gross under Scratch, points under Stableford, else
// net), or the gross score when the report is sorted by it.
std::vector<std::string> BoardColumns(std::uint16_t method);
std::string RankingColumn(std::uint16_t method, const ScoreReportOptions& orders);

// What a board is built from, taken at once in the window's thread so that
// the records are never read while a write is under way: the working
// file's records (read once, record 1 first), the header in memory, the
// report's options and the time the working file last changed.
struct BoardSource {
  TournamentRecord header;
  std::vector<TournamentRecord> records;
  ScoreReportOptions orders;
  std::string updated;  // ISO 8601 in UTC
  // For a round of an event, the event's rounds before it (live/event_board.h).
  bool eventRound = false;
  std::vector<TournamentData> earlierRounds;
};
// kFailed after the file layer's message.
Status TakeBoardSource(const ScoreReportOptions& orders, BoardSource& source);
// The same with the options the tournament scores report has now.
Status TakeBoardSource(BoardSource& source);

// The report's lines built in memory from the source alone, and the holes
// each player has a score for: reads no file and nothing of the run's
// state, so it runs on any thread.
Status BuildLiveBoardFrom(const BoardSource& source, LiveBoard& board);
// Takes the source and builds the board from it. kFailed after the file
// layer's message.
Status BuildLiveBoard(const ScoreReportOptions& orders, LiveBoard& board);
// The same with the options the tournament scores report has now.
Status BuildLiveBoard(LiveBoard& board);

// {"tournament", "method", "updated", "columns", "ranking", "entries": [...]}
// in UTF-8; on the board of a round of an event each entry has "rounds"
// and "total" too. When entryStarts is given, it gets where each entry begins in
// the text and, last, where the closing "]" lies.
std::string BoardJson(const LiveBoard& board, std::vector<std::size_t>* entryStarts = nullptr);
// A complete page showing the board, with no script and nothing loaded
// from elsewhere.
std::string BoardHtmlPage(const LiveBoard& board);

// What the program already knows of the state a board comes from, read
// without touching a file: the record layer's count of changes (every
// write of the working file and of the misc file, which holds the report's
// options), the working file's handle and the header in memory. Equal keys
// give the same board, as long as the source was taken at the key's count.
struct BoardKey {
  std::uint64_t fileChanges = 0;
  FileHandle workingFile = kNoFile;
  TournamentRecord header;
  bool operator==(const BoardKey& other) const {
    return fileChanges == other.fileChanges && workingFile == other.workingFile &&
           header.bytes == other.header.bytes;
  }
};
BoardKey CurrentBoardKey();

}  // namespace vernmark
