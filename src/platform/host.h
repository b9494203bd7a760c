// The core's way to message boxes, the wait cursor and the help window.
// The window program installs a Qt host; tests install a scripted fake that
// records every box and answers it. The core reaches the rest of the screen
// through the other ports docs/architecture.md lists (the list controls,
// the main window's texts, the report device and preview, the printers).
#pragma once

#include <string>

namespace vernmark {

// Opaque handle of a window that owns a box or dialog; nullptr = no owner.
using WindowHandle = void*;

// Box styles (the values the program has always used).
enum BoxStyle : unsigned {
  kBoxOk = 0x00,
  kBoxOkCancel = 0x01,
  kBoxYesNoCancel = 0x03,
  kBoxYesNo = 0x04,
  kBoxIconStop = 0x10,
  kBoxIconQuestion = 0x20,
  kBoxIconInformation = 0x40,
  kBoxButtonMask = 0x0F,
  kBoxIconMask = 0xF0,
  // The box's text is UTF-8, not Windows-1252: it quotes a character that
  // no record text can hold.
  kBoxTextUtf8 = 0x1000,
};

// Button results of a box.
enum BoxResult : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdYes = 6,
  kIdNo = 7,
};

// The first button of a box of that style: Yes for a question, else OK. A
// host without a screen answers every box with it.
int FirstButtonOf(unsigned style);

// What the help window is asked to do.
enum class HelpCommand {
  kContents,    // the contents page
  kContext,     // the topic of a context number
  kSearch,      // the keyword search
  kHelpOnHelp,  // how to use help
  kQuit,        // close the help window
};

// A saved cursor state handed back to EndWaitCursor; pairs nest.
using CursorToken = int;

class Host {
 public:
  virtual ~Host() = default;
  // Shows a modal box; returns kIdOk, kIdCancel, kIdYes or kIdNo.
  virtual int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                         unsigned style) = 0;
  virtual CursorToken BeginWaitCursor() = 0;
  virtual void EndWaitCursor(CursorToken previous) = 0;
  virtual void Help(WindowHandle owner, HelpCommand command, unsigned context) = 0;
};

// The installed host. Until one is installed a plain host is used that
// writes each box to standard error and answers with its first button.
Host& CurrentHost();
// Installs a host (not owned); nullptr restores the plain host.
void InstallHost(Host* host);

// The wait cursor pair wrapped around every long operation.
CursorToken BeginWaitCursor();
void EndWaitCursor(CursorToken previous);

// Keeps the wait cursor for the lifetime of a scope.
class WaitCursor {
 public:
  WaitCursor() : previous_(BeginWaitCursor()) {}
  ~WaitCursor() { EndWaitCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  CursorToken previous_;
};

}  // namespace vernmark
