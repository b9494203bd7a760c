// vernmark-report: one report of a saved tournament, built by the same code
// and into the same work-file lines as the report's preview, written as
// text, CSV or PDF to standard output or to a file, with no window.
#pragma once

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vernmark {

struct CommandEnvironment {
  std::string programPath;                  // the running program's file
  std::optional<std::string> homeVariable;  // VERNMARK_HOME, when set
};

// Runs the command with the arguments after the program's name. Returns
// the exit status: 0 done, 1 a data error, 2 a usage error. Every error is
// one line on err, and no output file is left behind.
int RunReportCommand(const std::vector<std::string>& arguments,
                     const CommandEnvironment& environment, std::ostream& out, std::ostream& err);

// The running program's file (from /proc/self/exe, else argv[0]).
std::string RunningProgramPath(const char* argv0);

// For the lifetime of the object: a closed pipe on standard output gives a
// write error instead of ending the program, and Ctrl-C, hang-up and
// termination wait until the command has cleaned up (they then end it).
class DeferredTermination {
 public:
  DeferredTermination();
  ~DeferredTermination();
  DeferredTermination(const DeferredTermination&) = delete;
  DeferredTermination& operator=(const DeferredTermination&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace vernmark
