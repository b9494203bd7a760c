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
};
enum class OutputFormat { kText, kCsv, kPdf, kHtml };  // html: the board only

struct ReportRequest {
  std::optional<std::string> home;  // --home DIR
  std::string tournament;           // a saved tournament's name or a file's path (UTF-8)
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
