// Which command lines the program answers on the terminal instead of
// opening its window, and a standard output that cannot be written.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"

namespace vernmark::testing {
namespace {

TEST(TerminalRequest, OnlyTheExactWordsAskAndTheFirstOneCounts) {
  const struct {
    const char* line;
    TerminalRequest request;
  } cases[] = {
      {"", TerminalRequest::kNone},
      {"/TRACE /DEBUG", TerminalRequest::kNone},
      {"--HELP --Version -help --helpx /?", TerminalRequest::kNone},
      {"/TRACE --help", TerminalRequest::kHelp},
      {"-h", TerminalRequest::kHelp},
      {"\" --version\"", TerminalRequest::kVersion},  // quotes group, as for the switches
      {"--version --help", TerminalRequest::kVersion},
      {"--help --version", TerminalRequest::kHelp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TerminalRequestOf(c.line), c.request) << '[' << c.line << ']';
  }
}

TEST(TerminalRequest, AnOutputThatFailsIsExitOneWithOneLine) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(AnswerOnTerminal(TerminalRequest::kVersion, out, err), 1);
  EXPECT_EQ(err.str().rfind("vernmark: cannot write to standard output", 0), 0u) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

}  // namespace
}  // namespace vernmark::testing
