// The preview that every report shares: a window that appears empty, builds
// the report's lines into a work file in TEMP, lays them out under a strip
// of headings, scrolls them by characters and lines, paints only what can
// be seen, and deletes the work file when it closes. The report supplies
// what differs through PreviewReport; the window through PreviewWindow.
#pragma once

#include <cstdint>
#include <string>

#include "base/file_handle.h"
#include "drawing/report_device.h"
#include "platform/dialog_button_ids.h"
#include "platform/host.h"
#include "reports/column_texts.h"
#include "reports/line_placement.h"
#include "reports/preview_state.h"

namespace vernmark {

// Control ids of the preview window.
constexpr int kPreviewLineFrame = 1080;
constexpr int kPreviewVerticalScrollBar = 1073;
constexpr int kPreviewHorizontalScrollBar = 1074;
constexpr int kPreviewPrintButton = 1075;
constexpr int kPreviewCloseButton = kCancelButton;  // Escape closes the preview

// What tells the three reports' previews apart besides their hooks.
struct PreviewParameters {
  const char* caption = "";
  bool captionAtOpening = true;  // else set at the start of the build
  std::uint16_t recordSize = 0;  // of a line of the work file
  unsigned helpContext = 0;
  bool waitCursor = false;  // shown while building
};

// The parameters of a report whose caption shows from the opening and whose
// build shows the wait cursor, as every report of lines has them.
inline PreviewParameters BuildingPreview(const char* caption, std::uint16_t recordSize,
                                         unsigned helpContext) {
  PreviewParameters parameters;
  parameters.caption = caption;
  parameters.recordSize = recordSize;
  parameters.helpContext = helpContext;
  parameters.waitCursor = true;
  return parameters;
}

// The width of a report's content as laid out in the line area, where the
// columns that may give way were narrowed to fit it, and as it is with
// every column at its full width.
struct ContentWidths {
  int laidOut = 0;
  int full = 0;
};

// One report as the preview drives it. It holds the preview's state, which
// its print side reads too.
class PreviewReport {
 public:
  virtual ~PreviewReport() = default;

  virtual PreviewParameters parameters() const = 0;
  // Reads the report's options record from the misc file; kOk for a report
  // that has none.
  virtual Status ReadOptions() { return kOk; }
  // Writes lines 1 to n into the open work file and collects what the
  // layout needs. kFailed after the failing operation's message.
  virtual Status Build(FileHandle workFile) = 0;
  // Runs once the lines are counted (the individual players report clears
  // its choice here).
  virtual Status AfterLineCount() { return kOk; }
  // Raises each column width in use to its heading's length.
  virtual void RaiseMinimumWidths() {}
  // Measures the texts of the columns in the window's font, once per
  // build; every later layout of the window uses these widths.
  virtual void MeasureTexts(const TextMeasure&) {}
  // Places the columns inside the line area (the first at its left + 1),
  // fitting them to its width where columns can give way, and returns the
  // content's widths. Runs after the build and again whenever the window
  // changes size.
  virtual ContentWidths LayOut(const DeviceRect& bodyArea, const LineMetrics& metrics) = 0;
  // The horizontal scroll maximum; by default the characters by which W
  // exceeds the line area, plus one.
  virtual int HorizontalScrollMaximum(const DeviceRect& bodyArea, const LineMetrics& metrics,
                                      int reportWidth) const;
  // Runs after the build when nothing failed (the player list's warning).
  virtual void AfterBuild(WindowHandle) {}
  // The headings or title at y = area.top + yOffset, each x plus xOffset.
  virtual int PaintHeadings(ReportDevice& device, const DeviceRect& area, int xOffset,
                            int yOffset) = 0;
  virtual int PaintLines(ReportDevice& device, const LinePass& pass) = 0;

  PreviewState& state() { return state_; }
  const PreviewState& state() const { return state_; }

 protected:
  PreviewState state_;
};

// The preview's window as the core sees it.
class PreviewWindow {
 public:
  virtual ~PreviewWindow() = default;
  virtual WindowHandle handle() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The metrics of the window's own font; false when they cannot be read.
  virtual bool ReadLineMetrics(LineMetrics& metrics) = 0;
  // The width of a text in the window's font. By default every character
  // is the average character width, which is exact for a character grid.
  virtual int TextWidth(const std::string& text);
  // The frame of the line area (control 1080) in the window's client
  // coordinates.
  virtual DeviceRect LineFrame() = 0;
  // The range 0..maximum of scroll bar 1073 or 1074, without redrawing it.
  virtual void SetScrollRange(int scrollBarId, int maximum) = 0;
  // The thumb's position, redrawn.
  virtual void SetScrollPosition(int scrollBarId, int position) = 0;
  // Moves what is drawn in the area by dx, dy pixels; the uncovered part is
  // repainted.
  virtual void ScrollArea(const DeviceRect& area, int dx, int dy) = 0;
  // Marks the area for repainting, without erasing it.
  virtual void Invalidate(const DeviceRect& area) = 0;
  // Repaints what is marked, at once.
  virtual void UpdateNow() = 0;
};

class ReportPreview {
 public:
  ReportPreview(PreviewReport& report, PreviewWindow& window);

  // The window opens: a cleared state and, for most reports, the caption.
  // The caller then runs Build once the window is on screen.
  void Open();
  // Builds the work file and lays the report out. Whatever fails has shown
  // its message; the preview then stays empty. The view counts as built in
  // either case.
  void Build();
  // The window's client area changed size: the areas, the layout and the
  // scroll ranges follow the frame of the line area as it now is, and the
  // scroll positions stay where they were unless past the new maximum.
  // Nothing happens before the view is laid out.
  void Resize();
  // Paints the headings and the lines that touch the update rectangle.
  void Paint(ReportDevice& device, const DeviceRect& update);
  // A request of the horizontal (1074) or vertical (1073) scroll bar, with
  // the thumb's position for the thumb requests.
  void ScrollHorizontally(int request, int thumb = 0);
  void ScrollVertically(int request, int thumb = 0);
  // Close, Escape and the close box: closes and deletes the work file.
  // Returns the dialog's result, 0.
  int Close();
  void Help();

  const PreviewState& state() const { return report_.state(); }

 private:
  bool LayOut();
  // The areas, the layout, W and the scroll ranges from the frame as it is
  // now, with the positions cut to the ranges.
  void PlaceInFrame();

  PreviewReport& report_;
  PreviewWindow& window_;
};

}  // namespace vernmark
