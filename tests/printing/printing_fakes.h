// Stand-ins for the print job's surroundings: a scripted list of printers,
// a report that paginates as the reports with headings do, and a platform
// and printer that record every step of the job in one log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/page_layout.h"
#include "drawing/print_page_footer.h"
#include "drawing/printable_report.h"
#include "printing/print_cancel.h"
#include "printing/print_job_platform.h"
#include "printing/printer_list.h"
#include "support/recording_device.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {

class ScriptedPrinterSource : public PrinterSource {
 public:
  ScriptedPrinterSource(std::string defaultName, std::vector<PrinterEntry> entries)
      : table_{std::move(defaultName), std::move(entries)} {}
  static ScriptedPrinterSource Unreadable() {
    ScriptedPrinterSource source("", {});
    source.readable_ = false;
    return source;
  }
  bool ReadPrinters(PrinterTable& table) override {
    if (!readable_) return false;
    table = table_;
    return true;
  }

 private:
  PrinterTable table_;
  bool readable_ = true;
};

// "Line 1" ... "Line n" under one column heading "Heading": a new page,
// with the footer, the page end and the headings at the page area top,
// whenever a line would lie below the page-full mark; the last page's
// footer after the last line.
class PagedListReport : public PrintableReport {
 public:
  explicit PagedListReport(int lineCount) : lineCount_(lineCount) {}

  // A report of the tournament of the test.
  std::string Title() const override {
    return ConstHeaderRecord(CurrentTournament().header).tournamentName();
  }

  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override {
    x_ = pageArea.left + 1;
    lineHeight_ = metrics.lineHeight;
    return pageArea.width();
  }
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override {
    return device.DrawText("Heading", x_, area.top + yOffset, TextAlign::kLeft, area) ? 0 : 1;
  }
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int /*reportWidth*/) override {
    unsigned page = 1;
    int y = pageArea.top + yStart;
    for (int line = 1; line <= lineCount_; ++line) {
      if (y > PageFullMark(pageArea, lineHeight_)) {
        if (PrintPageFooter(device, pageArea, lineHeight_, page, true) != 0) return 1;
        ++page;
        if (PaintHeadings(device, pageArea, 0) != 0) return 1;
        y = pageArea.top + 2 * lineHeight_;
      }
      if (!device.DrawText(LineText(line), x_, y, TextAlign::kLeft, pageArea)) return 1;
      y += lineHeight_;
    }
    return PrintPageFooter(device, pageArea, lineHeight_, page, false);
  }

  static std::string LineText(int line) { return "Line " + std::to_string(line); }

 private:
  int lineCount_;
  int x_ = 0;
  int lineHeight_ = 0;
};

// Every step of a job, in order, as "select", "repaint", "disable",
// "enable", "cancel box: <text>", "destroy box", "pump", "start doc:
// <name>", "end doc", "abandon", "failure: <reason>".
using JobLog = std::vector<std::string>;

// A printer that draws on a recording device (kept by the test) and logs
// the job's steps.
class FakePrinterDevice : public PrinterDevice {
 public:
  FakePrinterDevice(RecordingDevice& recorder, JobLog& log, PageSizes sizes)
      : recorder_(recorder), log_(log), sizes_(sizes) {}

  bool refuseStartDoc = false;
  std::string failure;  // the printer's reason when its job fails

  PageSizes GetPageSizes() override { return sizes_; }
  bool GetLineMetrics(LineMetrics& metrics) override { return recorder_.GetLineMetrics(metrics); }
  int TextWidth(const std::string& text) override { return recorder_.TextWidth(text); }
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override {
    return recorder_.DrawText(text, x, y, align, clip);
  }
  bool EndPage() override { return recorder_.EndPage(); }
  bool StartDoc(const std::string& documentName) override {
    log_.push_back("start doc: " + documentName);
    return !refuseStartDoc;
  }
  bool EndDoc() override {
    log_.push_back("end doc");
    return failure.empty();
  }
  void AbandonDoc() override { log_.push_back("abandon"); }
  std::string FailureReason() const override { return failure; }

 private:
  RecordingDevice& recorder_;
  JobLog& log_;
  PageSizes sizes_;
};

class FakeJobPlatform : public PrintJobPlatform {
 public:
  FakeJobPlatform(RecordingDevice& recorder, PageSizes sizes)
      : recorder_(recorder), sizes_(sizes) {}

  JobLog log;
  bool noPrinter = false;
  bool refuseStartDoc = false;
  std::string printerFailure;  // the printer's jobs fail with this reason at their end
  int cancelAtPump = 0;  // the n-th event pass finds a click on Cancel
  bool previewEnabled = true;
  bool cancelBoxShown = false;
  int pumps = 0;

  std::unique_ptr<PrinterDevice> SelectPrinter() override {
    log.push_back("select");
    if (noPrinter) return nullptr;
    auto printer = std::make_unique<FakePrinterDevice>(recorder_, log, sizes_);
    printer->refuseStartDoc = refuseStartDoc;
    printer->failure = printerFailure;
    return printer;
  }
  void RepaintPreview() override { log.push_back("repaint"); }
  void EnablePreview(bool enable) override {
    previewEnabled = enable;
    log.push_back(enable ? "enable" : "disable");
  }
  bool CreateCancelBox(const std::string& text) override {
    cancelBoxShown = true;
    log.push_back("cancel box: " + text);
    return true;
  }
  void DestroyCancelBox() override {
    cancelBoxShown = false;
    log.push_back("destroy box");
  }
  void ProcessPendingEvents() override {
    log.push_back("pump");
    if (++pumps == cancelAtPump) CancelBoxCommand(*this);
  }
  std::string DocumentName() override { return "Vernmark - Spring Open"; }
  void ShowPrintFailure(const std::string& reason) override {
    log.push_back("failure: " + reason);
  }

  // The log without the event passes.
  JobLog Steps() const {
    JobLog steps;
    for (const std::string& step : log)
      if (step != "pump") steps.push_back(step);
    return steps;
  }

 private:
  RecordingDevice& recorder_;
  PageSizes sizes_;
};

}  // namespace vernmark::testing
