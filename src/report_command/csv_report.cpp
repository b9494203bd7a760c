/*
 * Turns the lines of a built report into the text of one CSV table. The report functions read the
 * work file through ReadAllLines, collect cells per line and append them to a local CsvWriter,
 * whose bytes they return; a read failure throws, so no partial table gets out. Score, player list
 * and card tables choose their columns from the lines as well as the layout, so they read
 * everything before writing the heading row. List and card lines depend on the lines before them
 * and are first folded into one record per player. Cells stay in Windows-1252 until CsvWriter::Row
 * converts them.
 */
#include "report_command/csv_report.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "report_command/command_failure.h"
#include "report_command/csv_writer.h"
#include "reports/report_lines.h"
#include "scoring/countback.h"
#include "scoring/playing_handicap.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

using Cells = std::vector<std::string>;

// Loads the whole work file into memory in record order. Line must be default constructible,
// because the vector is sized first and ReadLine then fills each element in place.
template <typename Line>
std::vector<Line> ReadAllLines(const PreviewState& state, CommandHost& host) {
  std::vector<Line> lines(static_cast<std::size_t>(state.lineCount));
  // Records count from 1 and the vector from 0, so with a lineCount of 3 the records 1, 2 and 3
  // land in slots 0, 1 and 2.
  for (RecordNumber n = 1; n <= state.lineCount; ++n) {
    if (ReadLine(state.workFile, lines[static_cast<std::size_t>(n - 1)], n) != kOk) {
      // The box texts the host has kept become the reason in the failure line. The call throws, so
      // the lines read so far are dropped.
      FailWithData("cannot read the report's lines: " + OneLine(host.TakeMessages()));
    }
  }
  return lines;
}

std::string Number(unsigned value) {
  return std::to_string(value);
}

// The scores report's columns, in the report's order.
// INDEX, the Handicap Index, is not a column of the report: the CSV has it
// after PLAYER when any player has an index.
enum class ScoreColumn {
  kRank,
  kPlayer,
  kIndex,
  kGender,
  kGroup,
  kFlight,
  kGross,
  kHandicap,
  kNet,
  kCountback
};

// Tests whether an index is present, not its value. One player with an index is enough to add the
// column; the players without one then get an empty cell from ScoreCell.
bool AnyHandicapIndex(const std::vector<ScoreReportLine>& lines) {
  for (const ScoreReportLine& line : lines) {
    if (!line.isSeparator() && line.handicapIndex()) return true;
  }
  return false;
}

// Reads from the layout which optional columns the report has. Rank and countback are there when
// their x is above 0; group and flight when they start to the right of the column before them.
// With genderX 30, groupX 30 and flightX 42, GROUP is left out and FLIGHT is shown. The order of
// the pushes is the order of the CSV columns.
std::vector<ScoreColumn> ScoreColumnsShown(const ScoreColumns& x, bool scratch, bool index) {
  std::vector<ScoreColumn> shown;
  if (x.rankX > 0) shown.push_back(ScoreColumn::kRank);
  shown.push_back(ScoreColumn::kPlayer);
  if (index) shown.push_back(ScoreColumn::kIndex);
  shown.push_back(ScoreColumn::kGender);
  if (x.groupX > x.genderX) shown.push_back(ScoreColumn::kGroup);
  if (x.flightX > x.groupX) shown.push_back(ScoreColumn::kFlight);
  shown.push_back(ScoreColumn::kGross);
  if (!scratch) {
    shown.push_back(ScoreColumn::kHandicap);
    shown.push_back(ScoreColumn::kNet);
  }
  if (x.countbackX > 0) shown.push_back(ScoreColumn::kCountback);
  return shown;
}

std::string ScoreHeading(ScoreColumn column, bool scratch, ResultColumn resultColumn) {
  switch (column) {
    case ScoreColumn::kRank:
      return "RANK";
    case ScoreColumn::kPlayer:
      return "PLAYER";
    case ScoreColumn::kIndex:
      return "INDEX";
    case ScoreColumn::kGender:
      return "M/F";
    case ScoreColumn::kGroup:
      return "GROUP";
    case ScoreColumn::kFlight:
      return "FLIGHT";
    case ScoreColumn::kGross:
      return scratch ? "SCORE" : "GROSS";
    case ScoreColumn::kHandicap:
      return "HANDICAP";
    case ScoreColumn::kNet:
      return NetColumnHeading(resultColumn);
    case ScoreColumn::kCountback:
      return "COUNTBACK";
  }
  return {};
}

// Codes other than 1 and 2 give an empty cell.
std::string GenderMark(std::uint8_t code) {
  return code == 1 ? "M" : code == 2 ? "F" : "";
}

std::string ScoreCell(ScoreColumn column, const ScoreReportLine& line, ResultColumn resultColumn) {
  switch (column) {
    case ScoreColumn::kRank:
      // A player who is not playing has the status mark in place of a rank, whatever rank the line
      // holds. Rank 0 means no rank and is left empty rather than printed as 0.
      if (!line.playing()) return PlayerStatusMark(line.status());
      return line.rank() != 0 ? Number(line.rank()) : "";
    case ScoreColumn::kPlayer:
      return line.playerName();
    case ScoreColumn::kIndex:
      return line.handicapIndex() ? HandicapIndexText(*line.handicapIndex()) : "";
    case ScoreColumn::kGender:
      return GenderMark(line.genderCode());
    case ScoreColumn::kGroup:
      return line.groupName();
    case ScoreColumn::kFlight:
      return line.flightName();
    case ScoreColumn::kGross:
      return Number(line.gross());
    case ScoreColumn::kHandicap:
      return HandicapText(line.handicap());
    case ScoreColumn::kNet:
      return ResultColumnText(line, resultColumn);
    case ScoreColumn::kCountback:
      return CountbackStepText(line.countbackStep());
  }
  return {};
}

// The player list's seven fields as CSV columns; the report's two OTHER
// INFO headings are told apart.
constexpr std::array<const char*, kListFieldCount> kListHeadings{
    "PLAYER",           "GROUP",  "STARTING HOLE",    "TEE TIME",
    "GROUP OTHER INFO", "FLIGHT", "FLIGHT OTHER INFO"};

using ListRow = std::array<std::string, kListFieldCount>;

// The player rows with the block's heading and details over their empty
// fields; an empty optional between two blocks with players.
std::vector<std::optional<ListRow>> ListRows(const std::vector<PlayerListLine>& lines) {
  std::vector<std::optional<ListRow>> rows;
  ListRow block{};
  bool inHeading = false;
  // Set when a heading follows earlier rows, but acted on only when the next player row arrives. A
  // heading at the end of the list therefore leaves no empty row behind, and the table never
  // starts with one.
  bool separate = false;
  for (const PlayerListLine& line : lines) {
    if (line.centred()) {
      bool blank = true;
      for (std::size_t f = 0; f < kListFieldCount; ++f) blank = blank && line.field(f).empty();
      if (blank) continue;
      if (!inHeading) {
        // The first heading line after a player row clears the block, so details of the previous
        // group or flight do not carry over. Further heading lines add their fields to the same
        // block.
        block = ListRow{};
        inHeading = true;
        separate = !rows.empty();
      }
      for (std::size_t f = 0; f < kListFieldCount; ++f) {
        if (!line.field(f).empty()) block[f] = line.field(f);
      }
      continue;
    }
    inHeading = false;
    if (separate) rows.emplace_back();
    separate = false;
    ListRow row;
    for (std::size_t f = 0; f < kListFieldCount; ++f) {
      // The player's own field wins and the block only fills gaps: under a heading with group "A",
      // a row whose group field is empty gets "A", while a row that has its own keeps it.
      row[f] = line.field(f).empty() ? block[f] : line.field(f);
    }
    rows.emplace_back(row);
  }
  return rows;
}

// The card's labels, each naming the column its line fills.
struct CardLabel {
  std::string_view prefix;
  const char* column;  // nullptr: the nine holes' scores
};
// "  POINTS:   " holds the points of the nine above it (Stableford),
// "  RESULT:   " its holes won, halved and lost (Par/Bogey); "POINTS: " and
// "RESULT: " their total.
struct HolePointsLine {
  std::string_view prefix;
  const char* column;  // "POINTS 1" to "POINTS 18"
};
constexpr std::array<HolePointsLine, 2> kHolePointsLines{{
    {"  POINTS:   ", "POINTS"},
    {"  RESULT:   ", "RESULT"},
}};
// Prefixes are compared at the very start of a line, so "SCORE: " does not match "GROSS SCORE: ",
// and the two leading spaces keep the per-hole points lines away from "POINTS: ". No prefix here
// begins another, so the order of the entries does not matter.
constexpr std::array<CardLabel, 14> kCardLabels{{
    {"NAME: ", "NAME"},
    {"GROUP: ", "GROUP"},
    {"STARTING HOLE: ", "STARTING HOLE"},
    {"TEE TIME: ", "TEE TIME"},
    {"OTHER INFO: ", "OTHER INFO"},
    {"FLIGHT: ", "FLIGHT"},
    {"FRONT NINE: ", nullptr},
    {"BACK NINE: ", nullptr},
    {"SCORE: ", "SCORE"},
    {"GROSS SCORE: ", "GROSS SCORE"},
    {"HANDICAP: ", "HANDICAP"},
    {"NET SCORE: ", "NET SCORE"},
    {"POINTS: ", "POINTS"},
    {"RESULT: ", "RESULT"},
}};

// All columns a card can have, in output order. The names must equal the keys that TakeCardLine
// and TakeHolePoints store: a key missing from this list would never reach the CSV.
std::vector<std::string> CardColumnOrder() {
  std::vector<std::string> order{"NAME",
                                 "GROUP",
                                 "STARTING HOLE",
                                 "TEE TIME",
                                 "GROUP OTHER INFO",
                                 "FLIGHT",
                                 "FLIGHT OTHER INFO"};
  for (int hole = 1; hole <= 18; ++hole) order.push_back("HOLE " + std::to_string(hole));
  for (const HolePointsLine& line : kHolePointsLines) {
    for (int hole = 1; hole <= 18; ++hole) {
      order.push_back(std::string(line.column) + " " + std::to_string(hole));
    }
  }
  for (const char* column :
       {"SCORE", "GROSS SCORE", "HANDICAP", "NET SCORE", "POINTS", "RESULT"}) {
    order.push_back(column);
  }
  return order;
}

using Card = std::map<std::string, std::string>;

// The nine whose points follow: 1 after the front nine's line, 10 after
// the back nine's.
void TakeHolePoints(const std::string& text, const HolePointsLine& line, int firstHole,
                    Card& card) {
  // Values are split at white space and numbered from firstHole: with firstHole 10, "2 0 3" fills
  // holes 10, 11 and 12. At most nine are taken, and holes without a value get no key.
  std::istringstream points(text.substr(line.prefix.size()));
  std::string value;
  for (int hole = firstHole; hole < firstHole + 9 && points >> value; ++hole) {
    card[std::string(line.column) + " " + std::to_string(hole)] = value;
  }
}

// Stores one line of a card under its column; text that matches no prefix is ignored. inFlight and
// nineFirst belong to the caller and carry over between lines, because some lines take their
// meaning from an earlier one.
void TakeCardLine(const std::string& text, Card& card, bool& inFlight, int& nineFirst) {
  for (const HolePointsLine& line : kHolePointsLines) {
    if (text.compare(0, line.prefix.size(), line.prefix) == 0) {
      TakeHolePoints(text, line, nineFirst, card);
      return;
    }
  }
  for (const CardLabel& label : kCardLabels) {
    if (text.compare(0, label.prefix.size(), label.prefix) != 0) continue;
    const std::string value = text.substr(label.prefix.size());
    if (label.column == nullptr) {
      const int first = label.prefix == "FRONT NINE: " ? 1 : 10;
      // Remembered for the points or result line that follows, which does not itself say which
      // nine it belongs to.
      nineFirst = first;
      std::istringstream scores(value);
      std::string score;
      for (int hole = first; hole < first + 9 && scores >> score; ++hole) {
        card["HOLE " + std::to_string(hole)] = score;
      }
      return;
    }
    std::string column = label.column;
    if (column == "GROUP") inFlight = false;
    if (column == "FLIGHT") inFlight = true;
    // Group and flight details share one label, so the last GROUP or FLIGHT line seen decides.
    // "GROUP: A", "OTHER INFO: x", "FLIGHT: B", "OTHER INFO: y" stores x for the group and y for
    // the flight.
    if (column == "OTHER INFO") column = inFlight ? "FLIGHT OTHER INFO" : "GROUP OTHER INFO";
    card[column] = value;
    return;
  }
}

std::vector<Card> Cards(const std::vector<PlayerCardLine>& lines) {
  // Separators stand between cards, so the first card has to exist before any line is read: two
  // separators make three cards. With no lines there is no card, and cards.back() is not reached.
  std::vector<Card> cards(lines.empty() ? 0 : 1);
  bool inFlight = false;
  int nineFirst = 1;
  for (const PlayerCardLine& line : lines) {
    if (line.lineType() == PlayerCardLine::kSeparator) {
      cards.emplace_back();
      inFlight = false;
      continue;
    }
    TakeCardLine(line.text(), cards.back(), inFlight, nineFirst);
  }
  return cards;
}

}  // namespace

std::string ScoreReportCsv(const ScoreReport& report, CommandHost& host) {
  const bool scratch = report.scratch();
  const ResultColumn resultColumn = report.widths().resultColumn;
  const std::vector<ScoreReportLine> lines = ReadAllLines<ScoreReportLine>(report.state(), host);
  // INDEX depends on the players, hence the lines are read before the columns are chosen.
  const std::vector<ScoreColumn> shown =
      ScoreColumnsShown(report.columns(), scratch, AnyHandicapIndex(lines));
  CsvWriter csv;
  Cells row;
  for (const ScoreColumn column : shown) row.push_back(ScoreHeading(column, scratch, resultColumn));
  csv.Row(row);
  for (const ScoreReportLine& line : lines) {
    if (line.isBlockHeading()) continue;  // the GROUP or FLIGHT column names the block
    row.clear();
    for (const ScoreColumn column : shown) {
      // A separator still gets one empty cell per shown column, which keeps its row as wide as the
      // others.
      row.push_back(line.isSeparator() ? std::string() : ScoreCell(column, line, resultColumn));
    }
    csv.Row(row);
  }
  return csv.bytes();
}

std::string PlayerListCsv(const PlayerListReport& report, CommandHost& host) {
  const std::vector<std::optional<ListRow>> rows =
      ListRows(ReadAllLines<PlayerListLine>(report.state(), host));
  // The report's columns (a column absent from the layout has the x of
  // the one before it), and those the blocks fill.
  const auto& x = report.positions().x;
  std::vector<std::size_t> shown;
  for (std::size_t f = 0; f < kListFieldCount; ++f) {
    // The name is always shown and, as the first column, keeps x[f - 1] from being read for f = 0.
    // Other columns need their own place in the layout or a value in some row, so a list by group
    // gains GROUP from its headings even when the layout has no such column.
    bool filled = f == kListPlayerName || x[f] > x[f - 1];
    for (const std::optional<ListRow>& row : rows) filled = filled || (row && !(*row)[f].empty());
    if (filled) shown.push_back(f);
  }
  CsvWriter csv;
  Cells cells;
  for (const std::size_t f : shown) cells.push_back(kListHeadings[f]);
  csv.Row(cells);
  for (const std::optional<ListRow>& row : rows) {
    cells.clear();
    for (const std::size_t f : shown) cells.push_back(row ? (*row)[f] : std::string());
    csv.Row(cells);
  }
  return csv.bytes();
}

std::string PlayerCardsCsv(const PlayerCardsReport& report, CommandHost& host) {
  const std::vector<Card> cards = Cards(ReadAllLines<PlayerCardLine>(report.state(), host));
  std::vector<std::string> shown;
  for (const std::string& column : CardColumnOrder()) {
    // NAME is kept even without cards, so the heading row is never empty. For the others the key
    // counts, not its value: a line "GROUP: " with nothing after it still brings in the column.
    bool present = column == "NAME";
    for (const Card& card : cards) present = present || card.count(column) != 0;
    if (present) shown.push_back(column);
  }
  CsvWriter csv;
  csv.Row(shown);
  for (const Card& card : cards) {
    Cells cells;
    for (const std::string& column : shown) {
      const auto found = card.find(column);
      cells.push_back(found != card.end() ? found->second : std::string());
    }
    csv.Row(cells);
  }
  return csv.bytes();
}

std::string SkinsCsv(const SkinsReport& report, CommandHost& host) {
  CsvWriter csv;
  csv.Row({"HOLE", "PAR", "WINNER", "SCORE", "SKINS"});
  // Stays 0 when the report has no carried line, and the CARRIED row is written all the same.
  // Lines of other kinds than hole and carried are passed over.
  std::uint16_t carried = 0;
  for (const SkinsLine& line : ReadAllLines<SkinsLine>(report.state(), host)) {
    if (line.kind() == SkinsLine::kHole) csv.Row(SkinsCells(line));
    if (line.kind() == SkinsLine::kCarried) carried = line.skins();
  }
  csv.Row({"CARRIED", "", "", "", Number(carried)});
  return csv.bytes();
}

std::string HandicapReturnCsv(const ReturnReport& report, CommandHost& host) {
  CsvWriter csv;
  csv.Row({"PLAYER", "MEMBER", "DATE", "INDEX", "COURSE HANDICAP", "GROSS", "ADJUSTED",
           "DIFFERENTIAL", "NOTE"});
  for (const ReturnLine& line : ReadAllLines<ReturnLine>(report.state(), host)) {
    // Row writes whatever cells it is given, so ReturnCells must keep to the count and order of
    // the nine headings above.
    csv.Row(ReturnCells(line));
  }
  return csv.bytes();
}

std::string TeamReportCsv(const TeamReport& report, CommandHost& host) {
  const ResultColumn column = report.widths().resultColumn;
  CsvWriter csv;
  csv.Row({"RANK", "TEAM", "PLAYERS", "THRU", "GROSS", "HANDICAP", "NET", "POINTS", "RESULT",
           "COUNTBACK"});
  for (const TeamReportLine& line : ReadAllLines<TeamReportLine>(report.state(), host)) {
    if (line.isBlockHeading()) continue;
    if (line.isSeparator()) {
      // Ten empty cells, one per heading above; a change to the headings has to change this number
      // too.
      csv.Row(Cells(10));
      continue;
    }
    const std::string rank = !line.playing()    ? PlayerStatusMark(line.status())
                             : line.rank() != 0 ? Number(line.rank())
                                                : "";
    // NET is empty only for kScore, while POINTS and RESULT are filled only for their own kind.
    // Under kPoints a row thus has NET and POINTS but an empty RESULT.
    csv.Row({rank, line.teamName(), line.players(), Number(line.thru()), Number(line.gross()),
             line.handicap(), column == ResultColumn::kScore ? "" : Number(line.net()),
             column == ResultColumn::kPoints ? Number(line.points()) : "",
             column == ResultColumn::kResult ? ResultText(line.result()) : "",
             CountbackStepText(line.countbackStep())});
  }
  return csv.bytes();
}

namespace {

// The rows of an event report under the headings of its columns.
std::string EventTableCsv(const EventTableReport& report, CommandHost& host) {
  CsvWriter csv;
  Cells headings;
  // Headings and cells both come from the report, so a table whose width varies, such as one
  // column per round, needs no change here as long as CellsOf follows the order of columns().
  for (const TableColumn& column : report.columns()) headings.push_back(column.heading);
  csv.Row(headings);
  for (const EventReportLine& line : ReadAllLines<EventReportLine>(report.state(), host))
    csv.Row(report.CellsOf(line));
  return csv.bytes();
}

}  // namespace

std::string EventScoresCsv(const EventScoresReport& report, CommandHost& host) {
  return EventTableCsv(report, host);
}

std::string EclecticCsv(const EclecticReport& report, CommandHost& host) {
  return EventTableCsv(report, host);
}

std::string MeritCsv(const MeritReport& report, CommandHost& host) {
  CsvWriter csv;
  csv.Row({"RANK", "PLAYER", "EVENTS", "POINTS"});
  for (const MeritLine& line : ReadAllLines<MeritLine>(report.state(), host)) {
    // Lines without a player name, and the one about undated tournaments, are not standings and
    // get no row.
    if (line.player().empty() || line.undatedLine()) continue;
    csv.Row(MeritCells(line));
  }
  return csv.bytes();
}

}  // namespace vernmark
