// The player list as the preview and the print job drive it: its options
// from misc record 4, its lines, its columns on the window and on the page,
// and the warning about players who belong to no block.
#pragma once

#include "drawing/printable_report.h"
#include "records/misc_file.h"
#include "reports/player_list_build.h"
#include "reports/player_list_layout.h"
#include "reports/report_preview.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kPlayerListHelpContext = 1030;

class PlayerListReport : public PreviewReport, public PrintableReport {
 public:
  // The players of the tournament of that header (kept, not copied).
  explicit PlayerListReport(const TournamentRecord& header) : header_(header) {}

  PreviewParameters parameters() const override;
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  void RaiseMinimumWidths() override;
  void MeasureTexts(const TextMeasure& measure) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  // "WARNING: 2 players in this tournament have not been assigned to a
  // group ..." when players were left out of a list by group or flight.
  void AfterBuild(WindowHandle preview) override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  // Printing: the columns on the page area with the printer's character
  // width and the widths of the build, fitted within the page area; W is
  // the wider of the page area and the content. The texts are measured on
  // the printer when the job first draws on it, and the columns placed
  // again by those widths; centred lines keep the W of the title.
  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }
  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  // Page 1's head: the date of play, when it is set.
  std::vector<std::string> HeadLines() const override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  const PlayerListOptions& options() const { return options_; }
  // The options of the next build, for a report whose options do not come
  // from misc record 4 (the vernmark-report command gives them).
  void SetOptions(const PlayerListOptions& options) { options_ = options; }
  const PlayerListBuild& build() const { return build_; }
  const PlayerListPositions& positions() const { return positions_; }

 private:
  const TournamentRecord& header_;
  PlayerListOptions options_;
  PlayerListBuild build_;
  // Measures the texts on the printer once per job and places the columns
  // again by them.
  void MeasureOnPage(ReportDevice& device);
  PlayerListWidths PageWidths() const;

  PlayerListTextWidths measured_;  // in the preview window's font
  PlayerListPositions positions_;
  PlayerListPositions pagePositions_;
  DeviceRect pageArea_;
  LineMetrics pageMetrics_;
  bool pageTextsMeasured_ = false;
};

}  // namespace vernmark
