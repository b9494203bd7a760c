// The host of the vernmark-report command: no screen. Every box the core
// shows (a file layer's "System Error", a report's warning) is kept as its
// text and answered with its first button, so that the command can turn it
// into a line on standard error. No wait cursor, no help window.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace vernmark {

class CommandHost : public Host {
 public:
  CommandHost();            // installs itself as the current host
  ~CommandHost() override;  // restores the plain host
  CommandHost(const CommandHost&) = delete;
  CommandHost& operator=(const CommandHost&) = delete;

  int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}

  // The texts of the boxes shown since the last call, in order; forgets
  // them.
  std::vector<std::string> TakeMessages();

 private:
  Host* previous_;
  std::vector<std::string> messages_;
};

// The texts joined into one line of UTF-8: "Cannot open file." or
// "Cannot open file. Cannot close file."; empty when there were none.
std::string OneLine(const std::vector<std::string>& messages);

}  // namespace vernmark
