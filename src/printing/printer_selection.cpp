/*
 * Turns numbered printers into a selectable list and a selection back into a printer. List indexes
 * count from 0 and printer numbers from 1, so each crossing adds or takes 1. The last choice lives
 * in a function's static variable and outlasts the dialog.
 */
#include "printing/printer_selection.h"

#include <string>
#include <vector>

namespace vernmark {
namespace {

std::optional<PrinterEntry> PrinterNumber(PrinterSource& source, int n) {
  PrinterEntry printer;
  // EnumPrinter also returns 0 for a number that does not exist, so the driver left empty is what
  // tells that nothing was found.
  if (n < 1 || EnumPrinter(source, n, printer, nullptr) != 0 || printer.driver.empty())
    return std::nullopt;
  return printer;
}

std::optional<PrinterEntry>& LastChosenPrinter() {
  static std::optional<PrinterEntry> printer;
  return printer;
}

}  // namespace

int FillPrinterList(PrinterSource& source, ListView& list) {
  int defaultIndex = 0;
  int lastChosen = 0;
  int pdfFile = 0;
  std::vector<std::string> entries;
  for (int n = 1;; ++n) {
    PrinterEntry printer;
    if (EnumPrinter(source, n, printer, &defaultIndex) != 0) return kPrinterListFailed;
    if (printer.driver.empty()) break;
    entries.push_back(PrinterEntryText(printer));
    // The whole entry is compared, so a queue whose port has changed since is no longer the one
    // remembered.
    if (lastChosen == 0 && LastChosenPrinter() == printer) lastChosen = n;
    if (pdfFile == 0 && printer == PdfFilePrinter()) pdfFile = n;
  }
  if (!list.AppendAll(entries)) return kPrinterListFailed;
  const int selected = lastChosen != 0 ? lastChosen : defaultIndex != 0 ? defaultIndex : pdfFile;
  if (selected == 0) return 0;
  // A list that did not take the selection shows another entry, or none.
  list.Select(selected - 1);
  return list.SelectedIndex() == selected - 1 ? 0 : kPrinterListFailed;
}

void RememberChosenPrinter(const PrinterEntry& printer) {
  LastChosenPrinter() = printer;
}

void ForgetChosenPrinter() {
  LastChosenPrinter().reset();
}

int ChosenPrinterNumber(const ListView& list) {
  // Index -1, nothing selected, becomes 0, which is kNoPrinterChosen.
  return list.SelectedIndex() + 1;
}

std::optional<PrinterEntry> PrinterForOptions(PrinterSource& source, int selectedIndex) {
  return PrinterNumber(source, selectedIndex + 1);
}

std::optional<PrinterEntry> ChosenPrinter(PrinterSource& source, int dialogResult) {
  return PrinterNumber(source, dialogResult);
}

}  // namespace vernmark
