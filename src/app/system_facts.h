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

// The name of the operating system the program runs on, as the kernel
// gives it ("Linux"); empty when it cannot be asked.
std::string OperatingSystemName();

// The About box's title line: "Vernmark for Linux", or "Vernmark" alone
// for a system without a name.
std::string ProgramTitleLine(std::string_view systemName);

}  // namespace vernmark
