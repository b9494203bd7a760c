// What the print job asks of a report: its layout on the page area, its
// headings and its lines with printing on. Each of the three reports gives
// one of these over its open report work file.
#pragma once

#include <string>
#include <vector>

#include "drawing/report_device.h"

namespace vernmark {

class PrintableReport {
 public:
  virtual ~PrintableReport() = default;
  // The title printed centred at the top of page 1 (and under which a
  // card report starts each card's page): the tournament's name; empty for
  // none.
  virtual std::string Title() const = 0;
  // Lays the report out on the page area with the printer's metrics (the
  // first column at pageArea.left + 1) and returns the report width W.
  virtual int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) = 0;
  // The lines of page 1's head, each centred under the title; the
  // headings and the lines of page 1 move down by as many lines. None by
  // default.
  virtual std::vector<std::string> HeadLines() const { return {}; }
  // True for the reports with column headings (scores, player list).
  virtual bool HasHeadings() const = 0;
  // The heading painter at y = area.top + yOffset, horizontal offset 0.
  // 0, or 1 when drawing failed.
  virtual int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) = 0;
  // The line painter with printing on: every line from area.top + yStart,
  // first line 0, the report's page breaks (footer, page end, headings or
  // title) and the last page's footer. 0, or 1 when a read, a drawing call
  // or a page end failed.
  virtual int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                         int reportWidth) = 0;
};

}  // namespace vernmark
