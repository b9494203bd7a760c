#include "reports/qt_preview_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/dialog_button_ids.h"
#include "platform/qt_template_surface.h"
#include "reports/preview_geometry.h"
#include "reports/preview_scrolling.h"
#include "reports/report_preview.h"

namespace vernmark {
namespace {

// The preview's own keys: the arrows, Page Up and Page Down, Home and End
// act as the scroll bars' own steps, wherever the focus is in the preview.
// True when the key scrolled.
bool ScrollByKey(ReportPreview& preview, const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Up:
      preview.ScrollVertically(kScrollLineUp);
      return true;
    case Qt::Key_Down:
      preview.ScrollVertically(kScrollLineDown);
      return true;
    case Qt::Key_PageUp:
      preview.ScrollVertically(kScrollPageUp);
      return true;
    case Qt::Key_PageDown:
      preview.ScrollVertically(kScrollPageDown);
      return true;
    case Qt::Key_Home:
      preview.ScrollVertically(kScrollTop);
      return true;
    case Qt::Key_End:
      preview.ScrollVertically(kScrollBottom);
      return true;
    case Qt::Key_Left:
      preview.ScrollHorizontally(kScrollLineUp);
      return true;
    case Qt::Key_Right:
      preview.ScrollHorizontally(kScrollLineDown);
      return true;
    default:
      return false;
  }
}

// The wheel over the lines: each notch moves as many line steps as the
// desktop's wheel setting says (three by default), down or up; with Shift,
// or a wheel that turns sideways, as many characters across.
class WheelSteps {
 public:
  void Turn(ReportPreview& preview, const QWheelEvent& wheel) {
    const QPoint delta = wheel.angleDelta();
    const bool across = (wheel.modifiers() & Qt::ShiftModifier) || delta.x() != 0;
    // Some systems turn a Shift+wheel into a sideways turn themselves.
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    int& rest = across ? across_ : down_;
    rest += turn;
    const int notches = rest / QWheelEvent::DefaultDeltasPerStep;
    rest -= notches * QWheelEvent::DefaultDeltasPerStep;
    const int steps = std::abs(notches) * std::max(1, QApplication::wheelScrollLines());
    // A turn away from the user (a positive delta) moves towards the top.
    const int request = notches > 0 ? kScrollLineUp : kScrollLineDown;
    for (int i = 0; i < steps; ++i) {
      if (across) {
        preview.ScrollHorizontally(request);
      } else {
        preview.ScrollVertically(request);
      }
    }
  }

 private:
  int down_ = 0;
  int across_ = 0;
};

// Where each control of the template sits, so that a larger window can
// give the frame of the line area the room: the frame grows with the
// window, the scroll bars keep to its right and bottom edges, and the
// buttons to the bottom of the window, centred as in the template.
class PreviewControls {
 public:
  explicit PreviewControls(TemplateDialog& dialog) : base_(dialog.size()) {
    for (const int id : {kPreviewLineFrame, kPreviewVerticalScrollBar, kPreviewHorizontalScrollBar,
                         kPreviewPrintButton, kHelpButton, kPreviewCloseButton}) {
      if (QWidget* control = ControlById(&dialog, id)) {
        placed_.push_back({control, id, control->geometry()});
      }
    }
  }

  QSize base() const { return base_; }

  void FollowSize(const QSize& size) {
    const int dx = std::max(0, size.width() - base_.width());
    const int dy = std::max(0, size.height() - base_.height());
    for (const Placed& p : placed_) {
      QRect r = p.geometry;
      switch (p.id) {
        case kPreviewLineFrame:
          r.setSize(r.size() + QSize(dx, dy));
          break;
        case kPreviewVerticalScrollBar:
          r.translate(dx, 0);
          r.setHeight(r.height() + dy);
          break;
        case kPreviewHorizontalScrollBar:
          r.translate(0, dy);
          r.setWidth(r.width() + dx);
          break;
        default:  // the buttons
          r.translate(dx / 2, dy);
          break;
      }
      p.control->setGeometry(r);
    }
  }

 private:
  struct Placed {
    QWidget* control;
    int id;
    QRect geometry;
  };
  QSize base_;
  std::vector<Placed> placed_;
};

// Moves the window's events to the preview: a change of size, the wheel
// over the lines, and the scrolling keys anywhere in the window.
class PreviewEvents : public QObject {
 public:
  PreviewEvents(TemplateDialog& dialog, PreviewCanvas& canvas, ReportPreview& preview,
                QScrollBar* vertical)
      : QObject(&dialog),
        dialog_(dialog),
        canvas_(canvas),
        preview_(preview),
        vertical_(vertical),
        controls_(dialog) {
    dialog.setMinimumSize(controls_.base());
    dialog.installEventFilter(this);
    for (QWidget* child : dialog.findChildren<QWidget*>()) child->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        if (watched == &dialog_) FollowSize();
        return false;
      case QEvent::Wheel:
        if (watched == &canvas_ || watched == ControlById(&dialog_, kPreviewLineFrame)) {
          wheel_.Turn(preview_, *static_cast<QWheelEvent*>(event));
          return true;
        }
        return false;
      case QEvent::KeyPress:
        return ScrollByKey(preview_, *static_cast<QKeyEvent*>(event));
      default:
        return false;
    }
  }

 private:
  void FollowSize() {
    controls_.FollowSize(dialog_.size());
    canvas_.setGeometry(QRect(QPoint(0, 0), dialog_.size()));
    preview_.Resize();
    FollowPageStep(vertical_, preview_.state());
    canvas_.update();
  }

  TemplateDialog& dialog_;
  PreviewCanvas& canvas_;
  ReportPreview& preview_;
  QScrollBar* vertical_;
  PreviewControls controls_;
  WheelSteps wheel_;
};

}  // namespace

void FollowPageStep(QScrollBar* vertical, const PreviewState& state) {
  if (vertical == nullptr) return;
  vertical->setPageStep(std::max(1, WholeLinesIn(state.bodyArea, state.metrics.lineHeight)));
}

void FollowPreviewEvents(TemplateDialog& dialog, PreviewCanvas& canvas, ReportPreview& preview,
                         QScrollBar* vertical) {
  new PreviewEvents(dialog, canvas, preview, vertical);
}

void OpenToReportWidth(TemplateDialog& dialog, const PreviewState& state) {
  const int wanted = dialog.width() + std::max(0, state.fullReportWidth - state.bodyArea.width());
  if (wanted <= dialog.width()) return;
  const QScreen* screen = dialog.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The window's frame (title bar and borders) lies around its client area.
  const QMargins frame(dialog.geometry().left() - dialog.frameGeometry().left(),
                       dialog.geometry().top() - dialog.frameGeometry().top(),
                       dialog.frameGeometry().right() - dialog.geometry().right(),
                       dialog.frameGeometry().bottom() - dialog.geometry().bottom());
  const QRect room = available.marginsRemoved(frame);
  if (wanted > room.width()) {
    dialog.setGeometry(room);
    return;
  }
  QRect client = dialog.geometry();
  client.setWidth(wanted);
  if (client.right() > room.right()) client.moveRight(room.right());
  if (client.left() < room.left()) client.moveLeft(room.left());
  dialog.setGeometry(client);
}

}  // namespace vernmark
