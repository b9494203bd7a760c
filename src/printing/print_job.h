// The one print procedure of every report: choose a printer, lay out the
// page area, open the job with its cancel box, print the title, the
// headings and the report's lines page by page, and close the job. A
// cancel only stops it, and nothing of an unfinished job is printed. A job
// that fails on the printer's side (its file cannot be written whole, the
// queue refuses it) is told with the printer's reason; a success is silent.
#pragma once

#include "drawing/printable_report.h"
#include "printing/print_job_platform.h"

namespace vernmark {

// Prints the report under its title (the tournament's name).
void PrintReport(PrintJobPlatform& platform, PrintableReport& report);

}  // namespace vernmark
