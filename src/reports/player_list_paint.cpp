#include "reports/player_list_paint.h"

#include <string>
#include <vector>

#include "drawing/text_fit.h"
#include "reports/paged_lines.h"
#include "reports/report_lines.h"

namespace vernmark {
namespace {

// A block's heading: a centred line that names a group or a flight.
bool IsBlockHeading(const PlayerListLine& line) {
  return line.centred() &&
         (!line.field(kListGroupName).empty() || !line.field(kListFlightName).empty());
}

int DrawListLine(ReportDevice& device, const PlayerListLine& line,
                 const PlayerListPositions& positions, const LinePass& pass, int y) {
  for (std::size_t f = kListPlayerName; f < kListFieldCount; ++f) {
    std::string text = line.field(f);
    if (text.empty()) continue;
    const bool centred = line.centred() && f != kListPlayerName;
    if (!centred && positions.shortenedTo[f] > 0) {
      text = TextToFit(device, text, positions.shortenedTo[f]);
    }
    const int x = centred ? CentreX(pass) : positions.x[f] + pass.xOffset;
    if (!device.DrawText(text, x, y, centred ? TextAlign::kCentre : TextAlign::kLeft, pass.area))
      return 1;
  }
  return 0;
}

// The work file's lines one after the other, each read once; a line read
// ahead can be given back to be taken again.
class ListLineReader {
 public:
  explicit ListLineReader(const LinePass& pass) : pass_(pass) {}

  bool More() const { return !ahead_.empty() || next_ <= pass_.lineCount; }
  Status Take(PlayerListLine& line) {
    if (!ahead_.empty()) {
      line = ahead_.back();
      ahead_.pop_back();
      return kOk;
    }
    return ReadLine(pass_.workFile, line, next_++);
  }
  void GiveBack(const PlayerListLine& line) { ahead_.push_back(line); }

 private:
  const LinePass& pass_;
  RecordNumber next_ = 1;
  std::vector<PlayerListLine> ahead_;
};

// A block's heading with the lines that go with it onto its page: its
// details and blank line, and the block's first player; a next heading
// ends them.
Status TakeHeadingBlock(ListLineReader& reader, const PlayerListLine& heading,
                        std::vector<PlayerListLine>& lines) {
  lines.assign(1, heading);
  PlayerListLine line;
  while (reader.More()) {
    if (reader.Take(line) != kOk) return kFailed;
    if (IsBlockHeading(line)) {
      reader.GiveBack(line);
      break;
    }
    lines.push_back(line);
    if (!line.centred()) break;
  }
  return kOk;
}

int PrintListLines(ReportDevice& device, const LinePass& pass,
                   const PlayerListPositions& positions) {
  PagedLines pages(device, pass, [&](int yOffset) {
    return DrawPlayerListHeadings(device, pass.area, positions, pass.xOffset, yOffset);
  });
  ListLineReader reader(pass);
  PlayerListLine line;
  std::vector<PlayerListLine> kept;
  while (reader.More()) {
    if (reader.Take(line) != kOk) return 1;
    if (IsBlockHeading(line)) {
      if (TakeHeadingBlock(reader, line, kept) != kOk) return 1;
    } else {
      kept.assign(1, line);
    }
    const int keptWith = static_cast<int>(kept.size()) - 1;
    for (std::size_t k = 0; k < kept.size(); ++k, pages.Advance()) {
      if (pages.BreakIfFull(k == 0 ? keptWith : 0) != 0) return 1;
      if (DrawListLine(device, kept[k], positions, pass, pages.y()) != 0) return 1;
    }
  }
  return pages.Finish();
}

}  // namespace

int DrawPlayerListHeadings(ReportDevice& device, const DeviceRect& area,
                           const PlayerListPositions& positions, int xOffset, int yOffset) {
  const auto& x = positions.x;
  const int y = area.top + yOffset;
  auto draw = [&](const char* heading, std::size_t field) {
    return device.DrawText(heading, x[field] + xOffset, y, TextAlign::kLeft, area);
  };
  if (!draw("PLAYER", kListPlayerName)) return 1;
  if (x[kListGroupName] > x[kListPlayerName]) {
    if (!draw("GROUP", kListGroupName)) return 1;
    if (x[kListStartingHole] > x[kListGroupName] && !draw("STARTING HOLE", kListStartingHole))
      return 1;
    if (x[kListTeeTime] > x[kListStartingHole] && !draw("TEE TIME", kListTeeTime)) return 1;
    if (x[kListGroupOtherInfo] > x[kListTeeTime] && !draw("OTHER INFO", kListGroupOtherInfo))
      return 1;
  }
  if (x[kListFlightName] > x[kListGroupOtherInfo]) {
    if (!draw("FLIGHT", kListFlightName)) return 1;
    if (x[kListFlightOtherInfo] > x[kListFlightName] && !draw("OTHER INFO", kListFlightOtherInfo))
      return 1;
  }
  return 0;
}

int DrawPlayerListLines(ReportDevice& device, const LinePass& pass,
                        const PlayerListPositions& positions) {
  if (pass.printing) return PrintListLines(device, pass, positions);
  const LineRange lines = VisibleLines(pass);
  PlayerListLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (DrawListLine(device, line, positions, pass, LineY(pass, i)) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
