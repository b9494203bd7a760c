// vernmark-bench: the speed of every step of a large field, measured on the
// core as the dialogs drive it, in a program directory of its own. Takes
// Google Benchmark's options (--benchmark_filter=...) and --enter-10000,
// which also enters a field of 10,000 players one by one (it takes
// minutes). Prints one table; see docs/performance.md.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "bench_fields.h"
#include "table_reporter.h"

namespace vernmark::bench {
namespace {

bool enterTenThousand = false;

std::vector<Goal> Goals() {
  std::vector<Goal> goals;
  for (const char* change :
       {"player add", "player edit", "player delete", "flight add", "flight edit", "flight delete",
        "group add", "group edit", "group delete"}) {
    goals.push_back({change, 200, 5});
    goals.push_back({change, 2000, 50});
  }
  goals.push_back({"enter all players", 2000, 60000});
  goals.push_back({"import n CSV rows", 2000, 2000});
  for (const char* report :
       {"report scores by net", "report scores by group, gross", "report player list by name",
        "report player list by group", "report cards of all players"}) {
    goals.push_back({report, 2000, 100});
  }
  goals.push_back({"first save, n tournaments", 10000, 100});
  goals.push_back({"copy, n tournaments", 10000, 100});
  goals.push_back({"load list, n tournaments", 10000, 1000});
  goals.push_back({"start-up with n players", 2000, 300});
  return goals;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

std::vector<std::int64_t> EnteringSizes() {
  if (enterTenThousand) return {200, 2000, 10000};
  return {200, 2000};
}

}  // namespace vernmark::bench

int main(int argc, char** argv) {
  using namespace vernmark::bench;
  std::vector<char*> arguments;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--enter-10000") == 0) {
      enterTenThousand = true;
    } else {
      arguments.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  ProgramDirectory directory;
  RegisterFloorBenchmarks();
  RegisterEditingBenchmarks();
  RegisterReportBenchmarks();
  RegisterCatalogueBenchmarks();

  std::printf(
      "vernmark-bench: medians of 5 runs (the tournament commands: 9; entering a whole field: "
      "one run); load average at start %s\n",
      LoadAverage().c_str());
  std::fflush(stdout);
  TableReporter table(Goals());
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  if (!enterTenThousand) {
    std::printf("enter all players at n = 10000: skipped (run with --enter-10000)\n");
  }
  return table.allGoalsMet() ? 0 : 1;
}
