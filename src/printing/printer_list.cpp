/*
 * Looks printers up by number, reading the source afresh on each call, and builds their list
 * texts.
 */
#include "printing/printer_list.h"

namespace vernmark {

int EnumPrinter(PrinterSource& source, int n, PrinterEntry& printer, int* defaultIndex) {
  PrinterTable table;
  if (!source.ReadPrinters(table)) return 1;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const PrinterEntry& entry = table.entries[i];
    // This test comes before the number is compared, so an incomplete second entry also hides the
    // third: asking for 3 returns 0 with printer untouched.
    if (entry.driver.empty() || entry.port.empty()) return 0;
    if (static_cast<int>(i) + 1 != n) continue;
    printer = entry;
    if (defaultIndex != nullptr && !table.defaultName.empty() && table.defaultName == entry.name)
      *defaultIndex = n;
    return 0;
  }
  return 0;
}

std::string PrinterEntryText(const PrinterEntry& printer) {
  return " " + printer.name + "  (" + printer.port + ")";
}

PrinterEntry PdfFilePrinter() {
  return {kPdfFilePrinterName, kPdfFileDriver, kPdfFilePort};
}

}  // namespace vernmark
