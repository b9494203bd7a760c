// The host of the window program: message boxes on QMessageBox, the wait
// cursor on the application's override cursor and the help window. Texts
// from the core (box texts and captions) are Windows-1252 bytes, as every
// text that may hold a record's text is.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/host.h"
#include "platform/qt_help_window.h"
#include "platform/qt_wait_cursor.h"

namespace vernmark {

// A window handle is the QWidget that owns the box or dialog.
inline WindowHandle HandleOf(QWidget* widget) {
  return static_cast<void*>(widget);
}
inline QWidget* WidgetOf(WindowHandle handle) {
  return static_cast<QWidget*>(handle);
}

class QtHost : public Host {
 public:
  QtHost() = default;
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // A box of the style's icon and buttons, modal to the owner; while it is
  // open under a wait cursor it shows the normal pointer.
  int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  CursorToken BeginWaitCursor() override;
  void EndWaitCursor(CursorToken previous) override;
  // Opens the help window (made on first use) at the contents, a context's
  // topic, the search or the page on using help; kQuit closes it.
  void Help(WindowHandle owner, HelpCommand command, unsigned context) override;

  // The open help window, or nullptr.
  HelpWindow* helpWindow() const { return help_; }

 private:
  HelpWindow& OpenHelpWindow();

  WaitCursorStack waitCursor_;
  QPointer<HelpWindow> help_;
};

}  // namespace vernmark
