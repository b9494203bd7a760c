#include "report_command/output_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "base/file_handle.h"
#include "records/file_pattern.h"
#include "records/file_permissions.h"
#include "records/replacement_file.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"

namespace vernmark {
namespace {

constexpr int kMostLinks = 40;
constexpr std::size_t kReadBlockSize = 64 * 1024;

// The reason of the call that just failed.
std::string ErrorText() {
  return std::strerror(errno != 0 ? errno : EIO);
}

[[noreturn]] void FailToWrite(const std::string& destination, const std::string& reason) {
  FailWithData("cannot write " + destination + ": " + reason);
}

// The bytes into the open replacement file of the target, which then gets the bits
// of the file it replaces, is synced and has its size on disk compared with
// the bytes; the file is closed. The reason of a failure, or empty.
std::string FillReplacementFile(int fd, const std::string& target, const sys::PathFacts& facts,
                                const std::string& bytes) {
  std::string reason;
  const std::optional<unsigned> bits = ReplacementBits(target, facts.exists, facts.permissions);
  std::int64_t size = 0;
  if (sys::WriteFile(fd, bytes.data(), bytes.size()) < 0) {
    reason = ErrorText();
  } else if (bits && sys::SetFileMode(fd, *bits) != 0) {
    reason = ErrorText();
  } else if (sys::SyncFile(fd) != 0) {
    reason = ErrorText();
  } else if ((size = sys::SeekFile(fd, 0, sys::kFromEnd)) < 0) {
    reason = ErrorText();
  } else if (static_cast<std::uint64_t>(size) != bytes.size()) {
    reason = "the disk holds " + std::to_string(size) + " of its " + std::to_string(bytes.size()) +
             " bytes";
  }
  if (sys::CloseFile(fd) != 0 && reason.empty()) reason = ErrorText();
  return reason;
}

// A regular file, or none, replaced by the bytes as one step: the complete
// replacement file is renamed over it. The reason of a failure, or empty; the
// replacement file is gone either way.
std::string ReplaceThroughReplacementFile(const std::string& target, const sys::PathFacts& facts,
                                          const std::string& bytes) {
  std::string replacement;
  const int fd = CreateReplacementFile(target, replacement);
  if (fd < 0) return ErrorText();
  std::string reason = FillReplacementFile(fd, target, facts, bytes);
  if (reason.empty() && sys::RenameFile(replacement, target) != 0) reason = ErrorText();
  if (!reason.empty()) {
    sys::DeleteFile(replacement);
    return reason;
  }
  // The file is in place and synced itself; a directory that cannot be
  // synced does not undo that.
  sys::SyncDirectory(SplitPath(target).directory);
  return "";
}

// A device or FIFO opened for writing as it is (no truncation, no new file)
// takes the bytes. The reason of a failure, or empty.
std::string WriteIntoDevice(const std::string& target, const std::string& bytes) {
  const int fd = sys::OpenOutputDevice(target);
  if (fd < 0) return ErrorText();
  std::string reason;
  if (sys::WriteFile(fd, bytes.data(), bytes.size()) < 0) reason = ErrorText();
  if (sys::CloseFile(fd) != 0 && reason.empty()) reason = ErrorText();
  return reason;
}

}  // namespace

std::string OutputTarget(const std::string& path) {
  std::string target = path;
  for (int step = 0; step <= kMostLinks; ++step) {
    unsigned mode = 0;
    if (sys::LookUpLink(target, mode) != 0) {
      // Nothing is there yet: the output makes the file.
      if (errno == ENOENT || errno == ENOTDIR) return target;
      FailToWrite(path, ErrorText());
    }
    if (!S_ISLNK(mode)) return target;
    std::string named;
    if (sys::ReadLinkTarget(target, named) != 0) FailToWrite(path, ErrorText());
    target = !named.empty() && named.front() == '/' ? named : SplitPath(target).directory + named;
  }
  FailToWrite(path, std::strerror(ELOOP));
}

void WriteOutputFile(const std::string& destination, const std::string& bytes) {
  const std::string target = OutputTarget(destination);
  sys::PathFacts facts;
  std::string reason;
  if (!sys::LookUpPath(target, facts)) {
    reason = ErrorText();
  } else if (facts.isDirectory) {
    reason = "it is a directory";
  } else if (facts.exists && !facts.isRegularFile) {
    reason = WriteIntoDevice(target, bytes);
  } else {
    reason = ReplaceThroughReplacementFile(target, facts, bytes);
  }
  if (!reason.empty()) FailToWrite(destination, reason);
}

std::string ReadBytes(const std::string& path) {
  const int fd = sys::OpenFile(path, kOpenRead);
  if (fd < 0) FailWithData("cannot read " + path + ": " + ErrorText());
  std::string bytes;
  std::vector<char> block(kReadBlockSize);
  for (;;) {
    const std::int64_t got = sys::ReadFile(fd, block.data(), block.size());
    if (got < 0) {
      const std::string reason = ErrorText();
      sys::CloseFile(fd);
      FailWithData("cannot read " + path + ": " + reason);
    }
    bytes.append(block.data(), static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < block.size()) break;
  }
  // Read only: nothing is lost when closing fails.
  sys::CloseFile(fd);
  return bytes;
}

}  // namespace vernmark
