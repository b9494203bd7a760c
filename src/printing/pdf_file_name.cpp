/*
 * Joins a tournament name and a report caption into a file name: "Open 3/4" and "Pairings" give
 * "Open 3-4 - Pairings.pdf".
 */
#include "printing/pdf_file_name.h"

#include <algorithm>

namespace vernmark {

std::string ProposedPdfFileName(const std::string& tournamentName,
                                const std::string& reportCaption) {
  std::string name = tournamentName;
  std::replace(name.begin(), name.end(), '/', '-');
  if (name.empty()) return reportCaption + ".pdf";
  return name + " - " + reportCaption + ".pdf";
}

}  // namespace vernmark
