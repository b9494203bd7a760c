// The preview's Print button: chooses a printer and prints the report.
#pragma once

class QWidget;

namespace vernmark {

class PrintableReport;

// Prints the report shown in the preview: the printer selection dialog
// owned by the preview, for "PDF File" the question where to write it,
// then the job with its cancel box while the preview is disabled. The
// document name is the main window's title; the PDF file proposed is
// "<tournament name> - <preview's caption>.pdf". A job that cannot be
// written or sent (a folder that cannot be written, a full disk, a queue
// that refuses it, CUPS not running) shows a "System Error" box over the
// preview naming the file or queue and the reason; a cancelled or
// successful job shows nothing.
void PrintReportFromPreview(QWidget* preview, PrintableReport& report);

}  // namespace vernmark
