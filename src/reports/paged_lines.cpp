#include "reports/paged_lines.h"

#include <utility>

#include "drawing/page_layout.h"
#include "drawing/print_page_footer.h"

namespace vernmark {

PagedLines::PagedLines(ReportDevice& device, const LinePass& pass, Headings headings)
    : device_(device),
      pass_(pass),
      headings_(std::move(headings)),
      y_(pass.area.top + pass.yStart),
      pageTop_(y_) {}

int PagedLines::BreakIfFull(int keptWith) {
  const int mark = PageFullMark(pass_.area, pass_.lineHeight);
  const bool full = y_ > mark;
  const bool keptLinesFall =
      keptWith > 0 && y_ > pageTop_ && y_ + keptWith * pass_.lineHeight > mark;
  if (!full && !keptLinesFall) return 0;
  if (PrintPageFooter(device_, pass_.area, pass_.lineHeight, page_, true) != 0) return 1;
  ++page_;
  if (headings_(0) != 0) return 1;
  y_ = pageTop_ = pass_.area.top + 2 * pass_.lineHeight;
  return 0;
}

int PagedLines::Finish() {
  return PrintPageFooter(device_, pass_.area, pass_.lineHeight, page_, false);
}

}  // namespace vernmark
