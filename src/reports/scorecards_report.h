// The scorecards as the preview and the print job drive them (Print >
// Scorecards...): the cards one under another in the preview, under the
// tournament's name; on paper two cards to a page, each half of the page
// area below the title, with the footer on every page.
#pragma once

#include <string>

#include "drawing/printable_report.h"
#include "reports/report_preview.h"
#include "reports/scorecard_draw.h"
#include "reports/scorecards_build.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kScorecardsHelpContext = 1074;
constexpr const char* kScorecardsCaption = "Print Scorecards";

class ScorecardsReport : public PreviewReport, public PrintableReport {
 public:
  // The cards of the tournament of that header (kept, not copied).
  explicit ScorecardsReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status Build(FileHandle workFile) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return false; }
  int PaintHeadings(ReportDevice&, const DeviceRect&, int) override { return 0; }
  // Every page's cards lie between two lines below the page area's top
  // (the title's line and one more) and two above its bottom (the footer's
  // and one more), whatever yStart: every card has the same size.
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  // A card per group (the default) or per player, for the next build.
  void SetCardsFor(CardsFor cardsFor) { cardsFor_ = cardsFor; }
  // The live results' pages ("http://10.0.0.2:8080/"), or empty while
  // they do not run: the cards then carry no entry code and no QR code.
  void SetScoringPages(std::string scoringPages) { scoringPages_ = std::move(scoringPages); }
  const ScorecardsBuild& build() const { return build_; }

  // The box of the page's n-th card (0 or 1) on the page area.
  static DeviceRect CardOnPage(const DeviceRect& pageArea, int lineHeight, int n);

 private:
  const TournamentRecord& header_;
  CardsFor cardsFor_ = CardsFor::kGroups;
  std::string scoringPages_;
  ScorecardsBuild build_;
  CardCourse course_;
  int x0_ = 0;
  int cardWidth_ = 0;
  LineMetrics pageMetrics_;
};

}  // namespace vernmark
