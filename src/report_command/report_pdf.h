// The report printed onto a PDF file: the pages, titles, headings and
// footers of printing it from the preview, onto the file at path (put in
// place whole, by the rules of printing/file_output.h, and only as a
// complete document). The report has been built (its work file is open and
// its lines counted).
// This is the one place where vernmark-report needs the print path: with
// the window built it is qt_report_pdf.cpp, without it
// report_pdf_unavailable.cpp, which refuses.
#pragma once

#include <string>

namespace vernmark {

class PrintableReport;

// True when the PDF was written; false with one line in failure when not
// ("cannot write NAME: reason", NAME the shownName given), the file at path
// then as it was.
bool WriteReportPdf(PrintableReport& report, const std::string& path, const std::string& shownName,
                    std::string& failure);

}  // namespace vernmark
