#include "platform/qt_wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vernmark {

WaitCursorStack::~WaitCursorStack() {
  End(0);
}

CursorToken WaitCursorStack::Begin() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  return depth_++;
}

void WaitCursorStack::End(CursorToken previous) {
  if (previous < 0) previous = 0;
  if (!qGuiApp) depth_ = 0;  // the application is gone, and its cursors with it
  while (depth_ > previous) {
    QGuiApplication::restoreOverrideCursor();
    --depth_;
  }
}

NormalPointerScope::NormalPointerScope() : pushed_(QGuiApplication::overrideCursor() != nullptr) {
  if (pushed_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

NormalPointerScope::~NormalPointerScope() {
  if (pushed_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace vernmark
