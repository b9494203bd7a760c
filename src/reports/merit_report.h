// The order of merit (Print > Order of Merit..., vernmark-report merit):
// over every saved tournament dated within a range (a tournament on its
// own, or an event counted once by its final result, dated by its last
// dated round), each player's points by finishing place, summed over the
// best results when asked (scoring/order_of_merit.h); a line per player:
// rank, player, the competitions with a place, the points. Tournaments
// without a date are left out and counted in a last line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/event_report.h"
#include "scoring/order_of_merit.h"

namespace vernmark {

constexpr unsigned kMeritHelpContext = 1138;
constexpr const char* kMeritCaption = "Order of Merit";

struct MeritOptions {
  std::uint32_t from = 0;  // YYYYMMDD, both days counted
  std::uint32_t to = 0;
  std::vector<std::int32_t> points = DefaultMeritPoints();
  std::optional<std::size_t> best;  // none: every result counts
  bool operator==(const MeritOptions&) const = default;
};

// The options the Order of Merit dialog last chose in this run: at first
// the year of today's date.
MeritOptions& RememberedMeritOptions();

// A points list as typed: whole numbers from 0 to 9999 parted by commas
// (blanks allowed), at least one; nothing for any other text.
std::optional<std::vector<std::int32_t>> ParseMeritPoints(const std::string& text);
// "25,18,15,12,10,8,6,4,2,1".
std::string MeritPointsListText(const std::vector<std::int32_t>& points);
// The best results as typed: empty for all, else a whole number from 1 to
// 999; nothing for any other text.
std::optional<std::optional<std::size_t>> ParseBestResults(const std::string& text);

// The competitions dated within the range, in date order, read whole; the
// number of tournaments and events without a date in undated. A refusal
// (rounds of an event that clash) is set in refusal; kFailed after the
// file layer's message.
Status ReadMeritCompetitions(const MeritOptions& options, const TournamentState* open,
                             std::vector<MeritCompetition>& competitions, int& undated,
                             std::string& refusal);

// "2 tournaments without a date are left out."
std::string UndatedLineText(int undated);

struct MeritLine : LineBytes<140> {
  static constexpr RecordField<6> kRank{0};
  static constexpr RecordField<105> kPlayer{6};
  static constexpr RecordField<6> kEvents{111};
  static constexpr RecordField<20> kPoints{117};
  static constexpr ByteField kUndatedLine{137};  // 1 for the last line's count

  std::string rank() const { return text(kRank); }
  std::string player() const { return text(kPlayer); }
  std::string events() const { return text(kEvents); }
  std::string points() const { return text(kPoints); }
  bool undatedLine() const { return bytes[kUndatedLine.offset] == 1; }

  void setRank(std::string_view v) { setText(kRank, v); }
  void setPlayer(std::string_view v) { setText(kPlayer, v); }
  void setEvents(std::string_view v) { setText(kEvents, v); }
  void setPoints(std::string_view v) { setText(kPoints, v); }
  void setUndatedLine(bool v) { bytes[kUndatedLine.offset] = v ? 1 : 0; }
};

// Every field of the line, checked as the records' are.
constexpr auto kMeritLineLayout = LayoutOf(MeritLine::kRank, MeritLine::kPlayer, MeritLine::kEvents,
                                           MeritLine::kPoints, MeritLine::kUndatedLine);
static_assert(IsSoundLayout(kMeritLineLayout, MeritLine::kSize));

// The lines: a line per player, and after a blank line the count of the
// tournaments without a date when there are any.
std::vector<MeritLine> MeritLines(const std::vector<MeritEntry>& entries, int undated);
// RANK, PLAYER, EVENTS, POINTS.
std::vector<std::string> MeritCells(const MeritLine& line);

class MeritReport : public TableReport {
 public:
  MeritReport();
  PreviewParameters parameters() const override;
  // The options of the Order of Merit dialog (RememberedMeritOptions).
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  Status ReadCells(FileHandle workFile, RecordNumber n,
                   std::vector<std::string>& cells) const override;
  // "Order of merit, Wednesday 1 January 2025 to Wednesday 31 December 2025
  // - points 25, 18, ... - best 8 results".
  std::vector<std::string> HeadLines() const override;

  void SetOptions(const MeritOptions& options) { options_ = options; }
  const MeritOptions& options() const { return options_; }
  // The open tournament, when given, stands for its saved file as it is
  // now (kept, not copied).
  void UseOpenTournament(const TournamentState* open) { open_ = open; }
  std::string Title() const override { return kMeritCaption; }
  // The tournaments without a date the last build left out.
  int undated() const { return undated_; }

 private:
  MeritOptions options_;
  const TournamentState* open_ = nullptr;
  int undated_ = 0;
};

}  // namespace vernmark
