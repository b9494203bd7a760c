#include "platform/host.h"

#include <cstdio>

namespace vernmark {
namespace {

// Used until the window program or a test installs a host: writes each box
// to standard error and answers with the box's first button.
class PlainHost : public Host {
 public:
  int MessageBox(WindowHandle, const std::string& text, const std::string& caption,
                 unsigned style) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return FirstButtonOf(style);
  }
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}
};

PlainHost plainHost;
Host* installedHost = nullptr;

}  // namespace

int FirstButtonOf(unsigned style) {
  switch (style & kBoxButtonMask) {
    case kBoxYesNo:
    case kBoxYesNoCancel:
      return kIdYes;
    default:
      return kIdOk;
  }
}

Host& CurrentHost() {
  return installedHost ? *installedHost : plainHost;
}

void InstallHost(Host* host) {
  installedHost = host;
}

CursorToken BeginWaitCursor() {
  return CurrentHost().BeginWaitCursor();
}

void EndWaitCursor(CursorToken previous) {
  CurrentHost().EndWaitCursor(previous);
}

}  // namespace vernmark
