// The fields and catalogues the benchmarks run on, made once per size and
// kept for the whole run, and the timing of one operation.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_support.h"

namespace vernmark::bench {

// The sizes every operation is measured at.
inline constexpr std::int64_t kSizes[] = {200, 2000, 10000};
// The largest field, where the reports in blocks and leaving a tournament
// are measured too: 30,000 players in 1,500 groups and flights.
inline constexpr std::int64_t kLargeField = 30000;

// Each file registers its benchmarks, in the order the table lists them.
void RegisterEditingBenchmarks();
void RegisterReportBenchmarks();
void RegisterDrawBenchmarks();
void RegisterCatalogueBenchmarks();
void RegisterFloorBenchmarks();
void RegisterTeamBenchmarks();
void RegisterEventBenchmarks();
// The goals of the events' benchmarks (table_reporter.h).
struct Goal;
std::vector<Goal> EventGoals();

// The names of the floors.
inline constexpr const char* kFloorReadWrite = "floor: read+write n-player file";
inline constexpr const char* kFloorSort = "floor: sort n names in memory";
inline constexpr const char* kFloorFirstRecords = "floor: read record 1 of n files";

// The operations that have a goal against another operation.
inline constexpr const char* kScoresByNet = "report scores by net";
inline constexpr const char* kScoresByGroup = "report scores by group, gross";
inline constexpr const char* kLoadField = "load a tournament of n players";
inline constexpr const char* kLeaveField = "leave a tournament of n players";

// The stored bytes of a working file holding a field of n players (n / 20
// flights and groups), each kind in name order.
const Bytes& FieldBytes(std::int32_t players, Names names = Names::kCommon);
// The same field with every player chosen for the individual player report.
const Bytes& ChosenFieldBytes(std::int32_t players);
// The display names of that field's players, in record order.
const std::vector<std::string>& FieldNames(std::int32_t players, Names names = Names::kCommon);

// Makes DATA hold exactly the saved tournaments 0 to count - 1 (and no
// misc file), each a header named "Saved Tournament <number>".
void ProvideCatalogue(std::int32_t count);
// The paths of those saved tournaments.
std::vector<std::string> CataloguePaths(std::int32_t count);

// Times what runs between Start and Stop as the iteration's time; used with
// UseManualTime, so that what prepares an iteration is not counted.
class IterationTimer {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop(benchmark::State& state) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    state.SetIterationTime(spent.count());
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Stops the benchmark with the first failure box shown, or with the text
// given when the check failed. True when it went on.
bool CheckRun(benchmark::State& state, bool ok, const char* what);

}  // namespace vernmark::bench
