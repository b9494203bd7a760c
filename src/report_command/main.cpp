// The vernmark-report command: a report of a saved tournament without a
// window. Everything it does is in RunReportCommand.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "base/memory_reuse.h"
#include "records/program_directories.h"
#include "report_command/report_command.h"

int main(int argc, char** argv) {
  using namespace vernmark;
  KeepFreedMemoryForReuse();
  const DeferredTermination deferred;
  CommandEnvironment environment;
  environment.programPath = RunningProgramPath(argv[0]);
  if (const char* home = std::getenv(kHomeVariable)) environment.homeVariable = home;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunReportCommand(arguments, environment, std::cout, std::cerr);
}
