#include "app/instance_count.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vernmark {
namespace {

constexpr int kMaxSlots = 64;

std::string SlotPath(const std::string& moduleDirectory, int slot) {
  return moduleDirectory + ".vernmark-running-" + std::to_string(slot);
}

}  // namespace

InstanceSlot::InstanceSlot(const std::string& moduleDirectory) {
  int held = 0;
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    const std::string path = SlotPath(moduleDirectory, slot);
    // A slot file that is not there is free; only the slot taken is made.
    const int flags = fd_ < 0 ? (O_RDWR | O_CREAT | O_CLOEXEC) : (O_RDWR | O_CLOEXEC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ++held;  // another running copy holds this slot
      ::close(fd);
    } else if (fd_ < 0) {
      fd_ = fd;  // ours until the program ends
    } else {
      ::close(fd);  // free, and we hold one already
    }
  }
  count_ = held + 1;
}

InstanceSlot::~InstanceSlot() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vernmark
