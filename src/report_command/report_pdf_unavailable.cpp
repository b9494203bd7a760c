// The PDF output of a build without the print path: every request is
// refused with one line.
#include "report_command/report_pdf.h"

namespace vernmark {

bool WriteReportPdf(PrintableReport&, const std::string&, const std::string&,
                    std::string& failure) {
  failure = "PDF output is not available in this build";
  return false;
}

}  // namespace vernmark
