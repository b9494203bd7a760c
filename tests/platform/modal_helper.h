// Acts on the modal dialog or message box that the code under test opens.
// A modal widget runs its own event loop, so the action is scheduled before
// the code that opens it is called and runs from inside that loop:
//
//   AnswerNextMessageBox(kIdNo);
//   EXPECT_EQ(host.MessageBox(...), kIdNo);
//
// Each helper waits for a modal widget other than the one active when it
// was scheduled, so a step can act on a box opened over a dialog. If none
// appears within the timeout the test fails.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/host.h"
#include "platform/qt_template_surface.h"

namespace vernmark::testing {

constexpr int kModalTimeoutMs = 5000;

// Calls action with the next modal widget as soon as it is visible.
inline void OnNextModal(std::function<void(QWidget*)> action, int timeoutMs = kModalTimeoutMs) {
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  auto* poll = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, before, action, timeoutMs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != before && modal->isVisible()) {
      poll->stop();
      poll->deleteLater();
      action(modal);
    } else if (clock->elapsed() > timeoutMs) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no modal dialog or message box opened";
    }
  });
  poll->start(5);
}

// Clicks the control with this id in the next modal template dialog.
inline void PressOnNextModal(int controlId) {
  OnNextModal([controlId](QWidget* modal) {
    auto* button = ControlAs<QAbstractButton>(modal, controlId);
    if (!button) {
      ADD_FAILURE() << "the modal dialog has no button " << controlId;
      return;
    }
    button->click();
  });
}

// What a message box showed while it was open.
struct ShownBox {
  QString caption;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QWidget* owner = nullptr;
  Qt::WindowModality modality = Qt::NonModal;
  bool overrideCursor = false;  // an override cursor was in force
  Qt::CursorShape cursorShape = Qt::ArrowCursor;
};

inline QMessageBox::StandardButton ButtonOfResult(int result) {
  switch (result) {
    case kIdCancel:
      return QMessageBox::Cancel;
    case kIdYes:
      return QMessageBox::Yes;
    case kIdNo:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

inline ShownBox DescribeBox(const QMessageBox& box) {
  ShownBox shown;
  shown.caption = box.windowTitle();
  shown.text = box.text();
  shown.textFormat = box.textFormat();
  shown.icon = box.icon();
  shown.buttons = box.standardButtons();
  shown.defaultButton =
      box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton;
  shown.owner = box.parentWidget();
  shown.modality = box.windowModality();
  const QCursor* cursor = QGuiApplication::overrideCursor();
  shown.overrideCursor = cursor != nullptr;
  if (cursor) shown.cursorShape = cursor->shape();
  return shown;
}

// Answers the next message box by clicking the button of the result
// (1 OK, 2 Cancel, 6 Yes, 7 No); describes the box in shown if given.
inline void AnswerNextMessageBox(int result, ShownBox* shown = nullptr) {
  OnNextModal([result, shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      ADD_FAILURE() << "the modal widget is not a message box";
      return;
    }
    if (shown) *shown = DescribeBox(*box);
    QAbstractButton* button = box->button(ButtonOfResult(result));
    if (!button) {
      ADD_FAILURE() << "the message box has no button for result " << result;
      box->done(0);
      return;
    }
    button->click();
  });
}

}  // namespace vernmark::testing
