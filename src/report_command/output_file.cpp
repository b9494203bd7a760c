#include "report_command/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "printing/file_output.h"
#include "report_command/command_failure.h"

namespace vernmark {

void WriteOutputFile(const std::string& destination, const std::string& bytes,
                     const std::string& temporaryDirectory) {
  FileOutput output(destination, temporaryDirectory);
  if (!output.Begin() || !output.work().Write(bytes.data(), bytes.size()) ||
      !output.Deliver(OutputKind::kBytes)) {
    const std::string reason = !output.failure().empty() ? output.failure()
                                                         : output.work().failure();
    output.Abandon();
    FailWithData("cannot write " + destination + ": " + reason);
  }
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
