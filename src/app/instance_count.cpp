#include "app/instance_count.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vernmark {
namespace {

constexpr int kMaxSlots = 64;
// A slot file removed between our opening and our locking it is looked up
// again; a few rounds are enough unless instances start and end in a storm.
constexpr int kLockAttempts = 4;

std::string SlotPath(const std::string& moduleDirectory, int slot) {
  return moduleDirectory + ".vernmark-running-" + std::to_string(slot);
}

// Whether the open file still is the one the path names. An instance that
// ends removes its slot file; a lock taken on that file just after the
// removal would lock a file that no other instance can find.
bool IsFileAt(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

struct SlotLock {
  int fd = -1;        // locked by us when not -1
  bool held = false;  // another instance holds the slot
};

// Opens the slot file, made when create is set, and locks it.
SlotLock LockSlot(const std::string& path, bool create) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return {-1, true};
    }
    if (IsFileAt(fd, path)) return {fd, false};
    ::close(fd);
  }
  return {};
}

// Removes a slot file while its lock is still ours, then lets the lock go.
void ReleaseSlot(int fd, const std::string& path) {
  ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

InstanceSlot::InstanceSlot(const std::string& moduleDirectory) : directory_(moduleDirectory) {
  int held = 0;
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    const std::string path = SlotPath(moduleDirectory, slot);
    // Only the slot taken is made; a slot file that is not there is free.
    const bool taking = fd_ < 0;
    const SlotLock lock = LockSlot(path, taking);
    if (lock.held) {
      ++held;
    } else if (lock.fd >= 0 && taking) {
      fd_ = lock.fd;  // ours until the program ends
      path_ = path;
    } else if (lock.fd >= 0) {
      ReleaseSlot(lock.fd, path);  // left behind by an instance that crashed
    }
  }
  count_ = held + 1;
}

int InstanceSlot::RunningNow() const {
  int held = 0;
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    const std::string path = SlotPath(directory_, slot);
    if (path == path_) {
      ++held;  // our own
      continue;
    }
    const SlotLock lock = LockSlot(path, false);
    if (lock.held) ++held;
    if (lock.fd >= 0) ::close(lock.fd);  // free: a crashed instance's file, left for the next start
  }
  return held;
}

InstanceSlot::~InstanceSlot() {
  if (fd_ >= 0) ReleaseSlot(fd_, path_);
}

}  // namespace vernmark
