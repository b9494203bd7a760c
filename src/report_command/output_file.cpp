#include "report_command/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "report_command/command_failure.h"

namespace vernmark {
namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void FailToWrite(const std::string& path, int error) {
  FailWithData("cannot write " + path + ": " + std::strerror(error));
}

// A new empty file beside the destination, with the permissions a new file
// gets from the user's umask.
std::string MakePartFile(const std::string& destination) {
  std::string pattern = DirectoryOf(destination) + "/." + NameOf(destination) + ".part-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) FailToWrite(destination, errno);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  return name.data();
}

// Removes the part file unless it was renamed.
class PartFile {
 public:
  explicit PartFile(std::string path) : path_(std::move(path)) {}
  ~PartFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;
  const std::string& path() const { return path_; }
  void Renamed() { path_.clear(); }

 private:
  std::string path_;
};

void SyncFile(const std::string& path, const std::string& destination) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    FailToWrite(destination, error);
  }
  ::close(fd);
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteWholeFile(const std::string& destination,
                    const std::function<void(const std::string& partPath)>& produce) {
  struct stat info {};
  if (::stat(destination.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    FailWithData("cannot write " + destination + ": it is a directory");
  }
  PartFile part(MakePartFile(destination));
  produce(part.path());
  SyncFile(part.path(), destination);
  if (::rename(part.path().c_str(), destination.c_str()) != 0) FailToWrite(destination, errno);
  part.Renamed();
  SyncDirectory(DirectoryOf(destination));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) FailToWrite(path, errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : ENOSPC;
      ::close(fd);
      FailToWrite(path, error);
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::close(fd) != 0) FailToWrite(path, errno);
}

std::string ReadBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailWithData("cannot read " + path + ": " + std::strerror(errno));
  std::string bytes;
  std::vector<char> block(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      FailWithData("cannot read " + path + ": " + std::strerror(error));
    }
    if (got == 0) break;
    bytes.append(block.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

}  // namespace vernmark
