#include "app/command_line.h"

#include <strings.h>

namespace vernmark {

std::string SplitCommandWord(std::string_view commandLine, std::size_t& position) {
  std::string word;
  bool quoting = false;
  auto append = [&word](char c) {
    if (word.size() < kMaxCommandWordLength) word.push_back(c);
  };
  while (position < commandLine.size()) {
    const char c = commandLine[position];
    if (c == '"') {
      quoting = !quoting;
    } else if (c == ' ') {
      if (quoting) {
        if (!word.empty()) append(c);
      } else if (!word.empty()) {
        return word;  // the next call skips this blank
      }
    } else {
      append(c);
    }
    ++position;
  }
  return word;
}

CommandLineSwitches ReadCommandLineSwitches(std::string_view commandLine) {
  CommandLineSwitches switches;
  std::size_t position = 0;
  for (std::string word = SplitCommandWord(commandLine, position); !word.empty();
       word = SplitCommandWord(commandLine, position)) {
    if (strcasecmp(word.c_str(), "/DEBUG") == 0) switches.debugMode = true;
    if (strcasecmp(word.c_str(), "/TRACE") == 0) switches.traceMode = true;
  }
  return switches;
}

std::string JoinArguments(int argc, const char* const* argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (!line.empty()) line += ' ';
    const std::string argument = argv[i];
    const bool needsQuotes = argument.find(' ') != std::string::npos;
    line += needsQuotes ? "\"" + argument + "\"" : argument;
  }
  return line;
}

}  // namespace vernmark
