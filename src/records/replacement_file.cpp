#include "records/replacement_file.h"

#include <unistd.h>

#include <cstdio>
#include <random>
#include <vector>

#include "records/file_pattern.h"
#include "records/file_permissions.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr std::string_view kEnding = ".copying";
// A name taken already (by chance, from the same random number) is followed
// by another; this many are tried.
constexpr int kNameAttempts = 16;
// The name holds this much of the destination's name at most, so that it
// stays within a file name's 255 bytes.
constexpr std::size_t kMostNameBytes = 200;

unsigned RandomNumber() {
  static std::mt19937 numbers{std::random_device{}()};
  return static_cast<unsigned>(numbers());
}

}  // namespace

std::string ReplacementFileName(const std::string& destination) {
  const PathParts parts = SplitPath(destination);
  char tail[48];
  std::snprintf(tail, sizeof tail, ".%ld.%08x", static_cast<long>(::getpid()), RandomNumber());
  const std::string name = (parts.name + parts.extension).substr(0, kMostNameBytes);
  return parts.directory + "." + name + tail + std::string(kEnding);
}

int CreateReplacementFile(const std::string& destination, std::string& replacement) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    replacement = ReplacementFileName(destination);
    bool existed = false;
    const int fd = sys::CreateNewFile(replacement, existed, NewFileBits(destination));
    if (fd >= 0) return fd;
    if (!existed) break;
  }
  replacement.clear();
  return -1;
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
