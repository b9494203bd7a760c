// The PDF output of vernmark-report: the print job of the window program,
// run on the built-in "PDF File" printer with no window, no dialog and no
// cancel box. A machine without a display prints on Qt's offscreen
// platform.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/app_context.h"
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

// The job's surroundings without a window: the printer is "PDF File"
// writing to the given file, and there is no preview and no cancel box.
class PdfFileJobPlatform : public PrintJobPlatform {
 public:
  explicit PdfFileJobPlatform(QString path) : path_(std::move(path)) {}

  std::unique_ptr<PrinterDevice> SelectPrinter() override {
    const PrinterEntry printer{kPdfFilePrinterName, kPdfFileDriver, kPdfFilePort};
    return OpenPrinterDevice(printer, path_);
  }
  void RepaintPreview() override {}
  void EnablePreview(bool) override {}
  bool CreateCancelBox(const std::string&) override { return false; }
  void DestroyCancelBox() override {}
  void ProcessPendingEvents() override {}
  // The title the main window shows for this tournament.
  std::string DocumentName() override {
    return MainWindowTitle(1, ConstHeaderRecord(App().header).tournamentName());
  }

 private:
  QString path_;
};

}  // namespace

bool WriteReportPdf(PrintableReport& report, const std::string& path, std::string& failure) {
  EnsureApplication();
  const QString file = QString::fromLocal8Bit(path.c_str());
  // The caller may have reserved the name with an empty file; only a
  // finished job puts a file there again.
  QFile::remove(file);
  PdfFileJobPlatform platform(file);
  PrintReport(platform, report);
  // The device renames its finished work file to the path only when the
  // whole job has printed; anything less leaves no file.
  if (QFileInfo::exists(file)) return true;
  failure = "cannot write the PDF file";
  return false;
}

}  // namespace vernmark
