#include "reports/player_cards_paint.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/app_context.h"
#include "drawing/print_page_footer.h"
#include "records/record_store.h"
#include "reports/report_lines.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr int kLongestDashRow = 149;

int DrawCardText(ReportDevice& device, const PlayerCardLine& line, const LinePass& pass, int x0,
                 int y) {
  const std::string text = line.text();
  if (line.lineType() != PlayerCardLine::kTextLine || text.empty()) return 0;
  return device.DrawText(text, x0 + pass.xOffset, y, TextAlign::kLeft, pass.area) ? 0 : 1;
}

// Every card, a page each: the work file read through a store, at once
// into memory unless debug or trace mode shows each line's read.
int PrintCards(ReportDevice& device, const LinePass& pass, int x0) {
  std::unique_ptr<RecordStore> lines;
  if (OpenRecordStore(pass.workFile, PlayerCardLine::kSize, StoreForm::kByModes, lines) != kOk)
    return 1;
  int y = pass.area.top + pass.yStart;
  PlayerCardLine line;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, y += pass.lineHeight) {
    if (ReadRecord(*lines, i, line) != kOk) return 1;
    if (line.lineType() == PlayerCardLine::kSeparator) {
      // Each card after the first has a page of its own, under the title.
      if (PrintPageFooter(device, pass.area, pass.lineHeight, 1, false) != 0) return 1;
      if (DrawReportTitle(device, pass.area, pass.reportWidth, pass.xOffset, 0) != 0) return 1;
      y = pass.area.top + 2 * pass.lineHeight;
      continue;
    }
    if (DrawCardText(device, line, pass, x0, y) != 0) return 1;
  }
  return PrintPageFooter(device, pass.area, pass.lineHeight, 1, false);
}

}  // namespace

int DrawReportTitle(ReportDevice& device, const DeviceRect& area, int reportWidth, int xOffset,
                    int yOffset) {
  const std::string name = ConstHeaderRecord(App().header).tournamentName();
  if (name.empty()) return 0;
  const bool drawn = device.DrawText(name, xOffset + reportWidth / 2, area.top + yOffset,
                                     TextAlign::kCentre, area);
  return drawn ? 0 : 1;
}

int SeparatorDashes(int reportWidth, int charWidth) {
  return std::max(0, std::min(reportWidth, kLongestDashRow) - 2 * charWidth);
}

int DrawPlayerCards(ReportDevice& device, const LinePass& pass, int x0, int charWidth) {
  if (pass.printing) return PrintCards(device, pass, x0);
  const LineRange lines = VisibleLines(pass);
  const std::string dashes(static_cast<std::size_t>(SeparatorDashes(pass.reportWidth, charWidth)),
                           '-');
  PlayerCardLine line;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    const int y = LineY(pass, i);
    if (line.lineType() == PlayerCardLine::kSeparator) {
      if (!dashes.empty() &&
          !device.DrawText(dashes, CentreX(pass), y, TextAlign::kCentre, pass.area))
        return 1;
      continue;
    }
    if (DrawCardText(device, line, pass, x0, y) != 0) return 1;
  }
  return 0;
}

}  // namespace vernmark
