// The one seam through which the record file layer reaches the operating
// system. Every call can be made to fail at the Nth call, so that tests can
// walk each failure path of every operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vernmark::sys {

enum SeekOrigin : int { kFromStart = 0, kFromEnd = 2 };

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
  bool isRegularFile = false;
};

bool PathExists(const std::string& path);
// Creates a file that does not exist yet; returns its descriptor, or -1.
// When the file exists already, sets alreadyExisted and returns -1.
int CreateNewFile(const std::string& path, bool& alreadyExisted);
// Creates the file or cuts it to length 0; returns a read/write descriptor.
int CreateOrTruncateFile(const std::string& path);
int OpenFile(const std::string& path, int openMode);
int CloseFile(int fd);
std::int64_t SeekFile(int fd, std::int64_t offset, SeekOrigin origin);
std::int64_t ReadFile(int fd, void* buffer, std::size_t count);
// Writes all of the bytes; a short write counts as a failure (-1).
std::int64_t WriteFile(int fd, const void* buffer, std::size_t count);
int TruncateFile(int fd, std::int64_t length);
int SyncFile(int fd);
int SyncDirectory(const std::string& directory);
int RenameFile(const std::string& from, const std::string& to);
int DeleteFile(const std::string& path);
int MakeDirectory(const std::string& path);
// Lists a directory. Returns false when it cannot be read; missing is then
// true when it does not exist at all.
bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries,
                   bool& missing);
// A zeroed block, or nullptr when memory cannot be had.
std::unique_ptr<std::uint8_t[]> AllocateZeroed(std::size_t size);

// Fault injection for tests. Calls are counted from the last reset; the call
// whose number equals the armed number fails as the system would.
struct Faults {
  static void Reset();
  static void FailAtCall(int callNumber);
  static int CallCount();
  // Name of the call that was made to fail, empty when none did.
  static const std::string& FailedCall();
};

}  // namespace vernmark::sys
