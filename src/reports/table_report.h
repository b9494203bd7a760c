// A report whose lines are the rows of one table of texts (skins, the
// handicap return): its columns are a list of headings, each as wide as
// its longest text or heading, placed by the one rule of
// reports/column_layout.h (the columns that may give way are narrowed on a
// page or in a preview too narrow for them), drawn under a strip of
// headings in the preview and on every printed page, with the page breaks
// of the reports with headings. A line whose texts are all empty is a
// blank line. The report itself builds its lines and says what texts a
// line shows and what the printed page's head says.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/printable_report.h"
#include "reports/column_layout.h"
#include "reports/column_texts.h"
#include "reports/report_preview.h"

namespace vernmark {

struct TableColumn {
  const char* heading;
  int givesWay = kKeepsItsWidth;  // column_layout.h
};

class TableReport : public PreviewReport, public PrintableReport {
 public:
  explicit TableReport(std::span<const TableColumn> columns);

  void MeasureTexts(const TextMeasure& measure) override;
  ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) override;
  // As the tournament scores': the characters by which the laid-out
  // content exceeds the line area, plus one; never below 0.
  int HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                              int reportWidth) const override;
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                    int yOffset) override;
  int PaintLines(ReportDevice& device, const LinePass& pass) override;

  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

  std::span<const TableColumn> columns() const { return columns_; }
  // Where the columns lie in the preview.
  const ColumnPlacement& placement() const { return placement_; }

  // The texts line n shows, one per column; kFailed after the file
  // layer's message.
  virtual Status ReadCells(FileHandle workFile, RecordNumber n,
                           std::vector<std::string>& cells) const = 0;

 protected:
  // A report whose columns are known only once it has read what it
  // reports on (an event's rounds) gives them here before its texts.
  void SetColumns(std::span<const TableColumn> columns);
  // The build gathers every text of its lines here, column by column.
  void StartTexts();
  void AddTexts(const std::vector<std::string>& cells);

 private:
  ColumnPlacement Place(const DeviceRect& area, const LineMetrics& metrics,
                        const std::vector<int>& measured) const;
  int DrawHeadings(ReportDevice& device, const DeviceRect& area, const ColumnPlacement& placement,
                   int xOffset, int y) const;
  int DrawRow(ReportDevice& device, const std::vector<std::string>& cells,
              const ColumnPlacement& placement, int xOffset, int y, const DeviceRect& area) const;
  void MeasureOnPage(ReportDevice& device);

  std::span<const TableColumn> columns_;
  ColumnTexts texts_;
  std::vector<int> characters_;  // each column's longest text or heading
  std::vector<int> measured_;    // in the preview window's font
  std::vector<int> measuredHeadings_;
  ColumnPlacement placement_;
  int contentWidth_ = 0;  // of the preview's layout
  ColumnPlacement pagePlacement_;
  DeviceRect pageArea_;
  LineMetrics pageMetrics_;
  std::vector<int> pageMeasured_;
  bool pageTextsMeasured_ = false;
};

}  // namespace vernmark
