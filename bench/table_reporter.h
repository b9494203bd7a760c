// Prints the benchmark's figures as one table with a stable layout: for
// each operation and size its median, the floor it is compared with, the
// ratio of the two, the goal and whether it was met.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vernmark::bench {

// A run's time in milliseconds, whatever unit it was taken in.
double Milliseconds(const benchmark::BenchmarkReporter::Run& run);
// "12.3 ms", "1.23 s", with three significant digits.
std::string Duration(double milliseconds);

struct Goal {
  const char* operation;
  std::int64_t n;
  double milliseconds;
};

// An operation at size n within a number of times another operation at
// the same size.
struct RelativeGoal {
  const char* operation;
  std::int64_t n;
  const char* other;
  double times;
};

class TableReporter : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(std::vector<Goal> goals, std::vector<RelativeGoal> relativeGoals = {})
      : goals_(std::move(goals)), relativeGoals_(std::move(relativeGoals)) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // True once every goal was measured and met.
  bool allGoalsMet() const { return allMet_; }

 private:
  struct Figure {
    double milliseconds = 0;
    std::string error;
  };
  using Key = std::pair<std::string, std::int64_t>;

  const Figure* Find(const std::string& operation, std::int64_t n) const;
  double FloorFor(const std::string& operation, std::int64_t n) const;
  const Goal* GoalFor(const std::string& operation, std::int64_t n) const;

  void PrintRelativeGoals();

  std::vector<Goal> goals_;
  std::vector<RelativeGoal> relativeGoals_;
  std::vector<std::string> operations_;  // in the order they ran
  std::map<Key, Figure> figures_;
  bool allMet_ = true;
};

}  // namespace vernmark::bench
