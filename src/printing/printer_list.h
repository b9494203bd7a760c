// The printers a user can print on, numbered from 1 in the order their
// source gives them: the system's print queues, then the built-in printer
// that writes a PDF file. Every printer has a name, a driver (how the
// program prints on it) and a port (where its output goes).
#pragma once

#include <string>
#include <vector>

namespace vernmark {

// The drivers of the printers: a print queue of CUPS, or the built-in
// printer that writes a PDF file.
inline constexpr const char* kCupsDriver = "CUPS";
inline constexpr const char* kPdfFileDriver = "PDF";
// The built-in printer, listed after the system's queues.
inline constexpr const char* kPdfFilePrinterName = "PDF File";
inline constexpr const char* kPdfFilePort = "FILE:";

struct PrinterEntry {
  std::string name;    // the queue's name, "name/instance" for an instance
  std::string driver;  // kCupsDriver or kPdfFileDriver
  std::string port;    // the queue's device, "FILE:" for the PDF file
  friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

// Every printer in the source's order, and the name of the default printer
// (empty when there is none).
struct PrinterTable {
  std::string defaultName;
  std::vector<PrinterEntry> entries;
};

// Where the printers come from: the system's queues, or a scripted list in
// tests. Read once per choice of a printer.
class PrinterSource {
 public:
  virtual ~PrinterSource() = default;
  // Fills the table; false when the printers cannot be read at all.
  virtual bool ReadPrinters(PrinterTable& table) = 0;
};

// Stores printer number n (from 1) in printer and returns 0. When the
// default printer's name equals printer n's name exactly (same letters,
// same case) and defaultIndex is given, stores n there. Returns 1 when the
// source cannot be read. When there is no printer n, returns 0 and leaves
// printer as it was. A printer without a driver or a port ends the list:
// neither it nor any printer after it has a number.
int EnumPrinter(PrinterSource& source, int n, PrinterEntry& printer, int* defaultIndex);

// The text of a printer in the printer list: " <name>  (<port>)".
std::string PrinterEntryText(const PrinterEntry& printer);

// The built-in printer that writes a PDF file.
PrinterEntry PdfFilePrinter();

}  // namespace vernmark
