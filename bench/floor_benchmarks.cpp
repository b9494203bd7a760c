// The floors the figures are compared with, measured in the same run: one
// read and one write of a working file of n players (the same bytes every
// operation on that field works on), the n names sorted in memory, and the
// first record of each of n saved tournaments read.
#include <random>

#include "base/app_context.h"
#include "bench_fields.h"

namespace vernmark::bench {
namespace {

void ReadAndWriteField(benchmark::State& state) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  ResetWorkingFile(FieldBytes(players));
  const std::string copy = App().tempDirectory + "floor.TMP";
  IterationTimer timer;
  for (auto _ : state) {
    timer.Start();
    FloorReadAndWrite(App().workingFileName, copy);
    timer.Stop(state);
  }
  RemoveFile(copy);
}

void SortNames(benchmark::State& state) {
  std::vector<std::string> names = FieldNames(static_cast<std::int32_t>(state.range(0)));
  std::shuffle(names.begin(), names.end(), std::mt19937(3));
  IterationTimer timer;
  for (auto _ : state) {
    std::vector<std::string> copy = names;
    timer.Start();
    FloorSortNames(std::move(copy));
    timer.Stop(state);
  }
}

void ReadFirstRecords(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  ProvideCatalogue(count);
  const std::vector<std::string> paths = CataloguePaths(count);
  IterationTimer timer;
  for (auto _ : state) {
    timer.Start();
    FloorReadFirstRecords(paths);
    timer.Stop(state);
  }
}

}  // namespace

void RegisterFloorBenchmarks() {
  const std::pair<const char*, void (*)(benchmark::State&)> floors[] = {
      {kFloorReadWrite, ReadAndWriteField},
      {kFloorSort, SortNames},
      {kFloorFirstRecords, ReadFirstRecords},
  };
  for (const auto& [name, function] : floors) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kSizes) benchmark->Arg(n);
    if (name != kFloorFirstRecords) benchmark->Arg(kLargeField);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(5);
  }
}

}  // namespace vernmark::bench
