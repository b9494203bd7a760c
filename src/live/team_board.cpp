#include "live/team_board.h"

#include "reports/team_report_build.h"
#include "scoring/team_play.h"
#include "tournament/player_status.h"

namespace vernmark {

bool ShowsTeams(ConstHeaderRecord header, const std::vector<TournamentRecord>& records) {
  return TeamFormatOf(header) != nullptr && TeamPlayRefusal(header, FormTeams(records)).empty();
}

std::vector<BoardEntry> TeamBoardEntries(ConstHeaderRecord header,
                                         const std::vector<TournamentRecord>& records,
                                         const ScoreReportOptions& orders) {
  TeamReportOptions options;
  options.countback = orders.countback;
  TeamReportWidths widths;
  const std::vector<TeamReportLine> lines = TeamReportLines(header, records, options, widths);
  std::vector<BoardEntry> entries;
  entries.reserve(lines.size());
  for (const TeamReportLine& line : lines) {
    BoardEntry entry;
    entry.rank = !line.playing()    ? PlayerStatusMark(line.status())
                 : line.rank() != 0 ? std::to_string(line.rank())
                                    : "";
    entry.id = line.cardPlayerId();
    entry.player = line.teamName();
    entry.team = line.teamName();
    const std::string players = line.players();
    for (std::size_t from = 0; from <= players.size();) {
      const std::size_t end = std::min(players.find("; ", from), players.size());
      entry.players.push_back(players.substr(from, end - from));
      from = end + 2;
    }
    entry.thru = line.thru();
    entry.gross = line.gross();
    entry.handicap = line.handicap();
    entry.net = line.net();
    if (widths.resultColumn == ResultColumn::kResult) {
      entry.result = TeamResultText(line, widths.resultColumn);
    } else {
      entry.points = line.points();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace vernmark
