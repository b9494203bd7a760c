#include "records/replacement_file.h"

#include <unistd.h>

#include <cstdio>
#include <random>
#include <vector>

#include "records/file_pattern.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr std::string_view kEnding = ".copying";

unsigned RandomNumber() {
  static std::mt19937 numbers{std::random_device{}()};
  return static_cast<unsigned>(numbers());
}

}  // namespace

std::string ReplacementFileName(const std::string& destination) {
  const PathParts parts = SplitPath(destination);
  char tail[48];
  std::snprintf(tail, sizeof tail, ".%ld.%08x", static_cast<long>(::getpid()), RandomNumber());
  return parts.directory + "." + parts.name + parts.extension + tail + std::string(kEnding);
}

bool IsReplacementFileName(std::string_view fileName) {
  return fileName.size() > 1 + kEnding.size() && fileName.front() == '.' &&
         fileName.substr(fileName.size() - kEnding.size()) == kEnding;
}

void RemoveLeftOverReplacementFiles(const std::string& directory) {
  std::vector<sys::DirectoryEntry> entries;
  bool missing = false;
  if (!sys::ListDirectory(directory, entries, missing)) return;
  for (const sys::DirectoryEntry& entry : entries) {
    if (entry.isRegularFile && IsReplacementFileName(entry.name))
      sys::DeleteFile(directory + entry.name);
  }
}

}  // namespace vernmark
