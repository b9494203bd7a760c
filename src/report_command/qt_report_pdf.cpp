// The PDF output of vernmark-report: the print job of the window program,
// run on the built-in "PDF File" printer with no window, no dialog and no
// cancel box. A machine without a display prints on Qt's offscreen
// platform.
#include <QApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/qt_windows1252.h"
#include "printing/print_job.h"
#include "printing/printer_list.h"
#include "printing/qt_printer_device.h"
#include "report_command/report_pdf.h"
#include "tournament/main_window_texts.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Qt's own notes (a missing runtime directory, fonts) are not the
// command's to print: standard error carries only its one line.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "vernmark-report: %s\n", message.toLocal8Bit().constData());
}

// The one application object that Qt's painting needs, made on first use.
void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && !HasDisplay())
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(DropQtNotes);
  static int argc = 1;
  static char name[] = "vernmark-report";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

// The printer as the job leaves it: whether its job ended whole.
class WatchedPrinter : public PrinterDevice {
 public:
  WatchedPrinter(std::unique_ptr<PrinterDevice> printer, bool& ended)
      : printer_(std::move(printer)), ended_(ended) {}
  PageSizes GetPageSizes() override { return printer_->GetPageSizes(); }
  bool GetLineMetrics(LineMetrics& metrics) override { return printer_->GetLineMetrics(metrics); }
  int TextWidth(const std::string& text) override { return printer_->TextWidth(text); }
  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override {
    return printer_->DrawText(text, x, y, align, clip);
  }
  bool EndPage() override { return printer_->EndPage(); }
  bool FillRect(const DeviceRect& rect, const DeviceRect& clip) override {
    return printer_->FillRect(rect, clip);
  }
  bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                const DeviceRect& clip) override {
    return printer_->DrawLine(x1, y1, x2, y2, weight, clip);
  }
  bool StartDoc(const std::string& documentName) override {
    return printer_->StartDoc(documentName);
  }
  bool EndDoc() override { return ended_ = printer_->EndDoc(); }
  void AbandonDoc() override { printer_->AbandonDoc(); }
  std::string FailureReason() const override { return printer_->FailureReason(); }

 private:
  std::unique_ptr<PrinterDevice> printer_;
  bool& ended_;
};

// The job's surroundings without a window: the printer is "PDF File"
// writing to the given file, and there is no preview and no cancel box.
class PdfFileJobPlatform : public PrintJobPlatform {
 public:
  PdfFileJobPlatform(QString path, std::string title)
      : path_(std::move(path)), title_(std::move(title)) {}

  std::unique_ptr<PrinterDevice> SelectPrinter() override {
    std::unique_ptr<PrinterDevice> printer = OpenPrinterDevice(PdfFilePrinter(), path_, failure_);
    if (!printer) return nullptr;
    return std::make_unique<WatchedPrinter>(std::move(printer), ended_);
  }
  void RepaintPreview() override {}
  void EnablePreview(bool) override {}
  bool CreateCancelBox(const std::string&) override { return false; }
  void DestroyCancelBox() override {}
  void ProcessPendingEvents() override {}
  // The title the main window shows for this tournament.
  std::string DocumentName() override { return MainWindowTitle(1, title_); }
  void ShowPrintFailure(const std::string& reason) override { failure_ = reason; }

  bool ended() const { return ended_; }
  const std::string& failure() const { return failure_; }

 private:
  QString path_;
  std::string title_;
  bool ended_ = false;
  std::string failure_;
};

}  // namespace

bool WriteReportPdf(PrintableReport& report, const std::string& path, const std::string& shownName,
                    std::string& failure) {
  EnsureApplication();
  PdfFileJobPlatform platform(QFile::decodeName(path.c_str()), report.Title());
  PrintReport(platform, report);
  // The device puts its work file in place only when the whole job has
  // printed and the file is a complete document.
  if (platform.ended()) return true;
  failure = "cannot write " + shownName + ": " +
            (platform.failure().empty() ? "the report could not be printed" : platform.failure());
  return false;
}

}  // namespace vernmark
