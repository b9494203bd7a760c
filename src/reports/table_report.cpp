#include "reports/table_report.h"

#include <algorithm>

#include "drawing/text_fit.h"
#include "reports/paged_lines.h"

namespace vernmark {
namespace {

constexpr int kGapCharacters = 2;

bool AllEmpty(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

}  // namespace

TableReport::TableReport(std::span<const TableColumn> columns)
    : columns_(columns), texts_(columns.size()) {
  StartTexts();
}

void TableReport::SetColumns(std::span<const TableColumn> columns) {
  columns_ = columns;
  StartTexts();
}

void TableReport::StartTexts() {
  texts_ = ColumnTexts(columns_.size());
  characters_.assign(columns_.size(), 0);
  for (std::size_t c = 0; c < columns_.size(); ++c)
    characters_[c] = static_cast<int>(std::string(columns_[c].heading).size());
  measured_.assign(columns_.size(), 0);
  measuredHeadings_.assign(columns_.size(), 0);
}

void TableReport::AddTexts(const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < columns_.size() && c < cells.size(); ++c) {
    texts_.Add(c, cells[c]);
    characters_[c] = std::max(characters_[c], static_cast<int>(cells[c].size()));
  }
}

void TableReport::MeasureTexts(const TextMeasure& measure) {
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    measured_[c] = texts_.Widest(c, columns_[c].heading, measure);
    measuredHeadings_[c] = measure(columns_[c].heading);
  }
}

ColumnPlacement TableReport::Place(const DeviceRect& area, const LineMetrics& metrics,
                                   const std::vector<int>& measured) const {
  std::vector<ColumnSizing> sizings;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    ColumnSizing sizing;
    const int widest = c < measured.size() ? measured[c] : 0;
    sizing.width = ColumnSpan(characters_[c], metrics.charWidth, widest);
    const int heading = static_cast<int>(std::string(columns_[c].heading).size());
    sizing.minimum = std::min(sizing.width, heading * metrics.capsWidth);
    sizing.givesWay = columns_[c].givesWay;
    if (sizing.givesWay == kGivesWayFirst) sizing.keeps = kNameKeepsCharacters * metrics.charWidth;
    sizings.push_back(sizing);
  }
  const int left = area.left + 1;
  return PlaceColumns(sizings, left, kGapCharacters * metrics.charWidth, area.right - left);
}

ContentWidths TableReport::LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) {
  placement_ = Place(bodyArea, metrics, measured_);
  const ColumnPlacement full =
      Place({bodyArea.left, bodyArea.top, bodyArea.left, bodyArea.bottom}, metrics, measured_);
  // From the area's left edge (the first column stands one unit inside
  // it) to a character past the last column, so that a window opened to
  // the full width shows every text without a horizontal range.
  contentWidth_ = placement_.end - bodyArea.left;
  return {contentWidth_ + metrics.charWidth, full.end - bodyArea.left + metrics.charWidth};
}

int TableReport::HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                         int) const {
  if (metrics.charWidth <= 0) return 0;
  return std::max(0, (contentWidth_ - bodyArea.width()) / metrics.charWidth + 1);
}

int TableReport::DrawHeadings(ReportDevice& device, const DeviceRect& area,
                              const ColumnPlacement& placement, int xOffset, int y) const {
  for (std::size_t c = 0; c < columns_.size() && c < placement.columns.size(); ++c) {
    if (!device.DrawText(columns_[c].heading, placement.columns[c].x + xOffset, y, TextAlign::kLeft,
                         area))
      return 1;
  }
  return 0;
}

int TableReport::DrawRow(ReportDevice& device, const std::vector<std::string>& cells,
                         const ColumnPlacement& placement, int xOffset, int y,
                         const DeviceRect& area) const {
  for (std::size_t c = 0; c < cells.size() && c < placement.columns.size(); ++c) {
    if (cells[c].empty()) continue;
    const PlacedColumn& place = placement.columns[c];
    const std::string shown = place.shortened ? TextToFit(device, cells[c], place.width) : cells[c];
    if (!device.DrawText(shown, place.x + xOffset, y, TextAlign::kLeft, area)) return 1;
  }
  return 0;
}

int TableReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                               int yOffset) {
  return DrawHeadings(device, area, placement_, xOffset, area.top + yOffset);
}

int TableReport::PaintLines(ReportDevice& device, const LinePass& pass) {
  const LineRange lines = VisibleLines(pass);
  std::vector<std::string> cells;
  for (RecordNumber i = lines.first; i <= lines.last; ++i) {
    if (ReadCells(pass.workFile, i, cells) != kOk) return 1;
    if (DrawRow(device, cells, placement_, pass.xOffset, LineY(pass, i), pass.area) != 0) return 1;
  }
  return 0;
}

int TableReport::LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) {
  pageArea_ = pageArea;
  pageMetrics_ = metrics;
  pageTextsMeasured_ = false;
  pagePlacement_ = Place(pageArea, metrics, {});
  return pageArea.width();
}

void TableReport::MeasureOnPage(ReportDevice& device) {
  if (pageTextsMeasured_) return;
  pageTextsMeasured_ = true;
  pageMeasured_.assign(columns_.size(), 0);
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    pageMeasured_[c] = texts_.Widest(c, columns_[c].heading, [&device](const std::string& text) {
      return device.TextWidth(text);
    });
  }
  pagePlacement_ = Place(pageArea_, pageMetrics_, pageMeasured_);
}

int TableReport::PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) {
  MeasureOnPage(device);
  return DrawHeadings(device, area, pagePlacement_, 0, area.top + yOffset);
}

int TableReport::PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                            int reportWidth) {
  MeasureOnPage(device);
  const LinePass pass = PrintingPass(state_.workFile, state_.lineCount, pageArea, yStart,
                                     pageMetrics_.lineHeight, reportWidth);
  PagedLines pages(device, pass, [&](int yOffset) {
    return DrawHeadings(device, pass.area, pagePlacement_, 0, pass.area.top + yOffset);
  });
  std::vector<std::string> cells;
  for (RecordNumber i = 1; i <= pass.lineCount; ++i, pages.Advance()) {
    if (ReadCells(pass.workFile, i, cells) != kOk) return 1;
    if (AllEmpty(cells)) continue;  // a blank line moves the lines down, never starts a page
    if (pages.BreakIfFull() != 0) return 1;
    if (DrawRow(device, cells, pagePlacement_, 0, pages.y(), pass.area) != 0) return 1;
  }
  return pages.Finish();
}

}  // namespace vernmark
