#include "reports/qt_report_dialog.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QScrollBar>

#include "drawing/printable_report.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "reports/preview_scrolling.h"
#include "reports/qt_preview_events.h"
#include "reports/report_preview.h"

namespace vernmark {
namespace {

constexpr const char* kReportTemplate = "REPORTDIALOG";
constexpr int kCharactersPerPage = 8;

QRect ToQRect(const DeviceRect& rect) {
  return QRect(rect.left, rect.top, rect.width(), rect.height());
}

// The dialog as the core's preview sees it.
class QtPreviewWindow : public PreviewWindow {
 public:
  QtPreviewWindow(TemplateDialog& dialog, PreviewCanvas& canvas)
      : dialog_(dialog), canvas_(canvas) {}

  WindowHandle handle() override { return HandleOf(&dialog_); }
  void SetCaption(const std::string& caption) override {
    dialog_.setWindowTitle(FromWindows1252(caption));
  }
  bool ReadLineMetrics(LineMetrics& metrics) override {
    metrics = LineMetricsOfFont(dialog_.font());
    return true;
  }
  int TextWidth(const std::string& text) override {
    return QFontMetrics(dialog_.font()).horizontalAdvance(FromWindows1252(text));
  }
  DeviceRect LineFrame() override {
    const QWidget* frame = ControlById(&dialog_, kPreviewLineFrame);
    if (frame == nullptr) return {};
    const QRect r = frame->geometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
  void SetScrollRange(int scrollBarId, int maximum) override {
    if (QScrollBar* bar = ControlAs<QScrollBar>(&dialog_, scrollBarId)) {
      const QSignalBlocker quiet(bar);
      bar->setRange(0, maximum);
    }
  }
  void SetScrollPosition(int scrollBarId, int position) override {
    if (QScrollBar* bar = ControlAs<QScrollBar>(&dialog_, scrollBarId)) {
      const QSignalBlocker quiet(bar);
      bar->setValue(position);
    }
  }
  // Repainting the whole area gives the picture that moving its pixels
  // would.
  void ScrollArea(const DeviceRect& area, int, int) override { canvas_.update(ToQRect(area)); }
  void Invalidate(const DeviceRect& area) override { canvas_.update(ToQRect(area)); }
  void UpdateNow() override { canvas_.repaint(); }

 private:
  TemplateDialog& dialog_;
  PreviewCanvas& canvas_;
};

// The horizontal bar moves the view only when its thumb is released; the
// thumb follows the mouse meanwhile.
void ConnectHorizontalBar(QScrollBar* bar, ReportPreview& preview) {
  if (bar == nullptr) return;
  bar->setPageStep(kCharactersPerPage);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, &preview](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        preview.ScrollHorizontally(kScrollLineUp);
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        preview.ScrollHorizontally(kScrollLineDown);
        break;
      case QAbstractSlider::SliderPageStepSub:
        preview.ScrollHorizontally(kScrollPageUp);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        preview.ScrollHorizontally(kScrollPageDown);
        break;
      case QAbstractSlider::SliderToMinimum:
        preview.ScrollHorizontally(kScrollTop);
        break;
      case QAbstractSlider::SliderToMaximum:
        preview.ScrollHorizontally(kScrollBottom);
        break;
      case QAbstractSlider::SliderMove:
        if (bar->isSliderDown()) {
          preview.ScrollHorizontally(kScrollThumbTrack, bar->sliderPosition());
          return;  // the thumb stays where it is dragged
        }
        // The wheel and "Scroll here" put the thumb at once.
        preview.ScrollHorizontally(kScrollThumbPosition, bar->sliderPosition());
        break;
      default:
        return;
    }
    bar->setSliderPosition(preview.state().hScrollPos);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, &preview] {
    preview.ScrollHorizontally(kScrollThumbPosition, bar->sliderPosition());
    bar->setSliderPosition(preview.state().hScrollPos);
  });
}

// The vertical bar moves the view while its thumb is dragged.
void ConnectVerticalBar(QScrollBar* bar, ReportPreview& preview) {
  if (bar == nullptr) return;
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, &preview](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        preview.ScrollVertically(kScrollLineUp);
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        preview.ScrollVertically(kScrollLineDown);
        break;
      case QAbstractSlider::SliderPageStepSub:
        preview.ScrollVertically(kScrollPageUp);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        preview.ScrollVertically(kScrollPageDown);
        break;
      case QAbstractSlider::SliderToMinimum:
        preview.ScrollVertically(kScrollTop);
        break;
      case QAbstractSlider::SliderToMaximum:
        preview.ScrollVertically(kScrollBottom);
        break;
      case QAbstractSlider::SliderMove:
        preview.ScrollVertically(kScrollThumbTrack, bar->sliderPosition());
        break;
      default:
        return;
    }
    bar->setSliderPosition(preview.state().vScrollPos);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, &preview] {
    preview.ScrollVertically(kScrollThumbPosition, bar->sliderPosition());
    bar->setSliderPosition(preview.state().vScrollPos);
  });
}

void ConnectPreviewCommands(TemplateDialog& dialog, ReportPreview& preview,
                            PrintableReport& printable, PrintFromPreview print) {
  TemplateDialog* window = &dialog;
  QObject::connect(window, &TemplateDialog::Command, window,
                   [window, &preview, &printable, print](int id) {
                     switch (id) {
                       case kPreviewCloseButton:
                         window->done(preview.Close());
                         break;
                       case kHelpButton:
                         preview.Help();
                         break;
                       case kPreviewPrintButton:
                         print(window, printable);
                         break;
                       default:
                         break;
                     }
                   });
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* dialog, Paint paint)
    : QWidget(dialog), paint_(std::move(paint)) {
  setObjectName(QStringLiteral("previewCanvas"));
  setGeometry(QRect(QPoint(0, 0), dialog->size()));
  lower();
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(font());
  PainterDevice device(painter, observer_);
  const QRect r = event->rect();
  paint_(device, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

int RunReportPreview(QWidget* owner, PreviewReport& report, PrintableReport& printable,
                     PrintFromPreview print) {
  std::unique_ptr<TemplateDialog> dialog = BuildDialog(QString::fromLatin1(kReportTemplate), owner);
  if (!dialog) return 0;
  TemplateDialog& window = *dialog;
  ReportPreview* core = nullptr;
  auto* canvas =
      new PreviewCanvas(&window, [&core](ReportDevice& device, const DeviceRect& update) {
        if (core != nullptr) core->Paint(device, update);
      });
  QtPreviewWindow view(window, *canvas);
  ReportPreview preview(report, view);
  core = &preview;

  auto* vertical = ControlAs<QScrollBar>(&window, kPreviewVerticalScrollBar);
  auto* horizontal = ControlAs<QScrollBar>(&window, kPreviewHorizontalScrollBar);
  ConnectVerticalBar(vertical, preview);
  ConnectHorizontalBar(horizontal, preview);
  ConnectPreviewCommands(window, preview, printable, print);
  FollowPreviewEvents(window, *canvas, preview, vertical);

  preview.Open();
  RunWhenShown(&window, [&preview, &window, vertical] {
    preview.Build();
    FollowPageStep(vertical, preview.state());
    OpenToReportWidth(window, preview.state());
  });
  const int result = window.exec();
  // A preview that ended some other way still leaves no work file behind.
  if (!preview.state().workFileName.empty()) preview.Close();
  core = nullptr;
  return result;
}

}  // namespace vernmark
