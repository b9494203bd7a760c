// The built vernmark-report as the tests run it: in a child process with
// an environment of the test's own (the sanitizers' options of the run
// kept), standard output into a file, standard error through a pipe.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/sanitizer_environment.h"

namespace vernmark::testing {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether a call of the system-call seam is one that the removal of a run's
// private directory makes as the run ends: a fault walk that fails one of
// those may leave the directory behind after a run that did its work.
inline bool IsPrivateDirectoryRemoval(const std::string& call) {
  return call == "ListDirectory" || call == "LookUpLink" || call == "DeleteFile" ||
         call == "RemoveDirectory";
}

// Runs the program with these arguments (after its name) and environment;
// scratch names a file the child's standard output goes through. With
// room, no file the program writes may grow beyond that many bytes
// (standard error is a pipe, which that limit does not hold back).
inline ProgramRun RunReportProgram(std::vector<std::string> arguments,
                                   std::vector<std::string> environment,
                                   const std::string& scratch,
                                   std::optional<rlim_t> room = std::nullopt) {
  KeepSanitizerOptions(environment);
  arguments.insert(arguments.begin(), VERNMARK_REPORT_PROGRAM);
  int errPipe[2];
  EXPECT_EQ(::pipe(errPipe), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    ::dup2(errPipe[1], 2);
    ::close(errPipe[0]);
    if (room) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = *room;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    ::execve(VERNMARK_REPORT_PROGRAM, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(errPipe[1]);
  ProgramRun run;
  char block[4096];
  for (ssize_t got; (got = ::read(errPipe[0], block, sizeof block)) > 0;)
    run.err.append(block, static_cast<std::size_t>(got));
  ::close(errPipe[0]);
  int waited = 0;
  EXPECT_EQ(::waitpid(child, &waited, 0), child);
  run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  run.out = FileText(scratch);
  std::filesystem::remove(scratch);
  return run;
}

}  // namespace vernmark::testing
