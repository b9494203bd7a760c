// The reports of an event of several rounds (Print > Event Scores...,
// vernmark-report --event): the event's scores (a line per player: rank,
// player, each round's score, the total and the rounds with a score,
// scoring/event_standings.h) and its eclectic (rank, player, the lowest
// score on each hole over the rounds and their total, scoring/eclectic.h),
// both tables of texts (reports/table_report.h).
//
// The rounds are read from the saved tournaments when the report is built
// (tournament/event_catalogue.h); in the window the open tournament stands
// for its saved file as it is now. A refusal (no rounds, rounds that
// clash, rounds under different methods or, for the eclectic, on other
// pars) is a box with the report's caption, and the report stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/report_lines.h"
#include "reports/table_report.h"
#include "scoring/event_standings.h"
#include "tournament/current_tournament.h"

namespace vernmark {

constexpr unsigned kEventScoresHelpContext = 1137;
constexpr const char* kEventScoresCaption = "Event Scores";
constexpr const char* kEclecticCaption = "Eclectic";

struct EventReportOptions {
  bool eclectic = false;  // the eclectic instead of the scores
  bool net = false;       // the eclectic's net scores
  EventOptions standings;
  bool operator==(const EventReportOptions& other) const {
    return eclectic == other.eclectic && net == other.net &&
           standings.basis == other.standings.basis &&
           standings.countback == other.standings.countback &&
           standings.byName == other.standings.byName;
  }
};

// The options the Event Scores dialog last chose in this run.
EventReportOptions& RememberedEventReportOptions();

// A line of either report: the rank's text, the player and up to 18 cells
// (the rounds' scores, or the holes' best), the total and the rounds with
// a score (the scores only).
struct EventReportLine : LineBytes<270> {
  static constexpr std::size_t kCellCount = 18;
  static constexpr std::size_t kCellSize = 8;
  static constexpr RecordField<6> kRank{0};
  static constexpr RecordField<105> kPlayer{6};
  static constexpr RecordField<kCellCount * kCellSize> kCells{111};  // 18 texts of 8 bytes
  static constexpr RecordField<10> kTotal{255};
  static constexpr RecordField<5> kThru{265};

  std::string rank() const { return text(kRank); }
  std::string player() const { return text(kPlayer); }
  std::string cell(std::size_t i) const { return text(kCells.offset + i * kCellSize, kCellSize); }
  std::string total() const { return text(kTotal); }
  std::string thru() const { return text(kThru); }

  void setRank(std::string_view v) { setText(kRank, v); }
  void setPlayer(std::string_view v) { setText(kPlayer, v); }
  void setCell(std::size_t i, std::string_view v) {
    setText(kCells.offset + i * kCellSize, kCellSize, v);
  }
  void setTotal(std::string_view v) { setText(kTotal, v); }
  void setThru(std::string_view v) { setText(kThru, v); }
};

// Every field of the line, checked as the records' are.
constexpr auto kEventReportLineLayout =
    LayoutOf(EventReportLine::kRank, EventReportLine::kPlayer, EventReportLine::kCells,
             EventReportLine::kTotal, EventReportLine::kThru);
static_assert(IsSoundLayout(kEventReportLineLayout, EventReportLine::kSize));

// The event's rounds for a report: read, and checked for what refuses
// them (the eclectic's pars, or the scores' method); a refusal is shown
// with the caption and fails.
Status ReadEventForReport(const std::string& eventName, const TournamentState* open, bool eclectic,
                          EventRounds& event);

// The lines of each report from the rounds read.
std::vector<EventReportLine> EventScoreLines(const EventRounds& event, const EventOptions& options);
std::vector<EventReportLine> EclecticLines(const EventRounds& event, bool net);

// What sets the event reports apart from other tables: the event they
// report on, whether the open tournament stands for its file, and the
// rounds they read.
class EventTableReport : public TableReport {
 public:
  EventTableReport();
  // The open tournament, when given, stands for its saved file as it is
  // now (kept, not copied).
  void SetEvent(const std::string& eventName, const TournamentState* open) {
    eventName_ = eventName;
    open_ = open;
  }
  const std::string& eventName() const { return eventName_; }
  // The printed title: the event's name.
  std::string Title() const override { return eventName_; }
  // The options of the Event Scores dialog, as RememberedEventReportOptions
  // holds them.
  Status ReadOptions() override;
  const EventReportOptions& options() const { return options_; }
  void SetOptions(const EventReportOptions& options) { options_ = options; }
  Status ReadCells(FileHandle workFile, RecordNumber n,
                   std::vector<std::string>& cells) const override;
  // The cells of a line, one per column.
  virtual std::vector<std::string> CellsOf(const EventReportLine& line) const = 0;

 protected:
  Status WriteLines(FileHandle workFile, const std::vector<EventReportLine>& lines);

  std::string eventName_;
  const TournamentState* open_ = nullptr;
  EventReportOptions options_;
  EventRounds event_;
  std::vector<TableColumn> columnList_;
};

class EventScoresReport : public EventTableReport {
 public:
  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  std::vector<std::string> CellsOf(const EventReportLine& line) const override;
  // Page 1's head: the event, its rounds and what they are scored by
  // ("Club Championship - 3 rounds - Handicap, gross scores").
  std::vector<std::string> HeadLines() const override;
  std::size_t roundCount() const { return rounds_; }

 private:
  std::size_t rounds_ = 0;
};

class EclecticReport : public EventTableReport {
 public:
  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  std::vector<std::string> CellsOf(const EventReportLine& line) const override;
  // "Club Championship - eclectic over 3 rounds, net".
  std::vector<std::string> HeadLines() const override;
};

}  // namespace vernmark
