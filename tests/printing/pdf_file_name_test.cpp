/*
 * Checks that the proposed name joins tournament and report with a spaced hyphen, leaves the
 * hyphen out without a tournament, and replaces slashes with hyphens.
 */
#include "printing/pdf_file_name.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(ProposedPdfFileName, NamesTheTournamentAndTheReportInOneFileName) {
  EXPECT_EQ(ProposedPdfFileName("Spring Open", "Tournament Scores"),
            "Spring Open - Tournament Scores.pdf");
  EXPECT_EQ(ProposedPdfFileName("", "Player List"), "Player List.pdf");
  EXPECT_EQ(ProposedPdfFileName("../Club/Cup", "Individual Players"),
            "..-Club-Cup - Individual Players.pdf");
}

}  // namespace
}  // namespace vernmark
