#include "reports/player_list_paint.h"

#include <string>

#include "reports/paged_lines.h"
#include "reports/report_lines.h"

namespace vernmark {
namespace {

int DrawListLine(ReportDevice& device, const PlayerListLine& line,
                 const PlayerListPositions& positions, const LinePass& pass, int y) {
  for (std::size_t f = kListPlayerName; f < kListFieldCount; ++f) {
    const std::string text = line.field(f);
    if (text.empty()) continue;
    const bool centred = line.centred() && f != kListPlayerName;
    const int x = centred ? CentreX(pass) : positions.x[f] + pass.xOffset;
    if (!device.DrawText(text, x, y, centred ? TextAlign::kCentre : TextAlign::kLeft, pass.area))
      return 1;
  }
  return 0;
}

int PrintListLines(ReportDevice& device, const LinePass& pass,
                   const PlayerListPositions& positions) {
  PagedLines pages(device, pass, [&](int yOffset) {
    return DrawPlayerListHeadings(device, pass.area, positions, pass.xOffset, yOffset);
  });
  PlayerListLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, pages.Advance()) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    if (pages.BreakIfFull() != 0) return 1;
    if (DrawListLine(device, line, positions, pass, pages.y()) != 0) return 1;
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
