// The one print procedure of every report: choose a printer, lay out the
// page area, open the job with its cancel box, print the title, the
// headings and the report's lines page by page, and close the job. It
// shows no message in any case: a failure or a cancel only stops it, and
// nothing of an unfinished job is printed.
#pragma once

#include "printing/print_job_platform.h"
#include "printing/printable_report.h"

namespace vernmark {

// Prints the report with the tournament name (the header's) as its title.
void PrintReport(PrintJobPlatform& platform, PrintableReport& report);

}  // namespace vernmark
