#include "app/instance_count.h"

#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr int kMaxSlots = 64;
// A slot file removed between our opening and our locking it is looked up
// again; a few rounds are enough unless instances start and end in a storm.
constexpr int kLockAttempts = 4;

std::string SlotPath(const std::string& moduleDirectory, int slot) {
  return moduleDirectory + ".vernmark-running-" + std::to_string(slot);
}

struct SlotLock {
  int fd = -1;        // locked by us when not -1
  bool held = false;  // another instance holds the slot
};

// Opens the slot file, made when create is set, and locks it.
SlotLock LockSlot(const std::string& path, bool create) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = sys::OpenSlotFile(path, create);
    if (fd < 0) return {};
    if (sys::TryLockFile(fd) != 0) {
      (void)sys::CloseFile(fd);
      return {-1, true};
    }
    // An instance that ends removes its slot file; a lock taken on that
    // file just after the removal would lock a file that no other instance
    // can find.
    if (sys::NamesOpenFile(path, fd)) return {fd, false};
    (void)sys::CloseFile(fd);
  }
  return {};
}

// Removes a slot file while its lock is still ours, then lets the lock go.
void ReleaseSlot(int fd, const std::string& path) {
  (void)sys::DeleteFile(path);
  (void)sys::CloseFile(fd);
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
    if (lock.fd >= 0)
      (void)sys::CloseFile(lock.fd);  // free: a crashed instance's file, left for the next start
  }
  return held;
}

InstanceSlot::~InstanceSlot() {
  if (fd_ >= 0) ReleaseSlot(fd_, path_);
}

}  // namespace vernmark
