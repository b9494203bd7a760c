// The live board: the field as the tournament scores report has it, built
// with the report's current options (misc record 2), one entry per report
// line with the holes the player has a score for, as JSON for the pages
// and other screens, and as one HTML page for the club's web site. The
// report's lines are built in memory from one snapshot of the working
// file: no work file, and the file is read once.
//
// While any card of the field is incomplete, and the organiser has not set
// the results final, the board is a leaderboard: within each of the
// report's blocks the players are ranked by their score to par through the
// holes played (live_standing.h), equal scores share a position ("T3"),
// among equals more holes played come first and then the name, and the
// players without a score come last. Once every card is complete, or the
// organiser says so, the board is final: the report's order, ranks and
// countback, as the report prints them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "records/misc_file.h"
#include "scoring/holes_played.h"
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
  // The score to par through the holes played, as the board ranks it
  // during play; none under Stableford and Par/Bogey.
  std::optional<std::int32_t> toPar;
  // "1", "T3" (a position shared), "" (no score, or a report that ranks
  // none); "NR", "DQ", "WD" for a player who is not playing.
  std::string position;
  bool finished = false;  // every hole of the round has a score
  // Not in the JSON: the strokes of each hole, for the latest birdies.
  HoleArray strokes{};
};

// A birdie or better that the board saw come in.
struct BoardBirdie {
  std::uint16_t id = 0;
  std::string player;
  int hole = 0;          // 1 to 18
  std::string kind;      // "birdie", "eagle", "albatross"
  std::uint16_t strokes = 0;
};

struct LiveBoard {
  std::string tournament;
  std::string method;   // "Scratch", "Handicap", ... ; empty while none is chosen
  std::string updated;  // the time of the last change, ISO 8601 in UTC
  // The entries' score fields the board shows, in order ("gross",
  // "handicap", "net", "points"), and the one of them its order ranks by.
  std::vector<std::string> columns;
  std::string ranking;
  // Every card is complete, or the organiser has set the results final:
  // the report's order.
  bool final = false;
  // The latest birdies and better, the newest first (CarryBirdies).
  std::vector<BoardBirdie> birdies;
  std::vector<BoardEntry> entries;
  bool teams = false;  // the entries are teams: each has "team" and "players"
  bool eventTotals = false;  // the entries have "rounds" and "total"
  // Not in the JSON: the course's pars and the holes of the round.
  HoleArray par{};
  PlayedHoles played = kAllHoles;
};

// The most birdies the board keeps.
constexpr std::size_t kBoardBirdies = 10;

// The name of a scoring method as the board gives it.
std::string ScoringMethodName(std::uint16_t method);
// The score fields the board shows under a method, and the one that ranks:
// the method's own (gross under Scratch, points under Stableford, else
// net), or the gross score when the report is sorted by it.
std::vector<std::string> BoardColumns(std::uint16_t method);
std::string RankingColumn(std::uint16_t method, const ScoreReportOptions& orders);
// The same while the field is out: the score to par first, and ranking by
// it ("to_par"), under a method of strokes; under Stableford and Par/Bogey
// the points and the result as in the final board, ranking by them.
std::vector<std::string> BoardColumnsDuringPlay(std::uint16_t method);
std::string RankingColumnDuringPlay(std::uint16_t method);

// What a board is built from, taken at once in the window's thread so that
// the records are never read while a write is under way: the working
// file's records (read once, record 1 first), the header in memory, the
// report's options and the time the working file last changed.
struct BoardSource {
  TournamentRecord header;
  std::vector<TournamentRecord> records;
  ScoreReportOptions orders;
  std::string updated;  // ISO 8601 in UTC
  bool resultsFinal = false;  // the organiser has set the results final
  // For a round of an event, the event's rounds before it and the saved
  // file of this one (live/event_board.h).
  bool eventRound = false;
  std::string tournamentFile;
  std::vector<TournamentData> earlierRounds;
};
// kFailed after the file layer's message.
Status TakeBoardSource(const TournamentRecord& header, const ScoreReportOptions& orders,
                       BoardSource& source);
// The same with the options the tournament scores report has now.
Status TakeBoardSource(const TournamentRecord& header, BoardSource& source);

// The report's lines built in memory from the source alone, and the holes
// each player has a score for: reads no file and nothing of the run's
// state, so it runs on any thread.
Status BuildLiveBoardFrom(const BoardSource& source, LiveBoard& board);
// Takes the source and builds the board from it. kFailed after the file
// layer's message.
Status BuildLiveBoard(const TournamentRecord& header, const ScoreReportOptions& orders,
                      LiveBoard& board);
// The same with the options the tournament scores report has now.
Status BuildLiveBoard(const TournamentRecord& header, LiveBoard& board);

// The birdies and better of `board` that `before` (the board built before
// it) did not have, the newest first, before those of `before` that the
// card still shows; at most kBoardBirdies. A first board (no `before`)
// has none: what came before it cannot be told apart.
void CarryBirdies(const LiveBoard* before, LiveBoard& board);

// {"tournament", "method", "updated", "columns", "ranking", "final",
// "birdies", "entries": [...]} in UTF-8; on the board of a round of an
// event each entry has "rounds" and "total" too. When entryStarts is given,
// it gets where each entry begins in
// the text and, last, where the closing "]" lies.
std::string BoardJson(const LiveBoard& board, std::vector<std::size_t>* entryStarts = nullptr);
// How the pages show a score to par ("E", "+2", "-3") and how far a player
// has come ("F" finished, "thru 11", "" before the first hole).
std::string ToParText(std::int32_t toPar);
std::string ThruText(const BoardEntry& entry);

// A complete page showing the board, with no script and nothing loaded
// from elsewhere.
std::string BoardHtmlPage(const LiveBoard& board);

// What the program already knows of the state a board comes from, read
// without touching a file: the record layer's count of changes (every
// write of the working file and of the misc file, which holds the report's
// options), the working file's handle and the header in memory. Equal keys
// give the same board, as long as the source was taken at the key's count.
// The organiser's "Results final" is part of the key.
struct BoardKey {
  std::uint64_t fileChanges = 0;
  FileHandle workingFile = kNoFile;
  TournamentRecord header;
  bool resultsFinal = false;
  bool operator==(const BoardKey& other) const {
    return fileChanges == other.fileChanges && workingFile == other.workingFile &&
           header.bytes == other.header.bytes && resultsFinal == other.resultsFinal;
  }
};
BoardKey CurrentBoardKey(const TournamentRecord& header, bool resultsFinal = false);

}  // namespace vernmark
