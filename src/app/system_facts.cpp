/*
 * Gathers the machine's facts from the kernel: /proc/meminfo is read whole and parsed as text, and
 * uname names the system. A fact that cannot be had becomes nullopt, 0 or an empty string, and
 * ProgramTitleLine accepts the empty name.
 */
#include "app/system_facts.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/messages.h"

namespace vernmark {
namespace {

std::optional<unsigned long long> MeminfoValue(std::string_view meminfo, std::string_view key) {
  const std::size_t at = meminfo.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  unsigned long long value = 0;
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string rest(meminfo.substr(at + key.size()));
  if (std::sscanf(rest.c_str(), " %llu", &value) != 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<unsigned> FreeMemoryPercent(std::string_view meminfo) {
  const auto total = MeminfoValue(meminfo, "MemTotal:");
  const auto available = MeminfoValue(meminfo, "MemAvailable:");
  if (!total || !available || *total == 0) return std::nullopt;
  // The cap at the total keeps the result within 0 to 100, and the division drops the fraction: 5
  // of 8 gives 500 / 8 = 62.
  return static_cast<unsigned>(std::min(*available, *total) * 100 / *total);
}

unsigned FreeMemoryPercentNow() {
  std::ifstream in("/proc/meminfo");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unreadable file gives an empty text and so shows as 0.
  return FreeMemoryPercent(text).value_or(0);
}

std::string SystemResourcesLine(unsigned percentFree) {
  return FormatMessageText("System Resources: %u%c free", percentFree, '%');
}

std::string OperatingSystemName() {
  struct utsname names {};
  if (::uname(&names) != 0) return {};
  return names.sysname;
}

std::string ProgramTitleLine(std::string_view systemName) {
  if (systemName.empty()) return "Vernmark";
  return "Vernmark for " + std::string(systemName);
}

}  // namespace vernmark
