#include "reports/player_cards_build.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "records/record_file.h"
#include "reports/field_records.h"
#include "reports/player_cards_paint.h"
#include "reports/report_lines.h"
#include "reports/results_head.h"
#include "reports/score_report.h"
#include "reports/team_report_build.h"
#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

constexpr std::size_t kFrontNine = 9;

// The kind is tested first, so that the player view is not laid over a group, flight or other
// record.
bool IsChosenPlayer(const TournamentRecord& record) {
  return record.kind() == kPlayerKind && ConstPlayerRecord(record).reportSelected() != 0;
}

// A card's text from its format; at most the 149 characters a line holds.
std::string CardText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string CardText(const char* format, ...) {
  std::array<char, PlayerCardLine::kTextSize> text{};
  va_list args;
  va_start(args, format);
  // vsnprintf cuts a longer text and still ends it with a zero, so the array can be returned as a
  // string.
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  return text.data();
}

// A nine's scores after its label, each followed by three blanks.
std::string Nine(const char* label, const HoleArray& scores, std::size_t from) {
  std::string text = label;
  // The callers pass 0 or 9, so the holes run from 0 to 8 or from 9 to 17. A hole without a score
  // prints as "0".
  for (std::size_t hole = from; hole < from + kFrontNine; ++hole) {
    text += CardText("%u   ", static_cast<unsigned>(scores[hole]));
  }
  return text;
}

// Under a method that scores each hole by points a nine's rows of holes:
// the hole numbers, the scores and the points under them, each hole's texts
// padded to the widest of the three and the labels to the nine's, so that
// as text too they stand hole under hole. Stableford shows each hole's
// points and their total; Par/Bogey "+", "0" or "-" for a hole won, halved
// or lost, and the result ("+2").
constexpr const char* kHoleNumbersLabel = "HOLE:";

struct PointsTexts {
  const char* holeLabel;
  const char* totalLabel;
  std::string (*hole)(std::int32_t points);
  std::string (*total)(std::int32_t points);
};

std::string Points(std::int32_t points) {
  return std::to_string(points);
}

std::string HoleResultMark(std::int32_t result) {
  return result > 0 ? "+" : result < 0 ? "-" : "0";
}

PointsTexts PointsTextsFor(ResultColumn column) {
  if (column == ResultColumn::kResult) return {"  RESULT:   ", "RESULT: ", HoleResultMark, ResultText};
  return {"  POINTS:   ", "POINTS: ", Points, Points};
}

struct NineRows {
  std::string holes;
  std::string scores;
  std::string points;
};

NineRows NineWithPoints(const char* label, const HoleResults& holes, const PointsTexts& texts,
                        std::size_t from) {
  NineRows rows{kHoleNumbersLabel, label, texts.holeLabel};
  rows.holes.resize(rows.scores.size(), ' ');
  rows.points.resize(rows.scores.size(), ' ');
  for (std::size_t hole = from; hole < from + kFrontNine; ++hole) {
    std::string number = std::to_string(hole + 1);
    std::string score = std::to_string(holes[hole].strokes);
    std::string point = texts.hole(holes[hole].points);
    const std::size_t width = std::max({number.size(), score.size(), point.size()});
    number.resize(width, ' ');
    score.resize(width, ' ');
    point.resize(width, ' ');
    rows.holes += number + "   ";
    rows.scores += score + "   ";
    rows.points += point + "   ";
  }
  return rows;
}

// The highest hole on which any chosen player has a score; the search ends
// as soon as it passes the front nine.
Status LastScoredHole(const FieldRecords& field, std::size_t& last) {
  last = 0;
  return field.Scan([&](const TournamentRecord& record) {
    if (!IsChosenPlayer(record)) return ScanStep::kNext;
    const HoleArray scores = ConstPlayerRecord(record).scores();
    // Holes count from 1 here, so 0 can mean that nobody has a score. Starting after last skips
    // the holes that could not raise it.
    for (std::size_t hole = last + 1; hole <= kHoleCount; ++hole) {
      if (scores[hole - 1] != 0) last = hole;
    }
    // A player with a score on hole 12 ends the search even if a later one reached 18. The result
    // therefore only tells reliably whether the back nine is needed, which is all the cards ask of
    // it.
    return last <= kFrontNine ? ScanStep::kNext : ScanStep::kStop;
  });
}

class CardWriter {
 public:
  CardWriter(FileHandle workFile, std::uint16_t& longestLine)
      : sink_(workFile), longestLine_(longestLine) {}

  Status Text(const std::string& text) {
    PlayerCardLine line;
    line.setLineType(PlayerCardLine::kTextLine);
    line.setText(text);
    longestLine_ = std::max(longestLine_, static_cast<std::uint16_t>(line.text().size()));
    return sink_.Put(line);
  }
  // A row of holes, drawn in the card's hole grid (as wide as the grid).
  Status HoleRow(const std::string& text) {
    PlayerCardLine line;
    line.setLineType(PlayerCardLine::kHoleRow);
    line.setText(text);
    const auto width = std::max(line.text().size(), std::size_t{kHoleGridCharacters});
    longestLine_ = std::max(longestLine_, static_cast<std::uint16_t>(width));
    return sink_.Put(line);
  }
  Status Blank() { return Text(""); }
  Status Separator() {
    PlayerCardLine line;
    line.setLineType(PlayerCardLine::kSeparator);
    return sink_.Put(line);
  }
  // Writes what the quick form keeps in memory.
  Status Finish() { return sink_.Finish(); }

 private:
  LineSink<PlayerCardLine> sink_;
  std::uint16_t& longestLine_;
};

// The group or flight of the card before, looked up again only when the id
// changes; an id that matches no record gives an empty one.
Status Remembered(const FieldRecords& field, char kind, std::uint16_t id,
                  TournamentRecord& record) {
  // Both kind and id must match for the record to be kept. The flight view serves to read the id
  // of a group as well.
  if (record.kind() == kind && ConstFlightRecord(record).id() == id) return kOk;
  return field.FindById(kind, id, record);
}

class CardsBuilder {
 public:
  CardsBuilder(const TournamentRecord& header, FileHandle workFile, std::uint16_t& longestLine)
      : header_(header), method_(MethodOf(header_)), writer_(workFile, longestLine) {}

  Status Run() {
    if (field_.Open() != kOk) return kFailed;
    if (LastScoredHole(field_, lastScoredHole_) != kOk) return kFailed;
    if (CountFieldTeamSizes(field_, header_, teams_) != kOk) return kFailed;
    bool first = true;
    const Status cards = field_.Scan([&](const TournamentRecord& record) {
      if (!IsChosenPlayer(record)) return ScanStep::kNext;
      if (!first && writer_.Separator() != kOk) return ScanStep::kFail;
      first = false;
      return Card(ConstPlayerRecord(record)) == kOk ? ScanStep::kNext : ScanStep::kFail;
    });
    if (cards != kOk) return kFailed;
    return writer_.Finish();
  }

 private:
  Status Card(ConstPlayerRecord player) {
    if (writer_.Text(CardText("NAME: %s", PlayerDisplayName(player).c_str())) != kOk)
      return kFailed;
    if (const std::string date = PlayDateText(header_.playDate());
        !date.empty() && writer_.Text(CardText("DATE: %s", date.c_str())) != kOk)
      return kFailed;
    if (player.groupId() != 0 && GroupLines(player.groupId()) != kOk) return kFailed;
    if (player.flightId() != 0 && FlightLines(player.flightId()) != kOk) return kFailed;
    if (writer_.Blank() != kOk) return kFailed;
    const HoleArray scores = player.scores();
    if (method_.holeRule != nullptr) return PointsCard(player);
    if (ShowsFrontNine() && writer_.Text(Nine("FRONT NINE: ", scores, 0)) != kOk) return kFailed;
    if (ShowsBackNine() && writer_.Text(Nine("BACK NINE:   ", scores, kFrontNine)) != kOk)
      return kFailed;
    return ScoreLines(player);
  }

  // Over 18 holes the front nine always and the back nine when any chosen
  // player has a score there; over a nine, that nine alone.
  bool ShowsFrontNine() const { return holes_.first == 0; }
  bool ShowsBackNine() const {
    return holes_.nine() ? holes_.first == kFrontNine : lastScoredHole_ > kFrontNine;
  }

  // Each nine with its points under it, then gross, handicap and points.
  Status PointsCard(ConstPlayerRecord player) {
    const EntryResult entry = ScorePlayer(header_, player, TeamSizeOf(teams_, player));
    const PointsTexts texts = PointsTextsFor(method_.column);
    if (ShowsFrontNine() &&
        NineRowsOf(NineWithPoints("FRONT NINE: ", entry.holes, texts, 0)) != kOk)
      return kFailed;
    if (ShowsBackNine() &&
        NineRowsOf(NineWithPoints("BACK NINE:   ", entry.holes, texts, kFrontNine)) != kOk)
      return kFailed;
    const PlayerResult& totals = entry.totals;
    if (writer_.Text(CardText("GROSS SCORE: %u", unsigned{totals.grossScore})) != kOk)
      return kFailed;
    if (writer_.Text(CardText("HANDICAP: %s", HandicapText(totals.handicap).c_str())) != kOk)
      return kFailed;
    return writer_.Text(texts.totalLabel + texts.total(totals.points));
  }

  Status NineRowsOf(const NineRows& rows) {
    if (writer_.HoleRow(rows.holes) != kOk || writer_.HoleRow(rows.scores) != kOk) return kFailed;
    return writer_.HoleRow(rows.points);
  }

  // An id that matches no record still gives the blank line and a "GROUP: " line with an empty
  // name, because the lookup then succeeds with an empty record.
  Status GroupLines(std::uint16_t id) {
    if (writer_.Blank() != kOk) return kFailed;
    if (Remembered(field_, kGroupKind, id, group_) != kOk) return kFailed;
    const ConstGroupRecord group(group_);
    if (writer_.Text(CardText("GROUP: %s", group.name().c_str())) != kOk) return kFailed;
    // Passed on through a variable, these formats escape the compiler's printf check, so each must
    // keep exactly one %s.
    const std::pair<const char*, std::string> details[] = {
        {"STARTING HOLE: %s", group.startingHole()},
        {"TEE TIME: %s", group.teeTime()},
        {"OTHER INFO: %s", group.otherInfo()},
    };
    for (const auto& [format, text] : details) {
      if (!text.empty() && writer_.Text(CardText(format, text.c_str())) != kOk) return kFailed;
    }
    return kOk;
  }

  Status FlightLines(std::uint16_t id) {
    if (writer_.Blank() != kOk) return kFailed;
    if (Remembered(field_, kFlightKind, id, flight_) != kOk) return kFailed;
    const ConstFlightRecord flight(flight_);
    if (writer_.Text(CardText("FLIGHT: %s", flight.name().c_str())) != kOk) return kFailed;
    if (!flight.otherInfo().empty() &&
        writer_.Text(CardText("OTHER INFO: %s", flight.otherInfo().c_str())) != kOk)
      return kFailed;
    return kOk;
  }

  Status ScoreLines(ConstPlayerRecord player) {
    const PlayerResult totals = ComputePlayerResult(header_, player, TeamSizeOf(teams_, player));
    if (method_.column == ResultColumn::kScore) {
      return writer_.Text(CardText("SCORE: %u", unsigned{totals.grossScore}));
    }
    if (writer_.Text(CardText("GROSS SCORE: %u", unsigned{totals.grossScore})) != kOk)
      return kFailed;
    if (writer_.Text(CardText("HANDICAP: %s", HandicapText(totals.handicap).c_str())) != kOk)
      return kFailed;
    return writer_.Text(CardText("NET SCORE: %u", unsigned{totals.netScore}));
  }

  ConstHeaderRecord header_;
  const ScoringMethodRow& method_;
  CardWriter writer_;
  FieldRecords field_;
  PlayedHoles holes_ = PlayedHolesOf(header_);
  std::size_t lastScoredHole_ = 0;
  TeamSizes teams_;  // a team's players take its allowance (scoring/team_play.h)
  TournamentRecord group_;
  TournamentRecord flight_;
};

}  // namespace

Status BuildPlayerCards(const TournamentRecord& header, FileHandle workFile,
                        std::uint16_t& longestLine) {
  longestLine = 0;
  return CardsBuilder(header, workFile, longestLine).Run();
}

Status ClearPlayerChoice() {
  return WithWorkingStore([](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& each) {
      if (each.kind() != kPlayerKind) return ScanStep::kNext;
      // The scan hands out a const record, so the mark is cleared in a copy and written back under
      // the same record number.
      TournamentRecord record = each;
      PlayerRecord(record).setReportSelected(0);
      return WriteRecord(store, r, record) == kOk ? ScanStep::kNext : ScanStep::kFail;
    });
  });
}

}  // namespace vernmark
