#include "printing/qt_report_printing.h"

#include "printing/printable_report.h"

namespace vernmark {

// Printing is not built yet: the Print button does nothing.
void PrintReportFromPreview(QWidget*, PrintableReport&) {}

}  // namespace vernmark
