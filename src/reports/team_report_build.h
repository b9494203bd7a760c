// The team scores report's lines: one per team of the tournament's team
// format (scoring/team_play.h), in one block or a block for each flight
// (the flight of the team's first player in name order), ordered by the
// team score with places and countback, or by the teams' names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "records/record_file.h"
#include "reports/column_texts.h"
#include "reports/team_report_lines.h"
#include "scoring/scoring_method.h"
#include "scoring/team_play.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The options of Print Team Scores and of vernmark-report's teams.
struct TeamReportOptions {
  bool byName = false;        // else by the team score, the best first, with places
  bool flightBlocks = false;  // a block for each flight, else one block
  bool countback = false;     // ties broken by countback (misc record 2)
};

// The report's columns, left to right.
enum TeamReportColumn : std::size_t {
  kTeamRank,
  kTeamName,
  kTeamPlayers,
  kTeamThru,
  kTeamGross,  // SCORE under Scratch
  kTeamHandicap,
  kTeamResult,  // the method's column: NET, POINTS or RESULT
  kTeamCountback,
  kTeamColumnCount,
};

// What the build gathers for the layout: whether lines carry places,
// whether countback decided one, the method's column and every text each
// column shows.
struct TeamReportWidths {
  bool ranked = false;
  bool statuses = false;  // a team not playing shows NR, DQ or WD in the rank's place
  bool countback = false;
  ResultColumn resultColumn = ResultColumn::kNet;
  ColumnTexts texts{kTeamColumnCount};
};

// The lines of these records (the working file's, record 1 first or not)
// under the header, in order: a block's heading and its teams, a separator
// before every later block. Flights without teams make no block; a team
// whose first player has no flight is in no block of a flight order.
std::vector<TeamReportLine> TeamReportLines(ConstHeaderRecord header,
                                            const std::vector<TournamentRecord>& records,
                                            const TeamReportOptions& options,
                                            TeamReportWidths& widths);

// Reads the working file (record by record in debug and trace mode) and
// writes the lines into the open, empty work file. kFailed after the file
// layer's message.
Status BuildTeamReport(ConstHeaderRecord header, const TeamReportOptions& options,
                       FileHandle workFile, TeamReportWidths& widths);

// The working file's records as a report reads them: through the working
// store by its modes.
Status ReadFieldRecords(std::vector<TournamentRecord>& records);

class FieldRecords;
// The size of each team of the field, for the players' own cards in the
// other reports (nothing counted unless a team format is played). kFailed
// after the file layer's message.
Status CountFieldTeamSizes(const FieldRecords& field, ConstHeaderRecord header, TeamSizes& sizes);

// What Print Team Scores and vernmark-report's teams refuse once a method
// is chosen, or empty: individual play (kNoTeamFormatRefusal), then
// TeamPlayRefusal (scoring/team_play.h) over the working file's players,
// read at once without a box or a trace line. kFailed after the record
// layer's message.
constexpr const char* kNoTeamFormatRefusal = "A team format must be chosen under Edit > Teams.";
Status TeamReportRefusal(ConstHeaderRecord header, std::string& refusal);

// The text a team's line shows in the method's column ("72", "38", "+2").
std::string TeamResultText(const TeamReportLine& line, ResultColumn column);

}  // namespace vernmark
