// The program's command line: blank-separated words, double quotes group,
// and the two switches "/DEBUG" and "/TRACE" in any letter case; the two
// words "--help" and "--version", answered on the terminal before any
// window exists; the options of Qt itself, which Qt takes; and any other
// word beginning with "-", an option the program does not know, answered
// with the usage on standard error before any window exists.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace vernmark {

constexpr std::size_t kMaxCommandWordLength = 99;

// Returns the next word from position on and advances position past it; an
// empty word means the line is exhausted. A quote switches quoting on or off
// and is not copied; with quoting on a blank is part of the word unless the
// word is still empty. Only the blank (32) separates words; a tab does not.
// A word longer than 99 characters keeps its first 99. The position reaches
// the end of a line of any length (a 16-bit one would wrap past 65,535 and
// never get there).
std::string SplitCommandWord(std::string_view commandLine, std::size_t& position);

struct CommandLineSwitches {
  bool debugMode = false;
  bool traceMode = false;
};

CommandLineSwitches ReadCommandLineSwitches(std::string_view commandLine);

// What the program answers on the terminal in place of opening its window.
struct TerminalRequest {
  enum class Kind { kNone, kHelp, kVersion, kUnknownOption };
  Kind kind = Kind::kNone;
  std::string option;  // kUnknownOption: the word as written
};

// The first word of the command line that asks for an answer on the
// terminal: "--help" (or "-h") or "--version", exactly so written, or a
// word beginning with "-" that is none of these and no option of Qt's
// ("-platform offscreen", "-style=Fusion", "--reverse", ...; the word
// after one that takes a value is that value). kNone when there is none.
TerminalRequest TerminalRequestOf(std::string_view commandLine);

// What --help and --version print, and the usage lines of a wrong command
// line.
std::string ProgramHelp();
std::string ProgramVersion();
std::string ProgramUsage();

// Exit statuses of an answer on the terminal.
constexpr int kExitAnswered = 0;
constexpr int kExitNotWritten = 1;
constexpr int kExitUsageError = 2;

// Answers on the terminal. --help and --version print to out and return
// 0, or 1 with one line on err when out cannot be written. An unknown
// option prints a line naming it and the usage to err and returns 2.
int AnswerOnTerminal(const TerminalRequest& request, std::ostream& out, std::ostream& err);

// The program's arguments joined into one line as the program reads it;
// an argument holding a blank is put in quotes so it stays one word.
std::string JoinArguments(int argc, const char* const* argv);

}  // namespace vernmark
