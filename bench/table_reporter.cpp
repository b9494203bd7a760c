#include "table_reporter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

#include "bench_fields.h"

namespace vernmark::bench {
namespace {

bool IsFloor(const std::string& operation) {
  return operation.rfind("floor:", 0) == 0;
}

}  // namespace

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
  const double value = run.GetAdjustedRealTime();
  switch (run.time_unit) {
    case benchmark::kNanosecond:
      return value / 1e6;
    case benchmark::kMicrosecond:
      return value / 1e3;
    case benchmark::kSecond:
      return value * 1e3;
    default:
      return value;
  }
}

// "12.3 ms", "1.23 s", with three significant digits.
std::string Duration(double milliseconds) {
  char text[32];
  if (milliseconds >= 10000) {
    std::snprintf(text, sizeof text, "%.1f s", milliseconds / 1000);
  } else if (milliseconds >= 100) {
    std::snprintf(text, sizeof text, "%.0f ms", milliseconds);
  } else if (milliseconds >= 10) {
    std::snprintf(text, sizeof text, "%.1f ms", milliseconds);
  } else if (milliseconds >= 1) {
    std::snprintf(text, sizeof text, "%.2f ms", milliseconds);
  } else {
    std::snprintf(text, sizeof text, "%.3f ms", milliseconds);
  }
  return text;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string operation = run.run_name.function_name;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single && !run.error_occurred) continue;
    const std::int64_t n = std::stoll(run.run_name.args);
    if (std::find(operations_.begin(), operations_.end(), operation) == operations_.end()) {
      operations_.push_back(operation);
    }
    Figure& figure = figures_[{operation, n}];
    if (run.error_occurred) {
      figure.error = run.error_message;
    } else {
      figure.milliseconds = Milliseconds(run);
    }
    std::fprintf(
        stderr, "  %-34s %6lld  %s\n", operation.c_str(), static_cast<long long>(n),
        figure.error.empty() ? Duration(figure.milliseconds).c_str() : figure.error.c_str());
  }
}

const TableReporter::Figure* TableReporter::Find(const std::string& operation,
                                                 std::int64_t n) const {
  const auto found = figures_.find({operation, n});
  if (found == figures_.end() || !found->second.error.empty()) return nullptr;
  return &found->second;
}

// The catalogue's commands are compared with reading record 1 of every
// saved tournament; everything on a field with one read and one write of
// its working file and a sort of its names.
double TableReporter::FloorFor(const std::string& operation, std::int64_t n) const {
  if (operation.find("tournaments") != std::string::npos) {
    const Figure* floor = Find(kFloorFirstRecords, n);
    return floor ? floor->milliseconds : 0;
  }
  const Figure* io = Find(kFloorReadWrite, n);
  const Figure* sort = Find(kFloorSort, n);
  return io && sort ? io->milliseconds + sort->milliseconds : 0;
}

const Goal* TableReporter::GoalFor(const std::string& operation, std::int64_t n) const {
  for (const Goal& goal : goals_) {
    if (operation == goal.operation && n == goal.n) return &goal;
  }
  return nullptr;
}

void TableReporter::Finalize() {
  std::printf("%-34s %6s %10s %10s %8s %9s  %s\n", "operation", "n", "median", "floor", "ratio",
              "goal", "");
  for (const std::string& operation : operations_) {
    // The usual sizes, and any other size the operation was measured at.
    std::set<std::int64_t> sizes(std::begin(kSizes), std::end(kSizes));
    for (auto it = figures_.lower_bound({operation, 0});
         it != figures_.end() && it->first.first == operation; ++it) {
      sizes.insert(it->first.second);
    }
    for (const std::int64_t n : sizes) {
      const auto found = figures_.find({operation, n});
      const Goal* goal = GoalFor(operation, n);
      if (found == figures_.end()) {
        if (goal != nullptr) {
          allMet_ = false;
          std::printf("%-34s %6lld %10s %10s %8s %9s  %s\n", operation.c_str(),
                      static_cast<long long>(n), "-", "-", "-",
                      Duration(goal->milliseconds).c_str(), "not run");
        }
        continue;
      }
      const Figure& figure = found->second;
      if (!figure.error.empty()) {
        allMet_ = allMet_ && goal == nullptr;
        std::printf("%-34s %6lld  failed: %s\n", operation.c_str(), static_cast<long long>(n),
                    figure.error.c_str());
        continue;
      }
      std::string floor = "", ratio = "";
      if (!IsFloor(operation)) {
        const double floorMs = FloorFor(operation, n);
        if (floorMs > 0) {
          floor = Duration(floorMs);
          char text[32];
          std::snprintf(text, sizeof text, "%.1f", figure.milliseconds / floorMs);
          ratio = text;
        }
      }
      std::string verdict;
      std::string goalText;
      if (goal != nullptr) {
        goalText = Duration(goal->milliseconds);
        const bool met = figure.milliseconds <= goal->milliseconds;
        verdict = met ? "met" : "MISSED";
        allMet_ = allMet_ && met;
      }
      std::printf("%-34s %6lld %10s %10s %8s %9s  %s\n", operation.c_str(),
                  static_cast<long long>(n), Duration(figure.milliseconds).c_str(), floor.c_str(),
                  ratio.c_str(), goalText.c_str(), verdict.c_str());
    }
  }
  PrintRelativeGoals();
  std::printf("%s\n", allMet_ ? "Every goal was met." : "Some goals were not met.");
  std::fflush(stdout);
}

// The goals against another operation, after the table: each with both
// medians, their ratio and the ratio the goal allows.
void TableReporter::PrintRelativeGoals() {
  if (relativeGoals_.empty()) return;
  std::printf("%-34s %6s %10s %-34s %10s %6s %6s\n", "operation", "n", "median", "against",
              "median", "ratio", "goal");
  for (const RelativeGoal& goal : relativeGoals_) {
    const Figure* figure = Find(goal.operation, goal.n);
    const Figure* other = Find(goal.other, goal.n);
    if (figure == nullptr || other == nullptr || other->milliseconds <= 0) {
      allMet_ = false;
      std::printf("%-34s %6lld %10s %-34s %10s %6s %5.1fx  not run\n", goal.operation,
                  static_cast<long long>(goal.n), "-", goal.other, "-", "-", goal.times);
      continue;
    }
    const double ratio = figure->milliseconds / other->milliseconds;
    const bool met = ratio <= goal.times;
    allMet_ = allMet_ && met;
    std::printf("%-34s %6lld %10s %-34s %10s %6.2f %5.1fx  %s\n", goal.operation,
                static_cast<long long>(goal.n), Duration(figure->milliseconds).c_str(), goal.other,
                Duration(other->milliseconds).c_str(), ratio, goal.times, met ? "met" : "MISSED");
  }
}

}  // namespace vernmark::bench
