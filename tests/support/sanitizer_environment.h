// A child program started with an environment of the test's own keeps the
// sanitizers' options of the test run, so that a sanitized build of the
// program reads the same leak suppressions as the tests themselves.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace vernmark::testing {

inline void KeepSanitizerOptions(std::vector<std::string>& environment) {
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
}

}  // namespace vernmark::testing
