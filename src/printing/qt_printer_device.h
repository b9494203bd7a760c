// The printer device of a job on Qt: a QPainter on a high-resolution PDF
// writer with the page layout and resolution of the chosen printer, drawing
// with the printer's default font. Every job is written to a work file
// first, each write checked, and goes on only once the file is whole on
// disk and a complete PDF document: a CUPS queue gets it as one job; "PDF
// File" puts it in place of the chosen file (file_output.h). A cancelled
// or failed job is thrown away whole, so nothing of it is printed and no
// file is left behind; a failure keeps its reason.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "printing/print_job_platform.h"
#include "printing/printer_list.h"

namespace vernmark {

// The device for the chosen printer; pdfFile names the file that "PDF
// File" writes. nullptr, with the reason in failure, when the printer
// cannot be opened or its work file cannot be made.
std::unique_ptr<PrinterDevice> OpenPrinterDevice(const PrinterEntry& printer,
                                                 const QString& pdfFile, std::string& failure);

}  // namespace vernmark
