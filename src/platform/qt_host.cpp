/*
 * Carries out requests for message boxes, the wait cursor and help with Qt widgets. A message box
 * is built for each call, while the help commands share one window, made when first needed.
 */
#include "platform/qt_host.h"

#include "platform/qt_message_box.h"
#include "platform/qt_windows1252.h"

namespace vernmark {

QtHost::~QtHost() {
  // The help window has no parent to delete it; with none open this deletes null, which does
  // nothing.
  delete help_.data();
}

int QtHost::MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                       unsigned style) {
  // The flag covers the text alone; the caption is read as Windows-1252 either way.
  const QString shown =
      (style & kBoxTextUtf8) != 0 ? QString::fromUtf8(text) : FromWindows1252(text);
  auto box = CreateMessageBox(WidgetOf(owner), shown, FromWindows1252(caption), style);
  NormalPointerScope pointer;
  return RunMessageBox(*box);
}

CursorToken QtHost::BeginWaitCursor() {
  return waitCursor_.Begin();
}

void QtHost::EndWaitCursor(CursorToken previous) {
  waitCursor_.End(previous);
}

void QtHost::Help(WindowHandle, HelpCommand command, unsigned context) {
  switch (command) {
    case HelpCommand::kContents:
      OpenHelpWindow().ShowContents();
      break;
    case HelpCommand::kContext:
      OpenHelpWindow().ShowContext(context);
      break;
    case HelpCommand::kSearch:
      OpenHelpWindow().ShowSearch(QString());
      break;
    case HelpCommand::kHelpOnHelp:
      OpenHelpWindow().ShowHelpOnHelp();
      break;
    case HelpCommand::kQuit:
      // Tests help_ directly, because OpenHelpWindow would create a window just to close it.
      if (help_) help_->close();
      break;
  }
}

HelpWindow& QtHost::OpenHelpWindow() {
  if (!help_) {
    help_ = new HelpWindow(HelpIndex::Load());
    // Closing destroys the window, so the next help command builds a new one and loads the index
    // again.
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  return *help_;
}

}  // namespace vernmark
