// A printer's own setup: the QPrinter for a printer of the list with the
// page choices kept for it, and the Options button's page setup dialog
// (paper size, orientation, margins). A CUPS queue keeps the choice among
// the user's options of that queue, where later jobs and every other
// program find it; "PDF File" keeps it for the rest of the run.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <memory>

#include "printing/printer_list.h"

namespace vernmark {

// A high-resolution printer for the entry with the page choices kept for
// it; nullptr when its queue cannot be opened or its driver is unknown.
std::unique_ptr<QPrinter> MakePrinter(const PrinterEntry& printer);

// The Options button: the page setup dialog of the printer, owned by the
// owner; its choice is kept when the user accepts it.
void RunPrinterOptions(QWidget* owner, const PrinterEntry& printer);

// "PDF File" keeps this page choice for the rest of the run, as when its
// Options dialog is accepted.
void KeepPdfFilePageLayout(const QPageLayout& layout);

// "PDF File" forgets its page choice, as at the start of a run.
void ResetPdfFilePageLayout();

}  // namespace vernmark
