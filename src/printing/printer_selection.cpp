#include "printing/printer_selection.h"

namespace vernmark {
namespace {

std::optional<PrinterEntry> PrinterNumber(PrinterSource& source, int n) {
  PrinterEntry printer;
  if (n < 1 || EnumPrinter(source, n, printer, nullptr) != 0 || printer.driver.empty())
    return std::nullopt;
  return printer;
}

std::optional<PrinterEntry>& LastChosenPrinter() {
  static std::optional<PrinterEntry> printer;
  return printer;
}

}  // namespace

int FillPrinterList(PrinterSource& source, PrinterListView& list) {
  int defaultIndex = 0;
  int lastChosen = 0;
  int pdfFile = 0;
  for (int n = 1;; ++n) {
    PrinterEntry printer;
    if (EnumPrinter(source, n, printer, &defaultIndex) != 0) return kPrinterListFailed;
    if (printer.driver.empty()) break;
    if (!list.AddEntry(PrinterEntryText(printer))) return kPrinterListFailed;
    if (lastChosen == 0 && LastChosenPrinter() == printer) lastChosen = n;
    if (pdfFile == 0 && printer == PdfFilePrinter()) pdfFile = n;
  }
  const int selected = lastChosen != 0 ? lastChosen : defaultIndex != 0 ? defaultIndex : pdfFile;
  if (selected != 0 && !list.Select(selected - 1)) return kPrinterListFailed;
  return 0;
}

void RememberChosenPrinter(const PrinterEntry& printer) {
  LastChosenPrinter() = printer;
}

void ForgetChosenPrinter() {
  LastChosenPrinter().reset();
}

int ChosenPrinterNumber(const PrinterListView& list) {
  return list.SelectedIndex() + 1;
}

std::optional<PrinterEntry> PrinterForOptions(PrinterSource& source, int selectedIndex) {
  return PrinterNumber(source, selectedIndex + 1);
}

std::optional<PrinterEntry> ChosenPrinter(PrinterSource& source, int dialogResult) {
  return PrinterNumber(source, dialogResult);
}

}  // namespace vernmark
