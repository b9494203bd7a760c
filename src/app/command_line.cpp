#include "app/command_line.h"

#include <strings.h>

#include <cerrno>
#include <cstring>

#include "app/system_facts.h"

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

TerminalRequest TerminalRequestOf(std::string_view commandLine) {
  std::size_t position = 0;
  for (std::string word = SplitCommandWord(commandLine, position); !word.empty();
       word = SplitCommandWord(commandLine, position)) {
    if (word == "--help" || word == "-h") return TerminalRequest::kHelp;
    if (word == "--version") return TerminalRequest::kVersion;
  }
  return TerminalRequest::kNone;
}

std::string ProgramHelp() {
  return R"(Usage: vernmark [/DEBUG] [/TRACE]
       vernmark --help | --version

Opens the Vernmark window, which keeps the scores of a golf tournament: the
tournament and its scoring method, the course, the flights, groups and
players, their hole scores, and the three reports.

  /DEBUG       a box for every record file operation
  /TRACE       a line in VRN.TRC for every record file operation
               (the two switches in any letter case)
  -h, --help   this text
  --version    the program's version

Files: the saved tournaments and the misc file in DATA, the working files
in TEMP, and the trace file VRN.TRC, all in the program's home directory.

Environment:
  VERNMARK_HOME      the home directory; without it ~/.local/share/vernmark
                     (a program started from its build tree: its own
                     directory)
  VERNMARK_DRIVE_A   a directory offered as Drive A by Backup Data and
  VERNMARK_DRIVE_B   Restore Data (Drive B), in place of the removable
                     drives found

The reports without a window: vernmark-report --help.
)";
}

std::string ProgramVersion() {
  return std::string("vernmark ") + kVersionText + "\n";
}

int AnswerOnTerminal(TerminalRequest request, std::ostream& out, std::ostream& err) {
  const std::string text = request == TerminalRequest::kVersion ? ProgramVersion() : ProgramHelp();
  errno = 0;
  out << text;
  out.flush();
  if (out) return 0;
  err << "vernmark: cannot write to standard output";
  if (errno != 0) err << ": " << std::strerror(errno);
  err << '\n';
  return 1;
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
