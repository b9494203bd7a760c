// The printer selection dialog as plain code: the list of printers with the
// default one selected, the dialog's results, the printer for its Options
// button, and the printer that a result chooses.
#pragma once

#include <optional>
#include <string>

#include "platform/list_view.h"
#include "printing/printer_list.h"

namespace vernmark {

// The dialog's results besides a printer's number (1 or more).
inline constexpr int kNoPrinterChosen = 0;
inline constexpr int kPrinterListFailed = -1;

// Fills the dialog's drop-down list on opening, every printer at once:
// entry k - 1 shows printer k. Selected is the printer last chosen in this
// run when it is listed, else the default printer, else "PDF File"; none
// only when the list holds none of them. 0, or kPrinterListFailed when the
// printers cannot be read or the list refuses an entry or the selection;
// the dialog then ends with it.
int FillPrinterList(PrinterSource& source, ListView& list);

// The printer chosen for a job, which the next printer list selects; kept
// for the rest of the run.
void RememberChosenPrinter(const PrinterEntry& printer);
// Forgets it, as at the start of a run.
void ForgetChosenPrinter();

// OK: the selected entry's printer number, kNoPrinterChosen when nothing
// is selected.
int ChosenPrinterNumber(const ListView& list);

// The printer whose own setup the Options button opens: the selected one;
// none when nothing is selected or the printers cannot be read.
std::optional<PrinterEntry> PrinterForOptions(PrinterSource& source, int selectedIndex);

// The printer that the dialog's result chooses; none for kNoPrinterChosen,
// kPrinterListFailed, or a number that names no printer.
std::optional<PrinterEntry> ChosenPrinter(PrinterSource& source, int dialogResult);

}  // namespace vernmark
