// The command line of vernmark-report: what to report on, how to sort it,
// in which format and where to. Parsing checks the words alone; whether
// the tournament and its players exist is decided later.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vernmark {

enum class ReportKind {
  kScores,
  kPlayers,
  kCards,
  kBoard,
  kStartSheet,
  kScorecards,
  kSkins,
  kReturn,
  kTeams,
  kEventScores,  // --event NAME scores
  kEclectic,     // --event NAME eclectic
  kMerit,        // merit
};
enum class OutputFormat { kText, kCsv, kPdf, kHtml };  // html: the board only

struct ReportRequest {
  std::optional<std::string> home;  // --home DIR
  std::string tournament;           // a saved tournament's name or a file's path (UTF-8)
  std::string eventName;            // --event NAME (UTF-8): the event's reports
  ReportKind report = ReportKind::kScores;
  OutputFormat format = OutputFormat::kText;
  bool byteOrderMark = false;  // --bom: the CSV starts with the UTF-8 byte order mark
  std::string outputPath;      // empty: standard output

  // scores: primarySort 1 to 6 and secondarySort 1 to 3; players:
  // sortOrder 1 to 3 in primarySort. Absent: the stored options.
  std::optional<std::uint16_t> primarySort;
  std::optional<std::uint16_t> secondarySort;
  std::optional<bool> countback;     // scores, teams: --countback / --no-countback
  std::optional<bool> teamsByName;   // teams: --sort name (true) or score (false)
  std::optional<bool> groupDetail;   // players
  std::optional<bool> flightDetail;  // players
  std::vector<std::string> players;  // cards: the names given, UTF-8
  bool netSkins = false;             // skins: --net (--gross, the default: false)
  bool carryOver = true;             // skins: false with --no-carry-over
  int pcc = 0;                       // return: --pcc N, -1 to 3
  bool eventByGross = false;         // event scores: --sort gross
  bool eventByName = false;          // event scores: --sort name
  bool netEclectic = false;          // eclectic: --net
  std::uint32_t meritFrom = 0;       // merit: --from and --to, YYYYMMDD
  std::uint32_t meritTo = 0;
  std::vector<std::int32_t> meritPoints;  // merit: --points (empty: the default list)
  std::optional<std::size_t> meritBest;   // merit: --best N
};

struct ParsedArguments {
  enum class Outcome { kRun, kHelp, kUsageError };
  Outcome outcome = Outcome::kRun;
  ReportRequest request;
  std::string error;  // kUsageError: one line
};

// The arguments after the program's name. Options may come before, between
// or after the two words; "--" ends the options; an option's value follows
// it as the next argument or after "=".
ParsedArguments ParseReportArguments(const std::vector<std::string>& arguments);

// What --help prints.
std::string ReportCommandHelp();

}  // namespace vernmark
