#include "reports/player_cards_report.h"

#include <algorithm>

#include "reports/player_cards_build.h"
#include "reports/player_cards_paint.h"
#include "reports/report_lines.h"

namespace vernmark {

PreviewParameters PlayerCardsReport::parameters() const {
  PreviewParameters parameters;
  parameters.caption = "Individual Players";
  parameters.captionAtOpening = false;
  parameters.recordSize = PlayerCardLine::kSize;
  parameters.helpContext = kPlayerCardsHelpContext;
  parameters.waitCursor = false;
  return parameters;
}

Status PlayerCardsReport::Build(FileHandle workFile) {
  return BuildPlayerCards(header_, workFile, longestLine_);
}

Status PlayerCardsReport::AfterLineCount() {
  return ClearPlayerChoice();
}

ContentWidths PlayerCardsReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  x0_ = bodyArea.left + 1;
  const int width = longestLine_ * metrics.charWidth;
  return {width, width};
}

int PlayerCardsReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                                     int yOffset) {
  return DrawReportTitle(device, area, Title(), state_.reportWidth, xOffset, yOffset);
}

int PlayerCardsReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  return DrawPlayerCards(device, pass, x0_, state_.metrics, Title());
}

int PlayerCardsReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  pageX0_ = pageArea.left + 1;
  return std::max(pageArea.width(), longestLine_ * metrics.charWidth);
}

int PlayerCardsReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                                  int reportWidth) {
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  return DrawPlayerCards(device, pass, pageX0_, pageMetrics_, Title());
}

}  // namespace vernmark
