#include "app/command_line.h"

#include <strings.h>

#include <cerrno>
#include <cstring>

#include "app/system_facts.h"

namespace vernmark {
namespace {

// The options that Qt takes out of the command line itself (those that
// QGuiApplication and QApplication document), written with one dash or
// two; one that takes a value has it in the next word, or after "=".
struct QtOption {
  std::string_view name;
  bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", false},  // only as -qmljsdebugger=...
    {"reverse", false},        {"widgetcount", false},
};

enum class QtOptionUse { kNone, kAlone, kValueFollows };

QtOptionUse QtOptionUseOf(std::string_view word) {
  std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
  const std::size_t equals = name.find('=');
  const bool valueGiven = equals != std::string_view::npos;
  if (valueGiven) name = name.substr(0, equals);
  for (const QtOption& option : kQtOptions) {
    if (option.name != name) continue;
    return option.takesValue && !valueGiven ? QtOptionUse::kValueFollows : QtOptionUse::kAlone;
  }
  return QtOptionUse::kNone;
}

constexpr const char* kUsage =
    "Usage: vernmark [/DEBUG] [/TRACE]\n"
    "       vernmark --help | --version\n";

}  // namespace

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
    if (word == "--help" || word == "-h") return {TerminalRequest::Kind::kHelp, {}};
    if (word == "--version") return {TerminalRequest::Kind::kVersion, {}};
    if (word[0] != '-') continue;  // a switch, or a word the program ignores
    const QtOptionUse qt = QtOptionUseOf(word);
    if (qt == QtOptionUse::kNone) return {TerminalRequest::Kind::kUnknownOption, word};
    if (qt == QtOptionUse::kValueFollows) (void)SplitCommandWord(commandLine, position);
  }
  return {};
}

std::string ProgramHelp() {
  return std::string(kUsage) + R"(
Opens the Vernmark window, which keeps the scores of a golf tournament: the
tournament and its scoring method (Scratch, Handicap, Peoria Rules,
Callaway Rules or Stableford), the course with its pars and ratings, the
flights, groups and players (typed in, or read from a CSV file with File,
Import Players), each player's handicap or Handicap Index and hole scores,
and the three reports, on screen and on paper. File, Live Results serves
the board and the phones' score entry on the club's network.

  /DEBUG       a box for every record file operation
  /TRACE       a line in VRN.TRC for every record file operation
               (the two switches in any letter case)
  -h, --help   this text
  --version    the program's version

Other words are ignored; the options of Qt itself (-platform, -style,
-display, -session, ...) go to Qt, and any other word beginning with "-"
is a wrong command line (exit status 2).

Files: the saved tournaments and the misc file in DATA, the working files
in TEMP, and the trace file VRN.TRC, all in the program's home directory.

Environment:
  VERNMARK_HOME      the home directory; without it ~/.local/share/vernmark
                     (a program started from its build tree: its own
                     directory)
  VERNMARK_DRIVE_A   a directory offered as Drive A by Backup Data and
  VERNMARK_DRIVE_B   Restore Data (Drive B), in place of the removable
                     drives found
  VERNMARK_LIVE      ADDRESS:PORT (such as 0.0.0.0:8080): Live Results
                     starts serving there with the program

The reports without a window (scores, players, cards and the live board):
vernmark-report --help.
)";
}

std::string ProgramVersion() {
  return std::string("vernmark ") + kVersionText + "\n";
}

std::string ProgramUsage() {
  return kUsage;
}

int AnswerOnTerminal(const TerminalRequest& request, std::ostream& out, std::ostream& err) {
  if (request.kind == TerminalRequest::Kind::kUnknownOption) {
    err << "vernmark: unknown option " << request.option << " (see vernmark --help)\n"
        << ProgramUsage();
    err.flush();
    return kExitUsageError;
  }
  const std::string text =
      request.kind == TerminalRequest::Kind::kVersion ? ProgramVersion() : ProgramHelp();
  errno = 0;
  out << text;
  out.flush();
  if (out) return kExitAnswered;
  err << "vernmark: cannot write to standard output";
  if (errno != 0) err << ": " << std::strerror(errno);
  err << '\n';
  return kExitNotWritten;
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
