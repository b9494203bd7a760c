#include "printing/qt_printer_setup.h"

#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <optional>

#include "printing/cups_queues.h"
#include "printing/qt_page_options.h"

namespace vernmark {
namespace {

// What Options chose for "PDF File" in this run.
std::optional<QPageLayout>& PdfFilePageLayout() {
  static std::optional<QPageLayout> layout;
  return layout;
}

std::unique_ptr<QPrinter> MakePdfFilePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  if (PdfFilePageLayout()) printer->setPageLayout(*PdfFilePageLayout());
  return printer;
}

std::unique_ptr<QPrinter> MakeQueuePrinter(const std::string& queue) {
  const QString name = QString::fromStdString(queue);
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
    return nullptr;
  ApplyPageOptions(*printer, ReadQueueOptions(queue));
  return printer;
}

}  // namespace

std::unique_ptr<QPrinter> MakePrinter(const PrinterEntry& printer) {
  if (printer.driver == kPdfFileDriver) return MakePdfFilePrinter();
  if (printer.driver == kCupsDriver) return MakeQueuePrinter(printer.name);
  return nullptr;
}

void RunPrinterOptions(QWidget* owner, const PrinterEntry& printer) {
  std::unique_ptr<QPrinter> device = MakePrinter(printer);
  if (!device) return;
  const QPageLayout before = device->pageLayout();
  QPageSetupDialog dialog(device.get(), owner);
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.driver == kPdfFileDriver) {
    KeepPdfFilePageLayout(device->pageLayout());
  } else {
    SaveQueueOptions(printer.name, PageLayoutOptions(device->pageLayout(), before));
  }
}

void KeepPdfFilePageLayout(const QPageLayout& layout) {
  PdfFilePageLayout() = layout;
}

void ResetPdfFilePageLayout() {
  PdfFilePageLayout().reset();
}

}  // namespace vernmark
