#include "report_command/start_csv.h"

#include <vector>

#include "report_command/command_failure.h"
#include "report_command/csv_writer.h"
#include "reports/scorecard_draw.h"
#include "reports/scorecard_lines.h"
#include "reports/start_sheet_lines.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

template <typename Line>
void ReadOrFail(const PreviewState& state, Line& line, RecordNumber n, CommandHost& host) {
  if (ReadLine(state.workFile, line, n) != kOk) {
    FailWithData("cannot read the report's lines: " + OneLine(host.TakeMessages()));
  }
}

}  // namespace

std::string StartSheetCsv(const StartSheetReport& report, CommandHost& host) {
  const PreviewState& state = report.state();
  CsvWriter csv;
  csv.Row({"TEE TIME", "HOLE", "GROUP", "PLAYER", "HANDICAP"});
  StartSheetLine line;
  for (RecordNumber n = 1; n <= state.lineCount; ++n) {
    ReadOrFail(state, line, n, host);
    if (line.lineType() != StartSheetLine::kPlayerLine || line.field(kSheetPlayer).empty())
      continue;
    csv.Row({line.field(kSheetTeeTime), line.field(kSheetHole), line.field(kSheetGroup),
             line.field(kSheetPlayer), line.field(kSheetHandicap)});
  }
  return csv.bytes();
}

std::string ScorecardsCsv(const ScorecardsReport& report, CommandHost& host) {
  const PreviewState& state = report.state();
  CsvWriter csv;
  std::vector<std::string> heading{"GROUP", "TEE TIME", "HOLE", "PLAYER", "HANDICAP"};
  for (std::size_t hole = 1; hole <= kHoleCount; ++hole)
    heading.push_back("STROKES " + std::to_string(hole));
  csv.Row(heading);
  ScorecardLine line;
  for (RecordNumber n = 1; n <= state.lineCount; ++n) {
    ReadOrFail(state, line, n, host);
    if (line.lineType() != ScorecardLine::kCardHead) continue;
    CardContent card;
    if (ReadCard(state.workFile, n, card) != kOk) {
      FailWithData("cannot read the report's lines: " + OneLine(host.TakeMessages()));
    }
    for (const CardPlayer& player : card.players) {
      std::vector<std::string> cells{card.group, card.teeTime, card.startingHole, player.name,
                                     player.handicap ? HandicapText(*player.handicap) : ""};
      for (const std::int32_t strokes : player.strokes) cells.push_back(std::to_string(strokes));
      csv.Row(cells);
    }
  }
  return csv.bytes();
}

}  // namespace vernmark
