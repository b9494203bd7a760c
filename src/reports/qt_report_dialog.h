// The preview window (REPORTDIALOG) on Qt: a modal dialog whose canvas,
// behind the frame of the line area, paints the report through the core's
// ReportPreview on a QPainter in the dialog's own font. The scroll bars'
// actions, the wheel over the lines and the scrolling keys become the
// preview's scroll requests; the window can be resized and maximised, and
// opens as wide as the report; Print hands the report to the print job that
// the caller names.
#pragma once

#include <QWidget>
#include <functional>

#include "drawing/report_device.h"
#include "reports/qt_painter_device.h"

namespace vernmark {

class PreviewReport;
class PrintableReport;

// The surface the preview paints on: it covers the dialog's client area, so
// its coordinates are the dialog's, and lies behind every control.
class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  using Paint = std::function<void(ReportDevice& device, const DeviceRect& update)>;

  PreviewCanvas(QWidget* dialog, Paint paint);

  // Sees every text the preview draws (tests).
  void setDrawObserver(PainterDevice::Observer observer) { observer_ = std::move(observer); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Paint paint_;
  PainterDevice::Observer observer_;
};

// Prints the report from its preview window (the preview's Print button).
using PrintFromPreview = void (*)(QWidget* preview, PrintableReport& report);

// Runs the preview of the report modally, owned by the owner (the main
// window): it appears empty, builds once it is on screen, and deletes its
// work file when it closes; Print calls print. Returns 0.
int RunReportPreview(QWidget* owner, PreviewReport& report, PrintableReport& printable,
                     PrintFromPreview print);

}  // namespace vernmark
