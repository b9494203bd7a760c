// The program's command line: blank-separated words, double quotes group,
// and the two switches "/DEBUG" and "/TRACE" in any letter case; and the
// two words "--help" and "--version", answered on the terminal before any
// window exists.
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
enum class TerminalRequest { kNone, kHelp, kVersion };

// The first word of the command line that is "--help" (or "-h") or
// "--version", exactly so written; kNone when there is none.
TerminalRequest TerminalRequestOf(std::string_view commandLine);

// What --help and --version print.
std::string ProgramHelp();
std::string ProgramVersion();

// Prints the answer to out. Returns the exit status: 0, or 1 with one line
// on err when out cannot be written.
int AnswerOnTerminal(TerminalRequest request, std::ostream& out, std::ostream& err);

// The program's arguments joined into one line as the program reads it;
// an argument holding a blank is put in quotes so it stays one word.
std::string JoinArguments(int argc, const char* const* argv);

}  // namespace vernmark
