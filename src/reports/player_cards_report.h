// The individual players report as the preview and the print job drive it:
// the cards of the chosen players, the tournament name in the heading
// strip, and the clearing of the choice once the cards are built.
#pragma once

#include <cstdint>

#include "drawing/printable_report.h"
#include "reports/report_preview.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kPlayerCardsHelpContext = 1046;

class PlayerCardsReport : public PreviewReport, public PrintableReport {
 public:
  // The cards of the tournament of that header (kept, not copied).
  explicit PlayerCardsReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  // Every player's reportSelected goes back to 0.
  Status AfterLineCount() override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  // Printing: the text from the page area's left + 1; W is the wider of the
  // page area and the longest line. No headings: the print job's title is
  // the tournament name, and every card after the first starts a page.
  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return false; }
  int PaintHeadings(ReportDevice&, const DeviceRect&, int) override { return 0; }
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  std::uint16_t longestLine() const { return longestLine_; }

 private:
  const TournamentRecord& header_;
  std::uint16_t longestLine_ = 0;
  int x0_ = 0;
  int pageX0_ = 0;
  LineMetrics pageMetrics_;
};

}  // namespace vernmark
