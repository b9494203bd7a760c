#include "reports/scorecards_report.h"

#include <algorithm>

#include "drawing/print_page_footer.h"
#include "reports/player_cards_paint.h"
#include "reports/scorecard_lines.h"

namespace vernmark {
namespace {

constexpr int kCardsOnAPage = 2;

}  // namespace

PreviewParameters ScorecardsReport::parameters() const {
  return BuildingPreview("Scorecards", ScorecardLine::kSize, kScorecardsHelpContext);
}

Status ScorecardsReport::Build(FileHandle workFile) {
  course_ = CardCourseOf(header_);
  return BuildScorecards(cardsFor_, header_, workFile, build_);
}

ContentWidths ScorecardsReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  x0_ = bodyArea.left + 1;
  cardWidth_ = std::max(bodyArea.width() - 2, kNarrowestCardCharacters * metrics.charWidth);
  // A card takes the line area's width, but never less than its narrowest.
  const int narrowest = kNarrowestCardCharacters * metrics.charWidth;
  return {cardWidth_, narrowest};
}

int ScorecardsReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                                    int yOffset) {
  return DrawReportTitle(device, area, Title(), state_.reportWidth, xOffset, yOffset);
}

int ScorecardsReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  const LineRange lines = VisibleLines(pass);
  ScorecardLine line;
  RecordNumber drawn = 0;
  CardContent card;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadLine(pass.workFile, line, i) != kOk) return 1;
    const RecordNumber start = line.cardStart();
    if (start == drawn || start < 1 || start > i) continue;
    drawn = start;
    if (ReadCard(pass.workFile, start, card) != kOk) return 1;
    const int top = LineY(pass, start);
    const DeviceRect box{x0_ + pass.xOffset, top, x0_ + pass.xOffset + cardWidth_,
                         top + (kScorecardLines - 1) * pass.lineHeight};
    if (!DrawScorecard(device, course_, card, box, state_.metrics, scoringPages_, pass.area))
      return 1;
  }
  return 0;
}

int ScorecardsReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageMetrics_ = metrics;
  return pageArea.width();
}

DeviceRect ScorecardsReport::CardOnPage(const DeviceRect& pageArea, int lineHeight, int n) {
  const int top = pageArea.top + 2 * lineHeight;
  const int bottom = pageArea.bottom - 2 * lineHeight;
  const int gap = 2 * lineHeight;  // room to cut the sheet
  const int height = (bottom - top - gap) / kCardsOnAPage;
  const int cardTop = top + n * (height + gap);
  return {pageArea.left, cardTop, pageArea.right, cardTop + height};
}

int ScorecardsReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int /*yStart*/,
                                 int reportWidth) {
  const int lineHeight = pageMetrics_.lineHeight;
  const std::uint32_t cards = build_.cards;
  const unsigned pages = std::max<unsigned>(1, (cards + kCardsOnAPage - 1) / kCardsOnAPage);
  CardContent card;
  std::uint32_t n = 0;
  ScorecardLine line;
  for (RecordNumber i = 1; i <= state_.lineCount; ++i) {
    if (ReadLine(state_.workFile, line, i) != kOk) return 1;
    if (line.lineType() != ScorecardLine::kCardHead) continue;
    const int slot = static_cast<int>(n % kCardsOnAPage);
    const unsigned page = n / kCardsOnAPage + 1;
    if (slot == 0 && n > 0) {
      if (PrintPageFooter(device, pageArea, lineHeight, page - 1, true) != 0) return 1;
      if (DrawReportTitle(device, pageArea, Title(), reportWidth, 0, 0) != 0) return 1;
    }
    if (ReadCard(state_.workFile, i, card) != kOk) return 1;
    if (!DrawScorecard(device, course_, card, CardOnPage(pageArea, lineHeight, slot), pageMetrics_,
                       scoringPages_, pageArea))
      return 1;
    ++n;
  }
  return PrintPageFooter(device, pageArea, lineHeight, pages, false);
}

}  // namespace vernmark
