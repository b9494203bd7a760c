#include "printing/work_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr int kNameTries = 100;

unsigned RandomNumber() {
  static std::mt19937 numbers{std::random_device{}()};
  return static_cast<unsigned>(numbers());
}

std::string ErrorText(int error) {
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

WorkFile::~WorkFile() {
  Remove();
}

bool WorkFile::Fail(const std::string& reason) {
  if (failure_.empty()) failure_ = reason;
  return false;
}

bool WorkFile::FailWithError(int error) {
  return Fail(ErrorText(error));
}

bool WorkFile::Create(const std::string& directory, const std::string& prefix,
                      const std::string& suffix, std::optional<unsigned> permissions) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    char middle[48];
    std::snprintf(middle, sizeof middle, "%ld.%08x", static_cast<long>(::getpid()),
                  RandomNumber());
    const std::string path = directory + prefix + middle + suffix;
    bool alreadyExisted = false;
    const int fd = sys::CreateNewFile(path, alreadyExisted);
    if (fd < 0 && alreadyExisted) continue;
    if (fd < 0) return FailWithError(errno);
    fd_ = fd;
    path_ = path;
    if (permissions && sys::SetFileMode(fd_, *permissions) != 0) return FailWithError(errno);
    return true;
  }
  return FailWithError(EEXIST);
}

bool WorkFile::Flush() {
  if (pending_.empty()) return true;
  if (sys::WriteFile(fd_, pending_.data(), pending_.size()) < 0) return FailWithError(errno);
  written_ += pending_.size();
  pending_.clear();
  return true;
}

bool WorkFile::Write(const void* bytes, std::size_t count) {
  if (failed() || fd_ < 0) return Fail("the file is not open");
  pending_.append(static_cast<const char*>(bytes), count);
  return pending_.size() < kBlockSize || Flush();
}

bool WorkFile::Finish() {
  if (failed()) return false;
  if (fd_ < 0) return Fail("the file is not open");
  if (!Flush()) return false;
  if (sys::SyncFile(fd_) != 0) return FailWithError(errno);
  sys::PathFacts facts;
  if (!sys::LookUpPath(path_, facts) || !facts.exists) return FailWithError(errno);
  if (static_cast<std::uint64_t>(facts.size) != written_) {
    return Fail("the disk holds " + std::to_string(facts.size) + " of its " +
                std::to_string(written_) + " bytes");
  }
  const int fd = fd_;
  fd_ = -1;
  if (sys::CloseFile(fd) != 0) return FailWithError(errno);
  return true;
}

bool WorkFile::ReadBack(std::string& bytes) {
  bytes.clear();
  const int fd = sys::OpenFile(path_, 0);
  if (fd < 0) return FailWithError(errno);
  char block[kBlockSize];
  for (;;) {
    const std::int64_t got = sys::ReadFile(fd, block, sizeof block);
    if (got < 0) {
      const int error = errno;
      sys::CloseFile(fd);
      return FailWithError(error);
    }
    bytes.append(block, static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < sizeof block) break;
  }
  sys::CloseFile(fd);  // read only: nothing is lost when closing fails
  if (bytes.size() != written_) return Fail("the file read back is not the file written");
  return true;
}

void WorkFile::Remove() {
  if (fd_ >= 0) sys::CloseFile(fd_);
  fd_ = -1;
  if (!path_.empty()) sys::DeleteFile(path_);
  path_.clear();
}

void WorkFile::Release() {
  if (fd_ >= 0) sys::CloseFile(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace vernmark
