#include "reports/scorecard_draw.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "drawing/qr_modules.h"
#include "reports/card_strokes.h"
#include "reports/report_lines.h"
#include "reports/results_head.h"
#include "reports/scorecard_lines.h"
#include "reports/start_groups.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

// The grid's columns, left to right: the player's name, the handicap,
// holes 1 to 9, OUT, holes 10 to 18, IN and TOTAL, by their share of the
// card's width.
constexpr std::size_t kColumns = 23;
constexpr std::size_t kNameColumn = 0;
constexpr std::size_t kHandicapColumn = 1;
constexpr std::size_t kOutColumn = 11;
constexpr std::size_t kInColumn = 21;
constexpr std::size_t kTotalColumn = 22;
constexpr std::array<int, kColumns> kColumnShares{19, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6,
                                                  4,  4, 4, 4, 4, 4, 4, 4, 4, 6, 9};
constexpr int kFrontNine = 9;

std::size_t HoleColumn(int hole) {
  return static_cast<std::size_t>(hole <= kFrontNine ? hole + 1 : hole + 2);
}

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
  DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

enum class RowKind { kHoles, kPars, kMenIndexes, kWomenIndexes, kStrokes, kResults };
struct Row {
  RowKind kind;
  std::size_t player = 0;
};

// The drawing calls of one card: each clipped to its cell and to the
// card's clip; after the first failure nothing more is drawn.
class CardPen {
 public:
  CardPen(ReportDevice& device, const LineMetrics& metrics, const DeviceRect& clip)
      : device_(device), metrics_(metrics), clip_(clip) {}

  bool ok() const { return ok_; }
  int lineHeight() const { return metrics_.lineHeight; }
  int Width(const std::string& text) { return device_.TextWidth(text); }

  // The top of a line of text centred between top and bottom.
  int MiddleY(int top, int bottom) const {
    return top + std::max(0, (bottom - top - metrics_.lineHeight) / 2);
  }
  void Text(const std::string& text, int x, int y, TextAlign align, const DeviceRect& cell) {
    if (!ok_ || text.empty()) return;
    ok_ = device_.DrawText(text, x, y, align, Intersect(cell, clip_));
  }
  void Centred(const std::string& text, const DeviceRect& cell) {
    Text(text, cell.left + cell.width() / 2, MiddleY(cell.top, cell.bottom), TextAlign::kCentre,
         cell);
  }
  void Right(const std::string& text, int right, int y, const DeviceRect& cell) {
    Text(text, right - Width(text), y, TextAlign::kLeft, cell);
  }
  void Line(int x1, int y1, int x2, int y2, LineWeight weight) {
    if (!ok_) return;
    ok_ = device_.DrawLine(x1, y1, x2, y2, weight, clip_);
  }
  void Frame(const DeviceRect& r, LineWeight weight) {
    Line(r.left, r.top, r.right, r.top, weight);
    Line(r.right, r.top, r.right, r.bottom, weight);
    Line(r.right, r.bottom, r.left, r.bottom, weight);
    Line(r.left, r.bottom, r.left, r.top, weight);
  }
  void QrCode(const std::string& text, int x, int y, int size) {
    if (!ok_) return;
    ok_ = DrawQrCode(device_, text, x, y, size, clip_);
  }

 private:
  ReportDevice& device_;
  const LineMetrics& metrics_;
  DeviceRect clip_;
  bool ok_ = true;
};

bool ShowsWomensIndexes(const CardCourse& course, const CardContent& card) {
  if (!StrokeIndexesComplete(course.womenIndexes) || course.womenIndexes == course.menIndexes)
    return false;
  return std::any_of(card.players.begin(), card.players.end(),
                     [](const CardPlayer& player) { return player.gender == kFemale; });
}

std::string NumberOrBlank(int value) {
  return value == 0 ? std::string() : std::to_string(value);
}

int ParSum(const HoleArray& par, int first, int last) {
  int sum = 0;
  for (int hole = first; hole <= last; ++hole) sum += par[static_cast<std::size_t>(hole - 1)];
  return sum;
}

// The hole a group starts on, 1 to 18, from its starting hole ("10", "4A").
int StartingHoleNumber(const std::string& startingHole) {
  int hole = 0;
  std::size_t i = 0;
  while (i < startingHole.size() && i < 2 && startingHole[i] >= '0' && startingHole[i] <= '9')
    hole = hole * 10 + (startingHole[i++] - '0');
  return i > 0 && hole >= 1 && hole <= static_cast<int>(kHoleCount) ? hole : 0;
}

void DrawHead(CardPen& pen, const CardCourse& course, const CardContent& card,
              const DeviceRect& head, int pad, const std::string& address, int qrSize) {
  const int right = address.empty() ? head.right - pad : head.right - 2 * pad - qrSize;
  const DeviceRect textArea{head.left + pad, head.top, right, head.bottom};
  const int step = std::max(pen.lineHeight(), (head.height() - 2 * pad) / 3);
  std::string start;
  auto add = [&start](const std::string& label, const std::string& value) {
    if (value.empty()) return;
    start += (start.empty() ? "" : "   ") + label + value;
  };
  add("Group: ", card.group);
  add("Tee time: ", card.teeTime);
  add("Starting hole: ", card.startingHole);
  const std::string code = address.empty() ? "" : "Entry code: " + card.entryCode;
  const std::array<std::pair<std::string, std::string>, 3> lines{{
      {course.tournament, course.date},
      {course.course, course.method},
      {start, code},
  }};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = head.top + pad + static_cast<int>(i) * step + (step - pen.lineHeight()) / 2;
    const auto& [left, rightText] = lines[i];
    const int rightWidth = rightText.empty() ? 0 : pen.Width(rightText) + 2 * pad;
    pen.Text(left, textArea.left, y, TextAlign::kLeft,
             {textArea.left, textArea.top, textArea.right - rightWidth, textArea.bottom});
    pen.Right(rightText, textArea.right, y, textArea);
  }
  if (!address.empty()) pen.QrCode(address, head.right - pad - qrSize, head.top + pad, qrSize);
}

void DrawName(CardPen& pen, const std::string& name, const DeviceRect& cell, int pad) {
  const DeviceRect inside{cell.left + pad, cell.top, cell.right - pad, cell.bottom};
  const std::size_t comma = name.find(", ");
  const bool twoLines = pen.Width(name) > inside.width() && comma != std::string::npos &&
                        cell.height() >= 2 * pen.lineHeight();
  if (!twoLines) {
    pen.Text(name, inside.left, pen.MiddleY(cell.top, cell.bottom), TextAlign::kLeft, inside);
    return;
  }
  const int top = pen.MiddleY(cell.top, cell.bottom - pen.lineHeight());
  pen.Text(name.substr(0, comma + 1), inside.left, top, TextAlign::kLeft, inside);
  pen.Text(name.substr(comma + 2), inside.left, top + pen.lineHeight(), TextAlign::kLeft, inside);
}

void DrawRow(CardPen& pen, const Row& row, const CardCourse& course, const CardContent& card,
             const std::array<int, kColumns + 1>& x, int top, int bottom, int pad) {
  auto cell = [&](std::size_t column) { return DeviceRect{x[column], top, x[column + 1], bottom}; };
  auto forHoles = [&](auto text) {
    for (int hole = 1; hole <= static_cast<int>(kHoleCount); ++hole)
      pen.Centred(text(static_cast<std::size_t>(hole - 1)), cell(HoleColumn(hole)));
  };
  auto label = [&](const std::string& text) {
    const DeviceRect name = cell(kNameColumn);
    pen.Text(text, name.left + pad, pen.MiddleY(top, bottom), TextAlign::kLeft,
             {name.left + pad, top, x[kHandicapColumn + 1] - pad, bottom});
  };
  switch (row.kind) {
    case RowKind::kHoles:
      label("HOLE");
      pen.Centred("HCP", cell(kHandicapColumn));
      forHoles([](std::size_t h) { return std::to_string(h + 1); });
      pen.Centred("OUT", cell(kOutColumn));
      pen.Centred("IN", cell(kInColumn));
      pen.Centred("TOTAL", cell(kTotalColumn));
      break;
    case RowKind::kPars: {
      label("PAR");
      forHoles([&](std::size_t h) { return NumberOrBlank(course.par[h]); });
      const int out = ParSum(course.par, 1, kFrontNine);
      const int in = ParSum(course.par, kFrontNine + 1, static_cast<int>(kHoleCount));
      pen.Centred(NumberOrBlank(out), cell(kOutColumn));
      pen.Centred(NumberOrBlank(in), cell(kInColumn));
      pen.Centred(NumberOrBlank(out + in), cell(kTotalColumn));
      break;
    }
    case RowKind::kMenIndexes:
    case RowKind::kWomenIndexes: {
      const bool women = row.kind == RowKind::kWomenIndexes;
      const bool both = ShowsWomensIndexes(course, card);
      label(!both ? "STROKE INDEX" : women ? "INDEX WOMEN" : "INDEX MEN");
      const StrokeIndexes& indexes = women ? course.womenIndexes : course.menIndexes;
      forHoles([&](std::size_t h) { return NumberOrBlank(indexes[h]); });
      break;
    }
    case RowKind::kStrokes: {
      const CardPlayer& player = card.players[row.player];
      DrawName(pen, player.name, cell(kNameColumn), pad);
      pen.Centred(player.handicap ? HandicapText(*player.handicap) : "", cell(kHandicapColumn));
      for (int hole = 1; hole <= static_cast<int>(kHoleCount); ++hole) {
        const DeviceRect box = cell(HoleColumn(hole));
        pen.Text(StrokeMarks(player.strokes[static_cast<std::size_t>(hole - 1)]),
                 box.left + pad / 2 + 1, box.top + 1, TextAlign::kLeft, box);
      }
      break;
    }
    case RowKind::kResults:
      label(course.resultRow);
      break;
  }
}

}  // namespace

CardCourse CardCourseOf(const TournamentRecord& header) {
  const ConstHeaderRecord view(header);
  CardCourse course;
  course.tournament = view.tournamentName();
  course.course = view.courseName();
  course.date = PlayDateText(view.playDate());
  course.method = CardMethodName(view);
  course.par = view.par();
  course.menIndexes = view.strokeIndexes(kMale);
  course.womenIndexes = view.strokeIndexes(kFemale);
  course.resultRow = CardResultRow(view);
  return course;
}

Status ReadCard(FileHandle workFile, RecordNumber start, CardContent& card) {
  card = CardContent{};
  ScorecardLine line;
  if (ReadLine(workFile, line, start) != kOk) return kFailed;
  card.group = line.group();
  card.teeTime = line.teeTime();
  card.startingHole = line.startingHole();
  card.entryCode = line.entryCode();
  const std::uint16_t count = line.playerCount();
  for (std::uint16_t i = 1; i <= count; ++i) {
    if (ReadLine(workFile, line, start + i) != kOk) return kFailed;
    card.players.push_back({line.name(), line.handicap(), line.gender(), line.strokes()});
  }
  return kOk;
}

std::string ScoringPageAddress(const std::string& scoringPages, const std::string& entryCode) {
  if (scoringPages.empty() || entryCode.empty()) return {};
  return scoringPages + "score#code=" + entryCode;
}

bool DrawScorecard(ReportDevice& device, const CardCourse& course, const CardContent& card,
                   const DeviceRect& box, const LineMetrics& metrics,
                   const std::string& scoringPages, const DeviceRect& clip) {
  CardPen pen(device, metrics, clip);
  const int lineHeight = metrics.lineHeight;
  const int pad = std::max(1, lineHeight / 4);
  const DeviceRect room{box.left, box.top, box.right - 1, box.bottom - 1};

  std::vector<Row> rows{{RowKind::kHoles}, {RowKind::kPars}, {RowKind::kMenIndexes}};
  if (ShowsWomensIndexes(course, card)) rows.push_back({RowKind::kWomenIndexes});
  const std::size_t courseRows = rows.size();
  for (std::size_t p = 0; p < card.players.size(); ++p) {
    rows.push_back({RowKind::kStrokes, p});
    if (!course.resultRow.empty()) rows.push_back({RowKind::kResults, p});
  }

  // The head: three lines of text, and the QR code at its right, about a
  // seventh of the card's width square but no more than a third of its
  // height.
  const std::string address = ScoringPageAddress(scoringPages, card.entryCode);
  const int qrSize = address.empty() ? 0 : std::min(room.width() / 7, room.height() / 3);
  const int headHeight = std::max(3 * (lineHeight + pad) + 2 * pad, qrSize + 2 * pad);
  // The signature lines at the foot; the grid's rows share the room
  // between, each at most two and a half lines high, so that a card of
  // few players ends below its last row.
  const int footHeight = 2 * lineHeight + 2 * pad;
  const int gridTop = room.top + headHeight;
  const int tallestRows = static_cast<int>(rows.size()) * 5 * lineHeight / 2;
  const int gridBottom = gridTop + std::min(room.height() - headHeight - footHeight, tallestRows);
  const DeviceRect frame{room.left, room.top, room.right, gridBottom + footHeight};
  const DeviceRect head{frame.left, frame.top, frame.right, gridTop};

  std::array<int, kColumns + 1> x{};
  const int shares = std::accumulate(kColumnShares.begin(), kColumnShares.end(), 0);
  int taken = 0;
  for (std::size_t c = 0; c <= kColumns; ++c) {
    x[c] = frame.left + static_cast<int>(static_cast<long long>(frame.width()) * taken / shares);
    if (c < kColumns) taken += kColumnShares[c];
  }
  auto rowTop = [&](std::size_t r) {
    return gridTop +
           static_cast<int>(static_cast<long long>(gridBottom - gridTop) *
                            static_cast<long long>(r) / static_cast<long long>(rows.size()));
  };

  DrawHead(pen, course, card, head, pad, address, qrSize);
  for (std::size_t r = 0; r < rows.size(); ++r)
    DrawRow(pen, rows[r], course, card, x, rowTop(r), rowTop(r + 1), pad);

  // The rules: the frame, the head and the foot, the course rows apart
  // from the players', a rule under every row and beside every column, and
  // the nines' totals and the players' names set off.
  pen.Frame(frame, LineWeight::kThick);
  pen.Line(frame.left, gridTop, frame.right, gridTop, LineWeight::kThick);
  pen.Line(frame.left, gridBottom, frame.right, gridBottom, LineWeight::kThick);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const bool playersStart = r == courseRows;
    const bool betweenPlayers =
        r > courseRows && rows[r].kind == RowKind::kStrokes && !course.resultRow.empty();
    pen.Line(frame.left, rowTop(r), frame.right, rowTop(r),
             playersStart || betweenPlayers ? LineWeight::kThick : LineWeight::kThin);
  }
  for (std::size_t c = 1; c < kColumns; ++c) {
    const bool setOff = c == kHandicapColumn + 1 || c == kOutColumn || c == kOutColumn + 1 ||
                        c == kInColumn || c == kTotalColumn;
    pen.Line(x[c], gridTop, x[c], gridBottom, setOff ? LineWeight::kThick : LineWeight::kThin);
  }
  if (const int hole = StartingHoleNumber(card.startingHole); hole != 0) {
    const std::size_t c = HoleColumn(hole);
    pen.Frame({x[c], rowTop(0), x[c + 1], rowTop(1)}, LineWeight::kThick);
  }

  // The marker's and the player's signature, each a label and a line.
  const int middle = frame.left + frame.width() / 2;
  const int labelY = pen.MiddleY(gridBottom, frame.bottom);
  const int ruleY = labelY + lineHeight;
  const DeviceRect foot{frame.left, gridBottom, frame.right, frame.bottom};
  for (const auto& [text, left, right] :
       {std::tuple<const char*, int, int>{"Marker's signature", frame.left + 2 * pad,
                                          middle - 2 * pad},
        std::tuple<const char*, int, int>{"Player's signature", middle + 2 * pad,
                                          frame.right - 2 * pad}}) {
    pen.Text(text, left, labelY, TextAlign::kLeft, foot);
    pen.Line(std::min(right, left + pen.Width(text) + pad), ruleY, right, ruleY, LineWeight::kThin);
  }
  return pen.ok();
}

}  // namespace vernmark
