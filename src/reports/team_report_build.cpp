#include "reports/team_report_build.h"

#include "reports/field_records.h"
#include "scoring/countback.h"
#include "tournament/player_status.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

struct TeamBlock {
  std::string name;  // the flight's; empty for the one block
  std::vector<const TeamResult*> teams;
};

std::vector<TeamBlock> Blocks(const std::vector<TournamentRecord>& records,
                              const std::vector<TeamResult>& results, bool byFlight) {
  std::vector<TeamBlock> blocks;
  if (!byFlight) {
    TeamBlock all;
    for (const TeamResult& result : results) all.teams.push_back(&result);
    blocks.push_back(std::move(all));
    return blocks;
  }
  for (const TournamentRecord& record : records) {
    if (record.kind() != kFlightKind) continue;
    const ConstFlightRecord flight(record);
    TeamBlock block{flight.name(), {}};
    for (const TeamResult& result : results) {
      const ConstPlayerRecord first(*result.team->members.front());
      if (first.flightId() == flight.id()) block.teams.push_back(&result);
    }
    if (!block.teams.empty()) blocks.push_back(std::move(block));
  }
  return blocks;
}

TeamReportLine LineOf(const TeamStanding& standing, const TeamFormatRow& format) {
  const TeamResult& result = *standing.result;
  const Team& team = *result.team;
  const PlayerResult& totals = result.entry.totals;
  TeamReportLine line;
  line.setRank(standing.place);
  line.setTeamName(team.name);
  line.setPlayers(TeamPlayers(team));
  line.setHandicap(TeamHandicapText(result.handicaps));
  line.setThru(static_cast<std::uint16_t>(result.entry.holesPlayed));
  line.setGross(totals.grossScore);
  line.setNet(totals.netScore);
  // A negative Par/Bogey result is kept as a signed word (result()).
  line.setPoints(static_cast<std::uint16_t>(totals.points));
  line.setCountbackStep(static_cast<std::uint16_t>(standing.countbackStep));
  line.setTeamNumber(team.number);
  const TournamentRecord* card =
      format.ball == TeamBall::kOneBall ? team.cardPlayer : team.members.front();
  line.setCardPlayerId(ConstPlayerRecord(*card).id());
  line.setStatus(result.status);
  return line;
}

void GatherTexts(const TeamReportLine& line, TeamReportWidths& widths) {
  ColumnTexts& texts = widths.texts;
  if (line.rank() != 0) texts.Add(kTeamRank, std::to_string(line.rank()));
  if (!line.playing()) {
    texts.Add(kTeamRank, PlayerStatusMark(line.status()));
    widths.statuses = true;
  }
  texts.Add(kTeamName, line.teamName());
  texts.Add(kTeamPlayers, line.players());
  texts.Add(kTeamThru, std::to_string(line.thru()));
  texts.Add(kTeamGross, std::to_string(line.gross()));
  texts.Add(kTeamHandicap, line.handicap());
  texts.Add(kTeamResult, TeamResultText(line, widths.resultColumn));
  if (line.countbackStep() != 0) {
    texts.Add(kTeamCountback, CountbackStepText(line.countbackStep()));
    widths.countback = true;
  }
}

}  // namespace

std::string TeamResultText(const TeamReportLine& line, ResultColumn column) {
  switch (column) {
    case ResultColumn::kPoints:
      return std::to_string(line.points());
    case ResultColumn::kResult:
      return ResultText(line.result());
    case ResultColumn::kScore:
    case ResultColumn::kNet:
      break;
  }
  return std::to_string(line.net());
}

std::vector<TeamReportLine> TeamReportLines(ConstHeaderRecord header,
                                            const std::vector<TournamentRecord>& records,
                                            const TeamReportOptions& options,
                                            TeamReportWidths& widths) {
  widths = TeamReportWidths{};
  const ScoringMethodRow& method = MethodOf(header);
  widths.resultColumn = method.column;
  widths.ranked = !options.byName;
  std::vector<TeamReportLine> lines;
  const TeamFormatRow* format = TeamFormatOf(header);
  if (format == nullptr) return lines;

  const std::vector<Team> teams = FormTeams(records);
  std::vector<TeamResult> results;
  results.reserve(teams.size());
  for (const Team& team : teams) results.push_back(ScoreTeam(header, *format, team));

  for (const TeamBlock& block : Blocks(records, results, options.flightBlocks)) {
    if (options.flightBlocks) {
      if (!lines.empty()) lines.emplace_back();
      TeamReportLine heading;
      heading.setBlockName(block.name);
      lines.push_back(heading);
    }
    const std::vector<TeamStanding> standings =
        options.byName ? TeamsByName(block.teams)
                       : PlaceTeams(block.teams, method, options.countback);
    for (const TeamStanding& standing : standings) {
      lines.push_back(LineOf(standing, *format));
      GatherTexts(lines.back(), widths);
    }
  }
  return lines;
}

Status ReadFieldRecords(std::vector<TournamentRecord>& records) {
  records.clear();
  FieldRecords field;
  if (field.Open() != kOk) return kFailed;
  return field.Scan([&records](const TournamentRecord& record) {
    records.push_back(record);
    return ScanStep::kNext;
  });
}

Status CountFieldTeamSizes(const FieldRecords& field, ConstHeaderRecord header, TeamSizes& sizes) {
  sizes.clear();
  if (TeamFormatOf(header) == nullptr) return kOk;
  return field.Scan([&sizes](const TournamentRecord& record) {
    if (record.kind() == kPlayerKind) CountTeamSize(ConstPlayerRecord(record), sizes);
    return ScanStep::kNext;
  });
}

Status TeamReportRefusal(ConstHeaderRecord header, std::string& refusal) {
  refusal.clear();
  if (TeamFormatOf(header) == nullptr) {
    refusal = kNoTeamFormatRefusal;
    return kOk;
  }
  refusal = TeamMethodRefusal(header);
  if (!refusal.empty()) return kOk;
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  refusal = TeamPlayRefusal(header, FormTeams(records));
  return kOk;
}

Status BuildTeamReport(ConstHeaderRecord header, const TeamReportOptions& options,
                       FileHandle workFile, TeamReportWidths& widths) {
  std::vector<TournamentRecord> records;
  if (ReadFieldRecords(records) != kOk) return kFailed;
  LineSink<TeamReportLine> sink(workFile);
  for (const TeamReportLine& line : TeamReportLines(header, records, options, widths)) {
    if (sink.Put(line) != kOk) return kFailed;
  }
  return sink.Finish();
}

}  // namespace vernmark
