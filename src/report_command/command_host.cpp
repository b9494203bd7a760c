/*
 * Collects message boxes for a program without a screen. The constructor saves the current host
 * before replacing it and the destructor puts that one back, so nested hosts must be destroyed in
 * reverse order.
 */
#include "report_command/command_host.h"

#include <utility>

#include "platform/windows1252.h"

namespace vernmark {

CommandHost::CommandHost() : previous_(&CurrentHost()) {
  InstallHost(this);
}

CommandHost::~CommandHost() {
  InstallHost(previous_);
}

int CommandHost::MessageBox(WindowHandle, const std::string& text, const std::string&,
                            unsigned style) {
  messages_.push_back(text);
  return FirstButtonOf(style);
}

std::vector<std::string> CommandHost::TakeMessages() {
  return std::exchange(messages_, {});
}

std::string OneLine(const std::vector<std::string>& messages) {
  std::string line;
  for (const std::string& message : messages) {
    if (!line.empty()) line += ' ';
    // Swapped one for one: "\r\n" leaves two spaces.
    for (const char c : message) line += c == '\n' || c == '\r' ? ' ' : c;
  }
  return Windows1252ToUtf8(line);
}

}  // namespace vernmark
