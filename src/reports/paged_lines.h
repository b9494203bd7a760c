// The page breaks of the printed reports with headings (tournament scores,
// player list): before a line is drawn below the page-full mark (three
// lines above the page area's bottom), the page gets its footer and ends,
// the headings go to the top of the next page, and the line follows two
// lines below them. A block's heading line goes to the next page already
// when the lines it is kept with would lie below the mark, so that no
// heading stays alone at the foot of a page. After the last line, the last
// footer.
#pragma once

#include <functional>

#include "drawing/report_device.h"
#include "reports/line_placement.h"

namespace vernmark {

class PagedLines {
 public:
  // headings draws the headings at y = area.top + yOffset; 0 or 1.
  using Headings = std::function<int(int yOffset)>;

  PagedLines(ReportDevice& device, const LinePass& pass, Headings headings);

  // The y of the current line.
  int y() const { return y_; }
  // The page-full test for the current line, kept on one page with the
  // keptWith lines after it (a heading with its block's first lines)
  // unless it is the first line of its page already: 0, or 1 when the
  // footer, the page end or the headings failed.
  int BreakIfFull(int keptWith = 0);
  // On to the next line.
  void Advance() { y_ += pass_.lineHeight; }
  // The footer of the last page ("Vernmark" alone when there was one page).
  int Finish();

 private:
  ReportDevice& device_;
  const LinePass& pass_;
  Headings headings_;
  int y_;
  int pageTop_;  // the y of the first line of the current page
  unsigned page_ = 1;
};

}  // namespace vernmark
