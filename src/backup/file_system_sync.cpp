#include "backup/file_system_sync.h"

#include <fcntl.h>
#include <unistd.h>

namespace vernmark {

bool SyncFileSystemOf(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::syncfs(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace vernmark
