// Which command lines the program answers on the terminal instead of
// opening its window, an option it does not know, and a standard output
// that cannot be written.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"

namespace vernmark::testing {
namespace {

using Kind = TerminalRequest::Kind;

TEST(TerminalRequest, OnlyTheExactWordsAskAndTheFirstOneCounts) {
  const struct {
    const char* line;
    Kind kind;
    const char* option;  // an unknown option as named
  } cases[] = {
      {"", Kind::kNone, ""},
      {"/TRACE /DEBUG /help ? word", Kind::kNone, ""},
      {"/TRACE --help", Kind::kHelp, ""},
      {"-h", Kind::kHelp, ""},
      {"\" --version\"", Kind::kVersion, ""},  // quotes group, as for the switches
      {"--version --help", Kind::kVersion, ""},
      {"--help --version", Kind::kHelp, ""},
      {"--Version", Kind::kUnknownOption, "--Version"},
      {"/TRACE --HELP --help", Kind::kUnknownOption, "--HELP"},
      {"-help", Kind::kUnknownOption, "-help"},
      {"--helpx", Kind::kUnknownOption, "--helpx"},
      {"-", Kind::kUnknownOption, "-"},
      {"--help --bogus", Kind::kHelp, ""},
      // Qt's own options, with their values, are Qt's.
      {"-platform offscreen -style=Fusion --reverse -session 1a2b /TRACE", Kind::kNone, ""},
      {"--platform offscreen -stylesheet x.qss -platformx", Kind::kUnknownOption, "-platformx"},
  };
  for (const auto& c : cases) {
    const TerminalRequest request = TerminalRequestOf(c.line);
    EXPECT_EQ(request.kind, c.kind) << '[' << c.line << ']';
    EXPECT_EQ(request.option, c.option) << '[' << c.line << ']';
  }
}

TEST(TerminalRequest, AnUnknownOptionIsNamedWithTheUsageOnStandardErrorAndExitTwo) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(AnswerOnTerminal(TerminalRequestOf("--Version"), out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "vernmark: unknown option --Version (see vernmark --help)\n"
            "Usage: vernmark [/DEBUG] [/TRACE]\n"
            "       vernmark --help | --version\n");
}

TEST(TerminalRequest, AnOutputThatFailsIsExitOneWithOneLine) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(AnswerOnTerminal({Kind::kVersion, {}}, out, err), 1);
  EXPECT_EQ(err.str().rfind("vernmark: cannot write to standard output", 0), 0u) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

}  // namespace
}  // namespace vernmark::testing
