// The name proposed for a report printed to "PDF File".
#pragma once

#include <string>

namespace vernmark {

// "<tournament name> - <report caption>.pdf", or "<report caption>.pdf"
// while the tournament has no name. A "/" in the tournament name becomes
// "-", so that the name stays one file name and never names a folder.
std::string ProposedPdfFileName(const std::string& tournamentName,
                                const std::string& reportCaption);

}  // namespace vernmark
