// Acts on the modal dialogs and message boxes that the code under test
// opens. A modal widget runs its own event loop, so each action is queued
// before the code that opens the widget is called and runs from inside that
// loop:
//
//   AnswerNextMessageBox(kIdNo);
//   EXPECT_EQ(host.MessageBox(...), kIdNo);
//
// The steps form one ordered queue. Only the first step waits for a modal
// widget; once it has one, the next step starts to wait while the first acts
// on its widget. A step never takes a widget an earlier step acted on while
// that widget stays open, nor the one that was active when it was queued, so
// two steps queued at once act on two widgets, one after the other. Steps
// queued from inside an action come before the steps queued earlier, so an
// action can answer the box that its own click opens.
//
// A step whose widget does not open within its timeout fails the test, drops
// the steps after it and closes the modal widget that nobody acts on; steps
// left when the test ends fail it too. A widget whose action failed is
// closed if it is still open, so that a failed check ends the test instead
// of leaving it waiting for a click. ClickControl fails the test with the
// dialog's caption and the control's id when the button is missing.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/qt_template_surface.h"

namespace vernmark::testing {

constexpr int kModalTimeoutMs = 5000;

// How a test failure names a modal widget.
inline std::string DescribeModal(const QWidget* widget) {
  if (!widget) return "no widget";
  const char* kind = qobject_cast<const QMessageBox*>(widget) ? "the message box" : "the dialog";
  return std::string(kind) + " \"" + widget->windowTitle().toStdString() + "\"";
}

// The failed parts of the running test so far.
inline int FailuresOfCurrentTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return 0;
  int failures = 0;
  for (int i = 0; i < test->result()->total_part_count(); ++i) {
    if (test->result()->GetTestPartResult(i).failed()) ++failures;
  }
  return failures;
}

// Ends a modal widget as Escape would, so that the code that opened it goes on.
inline void CloseModal(QWidget* widget) {
  if (auto* dialog = qobject_cast<QDialog*>(widget)) {
    dialog->reject();
  } else {
    widget->close();
  }
}

// One action on a modal widget, with where the test queued it.
struct ModalStep {
  std::function<void(QWidget*)> action;
  int timeoutMs = kModalTimeoutMs;
  QPointer<QWidget> before;  // the modal widget active when the step was queued
  const char* file = "";
  int line = 0;
};

// The queue of every step of the running test; one for the program.
class ModalSteps {
 public:
  static ModalSteps& Get() {
    static ModalSteps* steps = new ModalSteps;  // lives until the program ends
    return *steps;
  }

  void Add(ModalStep step) {
    step.before = QApplication::activeModalWidget();
    std::size_t at = steps_.size();
    if (!placed_.empty()) at = placed_.back()++;  // inside an action: after its own steps
    steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at), std::move(step));
    if (at == 0) WatchFirst();
  }

  std::size_t Pending() const { return steps_.size(); }

  // Fails the test once for every step left, then forgets them.
  void FailLeftSteps(const char* why) {
    for (const ModalStep& step : steps_) {
      ADD_FAILURE_AT(step.file, step.line) << why;
    }
    Clear();
  }

 private:
  static constexpr int kPollMs = 5;

  // Fails a test that ends with steps left, before its result is printed.
  class LeftStepsAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
      Get().FailLeftSteps("the test ended before this step's modal dialog or message box opened");
    }
  };

  // GoogleTest tells the listeners of a test's end last added first, so
  // this one runs before the printer that shows the test's result.
  ModalSteps() { ::testing::UnitTest::GetInstance()->listeners().Append(new LeftStepsAtTestEnd); }

  void Clear() {
    steps_.clear();
    std::fill(placed_.begin(), placed_.end(), 0);  // the running actions have none left
    taken_.clear();
    ++generation_;  // stops the polling of the first step
  }

  // The first step starts to wait, with its whole timeout.
  void WatchFirst() {
    ++generation_;
    clock_.start();
    PollLater(generation_);
  }

  void PollLater(unsigned generation) {
    // A timer of its own each time: a timer does not fire again while its
    // own action runs a modal loop.
    QTimer::singleShot(kPollMs, qApp, [this, generation] { Poll(generation); });
  }

  // The modal widget the first step may take, if one is open.
  QWidget* NewModal() {
    std::erase_if(taken_,
                  [](const QPointer<QWidget>& widget) { return !widget || !widget->isVisible(); });
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == steps_.front().before) return nullptr;
    for (const QPointer<QWidget>& widget : taken_) {
      if (widget == modal) return nullptr;
    }
    return modal;
  }

  void Poll(unsigned generation) {
    if (generation != generation_ || steps_.empty()) return;
    if (QWidget* modal = NewModal()) {
      Run(modal);
    } else if (clock_.elapsed() > steps_.front().timeoutMs) {
      TimeOut();
    } else {
      PollLater(generation);
    }
  }

  void Run(QWidget* modal) {
    ModalStep step = std::move(steps_.front());
    steps_.pop_front();
    for (auto own = placed_.rbegin(); own != placed_.rend(); ++own) {
      if (*own > 0) {  // the step was placed by this running action
        --*own;
        break;
      }
    }
    taken_.emplace_back(modal);
    ++generation_;
    if (!steps_.empty()) WatchFirst();

    placed_.push_back(0);
    const int failuresBefore = FailuresOfCurrentTest();
    const QPointer<QWidget> widget = modal;
    step.action(modal);
    const std::size_t left = placed_.back();
    placed_.pop_back();
    if (!placed_.empty()) placed_.back() += left;  // they stay ahead of the older steps
    if (FailuresOfCurrentTest() > failuresBefore && widget && widget->isVisible()) {
      CloseModal(widget);
    }
  }

  void TimeOut() {
    const ModalStep& step = steps_.front();
    ADD_FAILURE_AT(step.file, step.line)
        << "no modal dialog or message box opened for this step within " << step.timeoutMs << " ms"
        << (steps_.size() > 1 ? "; the steps after it are dropped" : "");
    QWidget* stuck = QApplication::activeModalWidget();
    Clear();
    if (stuck && stuck->isVisible()) CloseModal(stuck);
  }

  std::deque<ModalStep> steps_;
  // For every action running (the innermost last), how many steps it has
  // queued that are still waiting; they lead the queue.
  std::vector<std::size_t> placed_;
  std::vector<QPointer<QWidget>> taken_;  // the widgets steps acted on
  unsigned generation_ = 0;               // of the first step's polling
  QElapsedTimer clock_;                   // since the first step began to wait
};

// Queues action on the next modal widget, called as soon as it is visible.
inline void OnNextModal(std::function<void(QWidget*)> action, int timeoutMs = kModalTimeoutMs,
                        const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  ModalSteps::Get().Add({std::move(action), timeoutMs, nullptr, file, line});
}

// Clicks the button with this id of a template surface; a missing button
// fails the test and clicks nothing.
inline bool ClickControl(QWidget* surface, int controlId, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE()) {
  auto* button = surface ? ControlAs<QAbstractButton>(surface, controlId) : nullptr;
  if (!button) {
    ADD_FAILURE_AT(file, line) << DescribeModal(surface) << " has no button " << controlId;
    return false;
  }
  button->click();
  return true;
}

// Clicks the control with this id in the next modal template dialog.
inline void PressOnNextModal(int controlId, const char* file = __builtin_FILE(),
                             int line = __builtin_LINE()) {
  OnNextModal(
      [controlId, file, line](QWidget* modal) { ClickControl(modal, controlId, file, line); },
      kModalTimeoutMs, file, line);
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
inline void AnswerNextMessageBox(int result, ShownBox* shown = nullptr,
                                 const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  OnNextModal(
      [result, shown, file, line](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
          ADD_FAILURE_AT(file, line) << DescribeModal(modal) << " opened, not a message box";
          return;
        }
        if (shown) *shown = DescribeBox(*box);
        QAbstractButton* button = box->button(ButtonOfResult(result));
        if (!button) {
          ADD_FAILURE_AT(file, line)
              << DescribeModal(box) << " has no button for result " << result;
          return;
        }
        button->click();
      },
      kModalTimeoutMs, file, line);
}

}  // namespace vernmark::testing
