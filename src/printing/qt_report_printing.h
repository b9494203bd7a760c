// The preview's Print button: chooses a printer and prints the report.
#pragma once

class QWidget;

namespace vernmark {

class PrintableReport;

// Prints the report shown in the preview. Shows no message in any case.
void PrintReportFromPreview(QWidget* preview, PrintableReport& report);

}  // namespace vernmark
