// The facts the About box shows about the machine it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

constexpr const char* kVersionText = "1.04";

// Free memory as a percentage of all memory, from the text of
// /proc/meminfo (MemAvailable against MemTotal); none when it lacks them.
std::optional<unsigned> FreeMemoryPercent(std::string_view meminfo);
// The same for this machine.
unsigned FreeMemoryPercentNow();

// "System Resources: 72% free".
std::string SystemResourcesLine(unsigned percentFree);

}  // namespace vernmark
