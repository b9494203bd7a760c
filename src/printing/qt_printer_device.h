// The printer device of a job on Qt: a QPainter on a high-resolution
// QPrinter that draws with the printer's default font. Every job is written
// to a work file first and appears only when it ends: a CUPS queue gets the
// finished file as one job; "PDF File" renames it to the chosen file. A
// cancelled or failed job is thrown away whole, so nothing of it is
// printed and no file is left behind.
#pragma once

#include <QString>
#include <memory>

#include "printing/print_job_platform.h"
#include "printing/printer_list.h"

namespace vernmark {

// The device for the chosen printer; pdfFile names the file that "PDF
// File" writes. nullptr when the printer cannot be opened or its work
// file cannot be made.
std::unique_ptr<PrinterDevice> OpenPrinterDevice(const PrinterEntry& printer,
                                                 const QString& pdfFile);

}  // namespace vernmark
