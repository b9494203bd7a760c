// How the vernmark-report command stops: one line for standard error and
// the exit status that goes with it (2 for a wrong command line, 1 for
// data that cannot be reported on).
#pragma once

#include <stdexcept>
#include <string>

namespace vernmark {

enum CommandExitStatus : int {
  kExitSuccess = 0,
  kExitDataError = 1,
  kExitUsageError = 2,
};

class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(int exitStatus, const std::string& line)
      : std::runtime_error(line), exitStatus_(exitStatus) {}
  int exitStatus() const { return exitStatus_; }

 private:
  int exitStatus_;
};

[[noreturn]] inline void FailWithData(const std::string& line) {
  throw CommandFailure(kExitDataError, line);
}

[[noreturn]] inline void FailWithUsage(const std::string& line) {
  throw CommandFailure(kExitUsageError, line);
}

}  // namespace vernmark
