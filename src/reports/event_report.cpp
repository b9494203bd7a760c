#include "reports/event_report.h"

#include <array>

#include "base/app_context.h"
#include "platform/host.h"
#include "scoring/eclectic.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

constexpr std::array<const char*, kMostEventRounds> kRoundHeadings{"R1", "R2", "R3",
                                                                   "R4", "R5", "R6"};
constexpr std::array<const char*, kHoleCount> kHoleHeadings{"1",  "2",  "3",  "4",  "5",  "6",
                                                            "7",  "8",  "9",  "10", "11", "12",
                                                            "13", "14", "15", "16", "17", "18"};

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " - ") + part;
  return text;
}

Status Refuse(const std::string& text, const char* caption) {
  CurrentHost().MessageBox(App().mainWindow, text, caption, kBoxIconStop | kBoxOk);
  return kFailed;
}

}  // namespace

EventReportOptions& RememberedEventReportOptions() {
  static EventReportOptions options;
  return options;
}

Status ReadEventForReport(const std::string& eventName, const TournamentState* open, bool eclectic,
                          EventRounds& event) {
  const char* caption = eclectic ? kEclecticCaption : kEventScoresCaption;
  OpenTournament taken;
  if (open != nullptr && TakeOpenTournament(*open, taken) != kOk) return kFailed;
  std::string refusal;
  if (ReadEventRounds(eventName, open != nullptr ? &taken : nullptr, event, refusal) != kOk)
    return kFailed;
  if (refusal.empty()) {
    refusal = eclectic ? EclecticParsClash(event.name, event.rounds)
                       : EventMethodClash(event.name, event.rounds);
  }
  if (!refusal.empty()) return Refuse(refusal, caption);
  return kOk;
}

std::vector<EventReportLine> EventScoreLines(const EventRounds& event,
                                             const EventOptions& options) {
  const EventStandings standings = StandEvent(event.rounds, options);
  std::vector<EventReportLine> lines;
  lines.reserve(standings.entries.size());
  for (const EventEntry& entry : standings.entries) {
    EventReportLine line;
    line.setRank(EventRankText(entry));
    line.setPlayer(entry.name);
    for (std::size_t r = 0; r < entry.rounds.size() && r < kHoleCount; ++r)
      line.setCell(r, RoundCellText(entry.rounds[r], standings.column));
    if (entry.thru > 0) line.setTotal(EventScoreText(entry.total, standings.column));
    line.setThru(std::to_string(entry.thru));
    lines.push_back(line);
  }
  return lines;
}

std::vector<EventReportLine> EclecticLines(const EventRounds& event, bool net) {
  std::vector<EventReportLine> lines;
  for (const EclecticEntry& entry : EclecticOf(event.rounds, net)) {
    EventReportLine line;
    line.setRank(std::to_string(entry.rank));
    line.setPlayer(entry.name);
    for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
      if (entry.best[hole]) line.setCell(hole, std::to_string(*entry.best[hole]));
    }
    line.setTotal(std::to_string(entry.total));
    lines.push_back(line);
  }
  return lines;
}

EventTableReport::EventTableReport() : TableReport({}) {}

Status EventTableReport::ReadOptions() {
  options_ = RememberedEventReportOptions();
  return kOk;
}

Status EventTableReport::ReadCells(FileHandle workFile, RecordNumber n,
                                   std::vector<std::string>& cells) const {
  EventReportLine line;
  if (ReadLine(workFile, line, n) != kOk) return kFailed;
  cells = CellsOf(line);
  return kOk;
}

Status EventTableReport::WriteLines(FileHandle workFile,
                                    const std::vector<EventReportLine>& lines) {
  SetColumns(columnList_);
  LineSink<EventReportLine> sink(workFile);
  for (const EventReportLine& line : lines) {
    AddTexts(CellsOf(line));
    if (sink.Put(line) != kOk) return kFailed;
  }
  return sink.Finish();
}

PreviewParameters EventScoresReport::parameters() const {
  return BuildingPreview(kEventScoresCaption, EventReportLine::kSize, kEventScoresHelpContext);
}

Status EventScoresReport::Build(FileHandle workFile) {
  rounds_ = 0;
  columnList_.clear();
  if (ReadEventForReport(eventName_, open_, false, event_) != kOk) return kFailed;
  rounds_ = event_.rounds.size();
  columnList_.push_back({"RANK"});
  columnList_.push_back({"PLAYER", kGivesWayFirst});
  for (std::size_t r = 0; r < rounds_ && r < kRoundHeadings.size(); ++r)
    columnList_.push_back({kRoundHeadings[r]});
  columnList_.push_back({"TOTAL"});
  columnList_.push_back({"THRU"});
  return WriteLines(workFile, EventScoreLines(event_, options_.standings));
}

std::vector<std::string> EventScoresReport::CellsOf(const EventReportLine& line) const {
  std::vector<std::string> cells{line.rank(), line.player()};
  for (std::size_t r = 0; r < rounds_; ++r) cells.push_back(line.cell(r));
  cells.push_back(line.total());
  cells.push_back(line.thru());
  return cells;
}

std::vector<std::string> EventScoresReport::HeadLines() const {
  if (event_.rounds.empty()) return {};
  const ScoringMethodRow& method = MethodOf(ConstHeaderRecord(event_.rounds.back().header));
  std::string scoring = method.name;
  if (options_.standings.basis == EventScoreBasis::kGross && method.column != ResultColumn::kScore)
    scoring += ", gross scores";
  return {Joined({event_.name, Counted(event_.rounds.size(), "round", "rounds"), scoring})};
}

PreviewParameters EclecticReport::parameters() const {
  return BuildingPreview(kEclecticCaption, EventReportLine::kSize, kEventScoresHelpContext);
}

Status EclecticReport::Build(FileHandle workFile) {
  columnList_.clear();
  if (ReadEventForReport(eventName_, open_, true, event_) != kOk) return kFailed;
  columnList_.push_back({"RANK"});
  columnList_.push_back({"PLAYER", kGivesWayFirst});
  for (const char* hole : kHoleHeadings) columnList_.push_back({hole});
  columnList_.push_back({"TOTAL"});
  return WriteLines(workFile, EclecticLines(event_, options_.net));
}

std::vector<std::string> EclecticReport::CellsOf(const EventReportLine& line) const {
  std::vector<std::string> cells{line.rank(), line.player()};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) cells.push_back(line.cell(hole));
  cells.push_back(line.total());
  return cells;
}

std::vector<std::string> EclecticReport::HeadLines() const {
  if (event_.rounds.empty()) return {};
  return {Joined({event_.name, "eclectic over " + Counted(event_.rounds.size(), "round", "rounds") +
                                   (options_.net ? ", net" : ", gross")})};
}

}  // namespace vernmark
