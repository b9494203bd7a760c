// A file that the program writes for the user before it goes to its place
// (a printed PDF, a report of vernmark-report, a job for a print queue).
// Every write goes through the system-call seam and is checked; Finish
// writes what is left, syncs the file to disk and compares the size on disk
// with the bytes written, so that a full disk or a failed last write is
// never taken for a whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vernmark {

class WorkFile {
 public:
  WorkFile() = default;
  // A file that was neither handed on (Release) nor removed is removed.
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // Makes a new empty file "<directory><prefix><pid>.<random><suffix>"
  // (directory ends with '/'), with the permission bits when given, else
  // with those a new file gets from the user's umask. False with the reason.
  bool Create(const std::string& directory, const std::string& prefix, const std::string& suffix,
              std::optional<unsigned> permissions);

  // Appends the bytes (kept in memory until a block is full). False once
  // any write has failed; every later write then fails too.
  bool Write(const void* bytes, std::size_t count);

  // Writes what is kept, syncs the file, compares its size on disk with
  // the bytes written and closes it. False with the reason.
  bool Finish();

  // The finished file's bytes, read back from disk. False with the reason.
  bool ReadBack(std::string& bytes);

  // Deletes the file (closing it first).
  void Remove();
  // The file has taken another name: nothing is left to remove.
  void Release();

  const std::string& path() const { return path_; }
  std::uint64_t written() const { return written_; }
  bool failed() const { return !failure_.empty(); }
  // Why the last step failed: "No space left on device", ...
  const std::string& failure() const { return failure_; }

 private:
  bool Fail(const std::string& reason);
  bool FailWithError(int error);
  bool Flush();

  std::string path_;
  int fd_ = -1;
  std::string pending_;
  std::uint64_t written_ = 0;
  std::string failure_;
};

}  // namespace vernmark
