// The printer selection dialog (SELECTPRINTERDIALOG): the printers of the
// source with the default one selected, the chosen printer's own setup
// behind "O&ptions...", and help.
#pragma once

#include <QWidget>

#include "printing/printer_list.h"

namespace vernmark {

// Runs the dialog modally, owned by the owner (the report preview). Ends
// with the chosen printer's number (1 or more), 0 when cancelled or when
// nothing is selected, -1 when the list cannot be filled.
int RunSelectPrinterDialog(QWidget* owner, PrinterSource& source);

}  // namespace vernmark
