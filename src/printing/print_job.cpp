#include "printing/print_job.h"

#include <algorithm>

#include "drawing/text_fit.h"
#include "printing/print_cancel.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// The printer as the report draws on it: at every page end the abort
// procedure handles the waiting events, so that the cancel box answers
// while the job prints, page by page; once the job is cancelled, every call
// fails and printing stops, the page end that found the cancel first.
class AbortCheckingDevice : public ReportDevice {
 public:
  AbortCheckingDevice(PrinterDevice& printer, PrintJobPlatform& platform)
      : printer_(printer), platform_(platform) {}

  bool GetLineMetrics(LineMetrics& metrics) override { return printer_.GetLineMetrics(metrics); }
  int TextWidth(const std::string& text) override { return printer_.TextWidth(text); }
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override {
    return !PrintJob().printCancelled && printer_.DrawText(text, x, y, align, clip);
  }
  bool EndPage() override { return PrintAbortProc(platform_) && printer_.EndPage(); }
  bool FillRect(const DeviceRect& rect, const DeviceRect& clip) override {
    return !PrintJob().printCancelled && printer_.FillRect(rect, clip);
  }
  bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                const DeviceRect& clip) override {
    return !PrintJob().printCancelled && printer_.DrawLine(x1, y1, x2, y2, weight, clip);
  }

 private:
  PrinterDevice& printer_;
  PrintJobPlatform& platform_;
};

// Metrics that place nothing (no height, no width) cannot lay out a page.
bool UsableMetrics(const LineMetrics& metrics) {
  return metrics.lineHeight > 0 && metrics.charWidth > 0 && metrics.capsWidth > 0;
}

// The centre of a text centred over the report, moved as little as it takes
// for the whole text to lie within the page area: a head line as wide as
// the page area would otherwise run past its left edge when the report's
// centre lies left of the area's.
int CentreWithinArea(ReportDevice& device, const std::string& text, int centre,
                     const DeviceRect& pageArea) {
  const int half = device.TextWidth(text) / 2;
  if (centre - half < pageArea.left) centre = pageArea.left + half;
  if (centre + half > pageArea.right)
    centre = std::max(pageArea.left + half, pageArea.right - half);
  return centre;
}

// The title, the report's head under it, the headings and the lines: true
// when every one was printed. The head's lines are shortened to the page
// area's width.
bool PrintPages(ReportDevice& device, PrintableReport& report, const DeviceRect& pageArea,
                int lineHeight, int reportWidth, const std::string& tournamentName) {
  if (!tournamentName.empty()) {
    const std::string shown = TextToFit(device, tournamentName, pageArea.width());
    if (!device.DrawText(shown, CentreWithinArea(device, shown, reportWidth / 2, pageArea),
                         pageArea.top, TextAlign::kCentre, pageArea))
      return false;
  }
  int below = 0;  // the head's height
  for (const std::string& text : report.HeadLines()) {
    below += lineHeight;
    const std::string shown = TextToFit(device, text, pageArea.width());
    if (!shown.empty() &&
        !device.DrawText(shown, CentreWithinArea(device, shown, reportWidth / 2, pageArea),
                         pageArea.top + below, TextAlign::kCentre, pageArea))
      return false;
  }
  if (report.HasHeadings() && report.PaintHeadings(device, pageArea, 2 * lineHeight + below) != 0)
    return false;
  return report.PrintLines(device, pageArea, 4 * lineHeight + below, reportWidth) == 0;
}

}  // namespace

void PrintReport(PrintJobPlatform& platform, PrintableReport& report) {
  std::unique_ptr<PrinterDevice> printer = platform.SelectPrinter();
  if (!printer) return;
  platform.RepaintPreview();

  LineMetrics metrics;
  const PageSizes sizes = printer->GetPageSizes();
  if (!printer->GetLineMetrics(metrics) || !UsableMetrics(metrics)) return;
  const DeviceRect pageArea = PrintPageArea(sizes, metrics);
  const int reportWidth = report.LayOutOnPage(pageArea, metrics);

  const std::string tournamentName = report.Title();
  PrintJobState& job = PrintJob();
  platform.EnablePreview(false);
  job.printCancelled = false;
  job.cancelBoxOpen = platform.CreateCancelBox(CancelBoxText(tournamentName));

  bool started = printer->StartDoc(platform.DocumentName());
  bool printed = false;
  if (started) {
    AbortCheckingDevice device(*printer, platform);
    printed =
        PrintPages(device, report, pageArea, metrics.lineHeight, reportWidth, tournamentName) &&
        printer->EndDoc();
    if (printed) started = false;
  }

  if (!job.printCancelled) {
    platform.EnablePreview(true);
    if (job.cancelBoxOpen) platform.DestroyCancelBox();
    job.cancelBoxOpen = false;
  }
  platform.EnablePreview(true);
  if (started) printer->AbandonDoc();
  // A cancelled job is no failure. One that stopped on the printer's side
  // is told, after its output has been thrown away.
  if (!printed && !job.printCancelled && !printer->FailureReason().empty())
    platform.ShowPrintFailure(printer->FailureReason());
}

}  // namespace vernmark
