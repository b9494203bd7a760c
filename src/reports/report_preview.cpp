#include "reports/report_preview.h"

#include <algorithm>

#include "base/messages.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "reports/preview_geometry.h"
#include "reports/preview_scrolling.h"

namespace vernmark {

int PreviewReport::HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                           int reportWidth) const {
  return HorizontalScrollMax(reportWidth, bodyArea, metrics.charWidth);
}

int PreviewWindow::TextWidth(const std::string& text) {
  LineMetrics metrics;
  if (!ReadLineMetrics(metrics)) return 0;
  return static_cast<int>(text.size()) * metrics.charWidth;
}

ReportPreview::ReportPreview(PreviewReport& report, PreviewWindow& window)
    : report_(report), window_(window) {}

void ReportPreview::Open() {
  report_.state() = PreviewState{};
  const PreviewParameters parameters = report_.parameters();
  if (parameters.captionAtOpening) window_.SetCaption(parameters.caption);
}

void ReportPreview::Build() {
  PreviewState& state = report_.state();
  const PreviewParameters parameters = report_.parameters();
  CursorToken cursor{};
  if (parameters.waitCursor) cursor = BeginWaitCursor();
  if (!parameters.captionAtOpening) window_.SetCaption(parameters.caption);
  state.workFileName.clear();

  bool built = report_.ReadOptions() == kOk;
  if (built) {
    // The name is reserved by creating the file exclusively, so no file of
    // the TEMP directory already in use (a working file, another instance's
    // report) is ever taken; Close would delete it.
    if (ReserveTempFileName(state.workFileName) != kOk) {
      state.workFileName.clear();
      built = false;
    }
  }
  if (built) built = FileOpen(state.workFileName, state.workFile, kOpenReadWrite) == kOk;
  if (built) built = report_.Build(state.workFile) == kOk;
  RecordCount lineCount = 0;
  if (built) built = FileRecs(state.workFile, parameters.recordSize, lineCount) == kOk;
  if (built) built = report_.AfterLineCount() == kOk;
  if (built) {
    state.lineCount = lineCount;
    built = LayOut();
    // A preview that could not be laid out shows no lines and prints none.
    if (!built) state.lineCount = 0;
  }

  if (parameters.waitCursor) EndWaitCursor(cursor);
  if (built) report_.AfterBuild(window_.handle());
  state.viewBuilt = true;
  window_.Invalidate(state.headerArea);
  window_.Invalidate(state.bodyArea);
  window_.UpdateNow();
}

bool ReportPreview::LayOut() {
  PreviewState& state = report_.state();
  report_.RaiseMinimumWidths();
  LineMetrics metrics;
  if (!window_.ReadLineMetrics(metrics) || metrics.charWidth <= 0 || metrics.lineHeight <= 0) {
    return false;
  }
  state.metrics = metrics;
  report_.MeasureTexts([this](const std::string& text) { return window_.TextWidth(text); });
  state.hScrollPos = 0;
  state.vScrollPos = 0;
  PlaceInFrame();
  return true;
}

void ReportPreview::PlaceInFrame() {
  PreviewState& state = report_.state();
  const LineMetrics& metrics = state.metrics;
  const PreviewGeometry geometry = PreviewGeometryFor(window_.LineFrame(), metrics);
  state.headerArea = geometry.headerArea;
  state.headerTextY = geometry.headerTextY;
  state.bodyArea = geometry.bodyArea;

  const ContentWidths content = report_.LayOut(state.bodyArea, metrics);
  state.reportWidth = ReportWidthFor(state.bodyArea, content.laidOut);
  state.fullReportWidth = ReportWidthFor(state.bodyArea, std::max(content.laidOut, content.full));

  state.hScrollMax = report_.HorizontalScrollMaximum(state.bodyArea, metrics, state.reportWidth);
  state.hScrollPos = std::min(state.hScrollPos, state.hScrollMax);
  window_.SetScrollRange(kPreviewHorizontalScrollBar, state.hScrollMax);
  window_.SetScrollPosition(kPreviewHorizontalScrollBar, state.hScrollPos);

  state.vScrollMax = VerticalScrollMax(state.lineCount, state.bodyArea, metrics.lineHeight);
  state.vScrollPos = std::min(state.vScrollPos, state.vScrollMax);
  window_.SetScrollRange(kPreviewVerticalScrollBar, state.vScrollMax);
  window_.SetScrollPosition(kPreviewVerticalScrollBar, state.vScrollPos);
}

void ReportPreview::Resize() {
  PreviewState& state = report_.state();
  // A preview whose build failed was never laid out and shows nothing.
  if (!state.viewBuilt || state.metrics.lineHeight == 0) return;
  PlaceInFrame();
  window_.Invalidate(state.headerArea);
  window_.Invalidate(state.bodyArea);
}

void ReportPreview::Paint(ReportDevice& device, const DeviceRect& update) {
  const PreviewState& state = report_.state();
  // A preview whose build failed was never laid out: it shows nothing.
  if (!state.viewBuilt || state.metrics.lineHeight == 0) return;
  const int xOffset = -(state.hScrollPos * state.metrics.charWidth);
  if (report_.PaintHeadings(device, state.headerArea, xOffset, state.headerTextY) != 0) return;
  LinePass pass;
  pass.workFile = state.workFile;
  pass.area = state.bodyArea;
  pass.update = update;
  pass.xOffset = xOffset;
  pass.yStart = 0;
  pass.lineHeight = state.metrics.lineHeight;
  pass.firstLine = state.vScrollPos;
  pass.lineCount = state.lineCount;
  pass.printing = false;
  pass.reportWidth = state.reportWidth;
  report_.PaintLines(device, pass);
}

void ReportPreview::ScrollHorizontally(int request, int thumb) {
  PreviewState& state = report_.state();
  int step = HorizontalScrollStep(request, thumb, state.hScrollPos);
  step = ClampScrollStep(step, state.hScrollPos, state.hScrollMax);
  if (step == 0) return;
  state.hScrollPos += step;
  const int dx = -step * state.metrics.charWidth;
  window_.ScrollArea(state.headerArea, dx, 0);
  window_.ScrollArea(state.bodyArea, dx, 0);
  window_.SetScrollPosition(kPreviewHorizontalScrollBar, state.hScrollPos);
}

void ReportPreview::ScrollVertically(int request, int thumb) {
  PreviewState& state = report_.state();
  const int wholeLines = WholeLinesIn(state.bodyArea, state.metrics.lineHeight);
  int step = VerticalScrollStep(request, thumb, state.vScrollPos, state.vScrollMax, wholeLines);
  step = ClampScrollStep(step, state.vScrollPos, state.vScrollMax);
  if (step == 0) return;
  state.vScrollPos += step;
  // The heading strip stays where it is.
  window_.ScrollArea(state.bodyArea, 0, -step * state.metrics.lineHeight);
  window_.SetScrollPosition(kPreviewVerticalScrollBar, state.vScrollPos);
}

int ReportPreview::Close() {
  PreviewState& state = report_.state();
  WaitCursor wait;
  if (!state.workFileName.empty()) {
    (void)FileClose(state.workFile);
    // A file that cannot be deleted stays in TEMP, where the start-up
    // clean-up offers to remove it; the preview closes all the same.
    (void)FilesDelete(state.workFileName);
    state.workFileName.clear();
  }
  return 0;
}

void ReportPreview::Help() {
  CurrentHost().Help(window_.handle(), HelpCommand::kContext, report_.parameters().helpContext);
}

}  // namespace vernmark
