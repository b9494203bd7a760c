// vernmark-bench: the speed of every step of a large field, measured on the
// core as the dialogs drive it, in a program directory of its own. Takes
// Google Benchmark's options (--benchmark_filter=... runs some of them).
// Prints one table; see docs/performance.md.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

#include "base/memory_reuse.h"
#include "bench_fields.h"
#include "table_reporter.h"

namespace vernmark::bench {
namespace {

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
  goals.push_back({"import n rows, random order", 10000, 200});
  goals.push_back({"import n rows, distinct, random", 10000, 200});
  for (const char* report :
       {"report scores by net", "report scores by group, gross", "report scores by flight, net",
        "report scores by net, indexes", "report scores by net, countback",
        "report Stableford, countback", "report player list by name", "report player list by group",
        "report cards of all players"}) {
    goals.push_back({report, 2000, 100});
  }
  for (const char* draw :
       {"draw random, one tee", "draw by handicap, one tee", "draw balanced, one tee",
        "draw by flight, one tee", "draw keep groups, one tee", "draw random, two tees"}) {
    goals.push_back({draw, 2000, 50});
  }
  goals.push_back({"draw random, shotgun", 144, 50});
  goals.push_back({"report start sheet", 2000, 50});
  goals.push_back({"report skins, net", 2000, 20});
  goals.push_back({"report handicap return", 2000, 20});
  goals.push_back({"team scores, n players in n/4 teams", 2000, 20});
  goals.push_back({"form teams of n players", 2000, 50});
  goals.push_back({"first save, n tournaments", 10000, 100});
  goals.push_back({"copy, n tournaments", 10000, 100});
  goals.push_back({"load list, n tournaments", 10000, 1000});
  goals.push_back({"start-up with n players", 2000, 300});
  for (const Goal& goal : EventGoals()) goals.push_back(goal);
  return goals;
}

// The field in blocks built within 1.5 times the field in one block, and
// leaving a tournament no slower than loading it, at 30,000 players.
std::vector<RelativeGoal> RelativeGoals() {
  return {
      {kScoresByGroup, kLargeField, kScoresByNet, 1.5},
      {"report scores by flight, net", kLargeField, kScoresByNet, 1.5},
      {"report player list by group", kLargeField, "report player list by name", 1.5},
      {kLeaveField, kLargeField, kLoadField, 1.0},
  };
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

}  // namespace vernmark::bench

int main(int argc, char** argv) {
  using namespace vernmark::bench;
  vernmark::KeepFreedMemoryForReuse();  // as the programs do
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  ProgramDirectory directory;
  RegisterFloorBenchmarks();
  RegisterEditingBenchmarks();
  RegisterReportBenchmarks();
  RegisterDrawBenchmarks();
  RegisterTeamBenchmarks();
  RegisterCatalogueBenchmarks();
  RegisterEventBenchmarks();

  std::printf(
      "vernmark-bench: medians of 5 runs (the tournament commands: 9; entering a whole field: "
      "one run); load average at start %s\n",
      LoadAverage().c_str());
  std::fflush(stdout);
  TableReporter table(Goals(), RelativeGoals());
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.allGoalsMet() ? 0 : 1;
}
