#include "printing/file_output.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "printing/pdf_check.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr int kMostLinks = 40;
constexpr unsigned kPrivateFile = 0600;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool FollowLinks(const std::string& path, std::string& target, std::string& failure) {
  target = path;
  for (int step = 0; step <= kMostLinks; ++step) {
    unsigned mode = 0;
    if (sys::LookUpLink(target, mode) != 0) {
      // Nothing is there yet: the output makes the file. Anything else
      // that cannot be looked at may be a link, which must never be
      // replaced by a file.
      if (errno == ENOENT || errno == ENOTDIR) return true;
      failure = std::strerror(errno);
      return false;
    }
    if (!S_ISLNK(mode)) return true;
    std::string named;
    if (sys::ReadLinkTarget(target, named) != 0) {
      failure = std::strerror(errno);
      return false;
    }
    target = !named.empty() && named.front() == '/' ? named : DirectoryOf(target) + named;
  }
  failure = std::strerror(ELOOP);
  return false;
}

FileOutput::FileOutput(std::string path, std::string temporaryDirectory)
    : path_(std::move(path)), temporaryDirectory_(std::move(temporaryDirectory)) {}

bool FileOutput::Fail(const std::string& reason) {
  work_.Remove();
  // The first reason wins, so a later failure cannot hide the original cause.
  if (failure_.empty()) failure_ = reason;
  return false;
}

bool FileOutput::Begin() {
  std::string reason;
  if (!FollowLinks(path_, target_, reason)) return Fail(reason);
  sys::PathFacts facts;
  if (!sys::LookUpPath(target_, facts)) return Fail(std::strerror(errno));
  if (facts.isDirectory) return Fail("it is a directory");
  direct_ = facts.exists && !facts.isRegularFile;
  bool made = false;
  if (direct_) {
    made = work_.Create(temporaryDirectory_, ".vernmark-output-", ".part", kPrivateFile);
  } else {
    // Without a value the work file is made as a new file, under the user's umask; with one it
    // takes over the bits of the file it will replace.
    const std::optional<unsigned> keep =
        facts.exists ? std::optional<unsigned>(facts.permissions) : std::nullopt;
    // The hidden name stays within a file name's 255 bytes.
    made = work_.Create(DirectoryOf(target_), "." + NameOf(target_).substr(0, 200) + ".", ".part",
                        keep);
  }
  return made || Fail(work_.failure());
}

bool FileOutput::Deliver(OutputKind kind) {
  if (!work_.Finish()) return Fail(work_.failure());
  if (kind == OutputKind::kPdf) {
    std::string bytes;
    if (!work_.ReadBack(bytes)) return Fail(work_.failure());
    if (!IsCompletePdf(bytes)) return Fail("the PDF document is incomplete");
  }
  if (direct_) {
    const bool copied = CopyIntoTarget();
    // Nothing renames this work file away, so it is removed after a good copy as well as a failed
    // one.
    work_.Remove();
    return copied;
  }
  // The work file lies in the target's own directory because rename cannot cross file systems.
  if (sys::RenameFile(work_.path(), target_) != 0) return Fail(std::strerror(errno));
  work_.Release();
  // The file is in place and synced itself; a directory that cannot be
  // synced does not undo that.
  sys::SyncDirectory(DirectoryOf(target_));
  return true;
}

// A device or FIFO is opened for writing as it is (no truncation, no new
// file) and takes the finished work file's bytes.
bool FileOutput::CopyIntoTarget() {
  std::string bytes;
  if (!work_.ReadBack(bytes)) return Fail(work_.failure());
  const int fd = sys::OpenOutputDevice(target_);
  if (fd < 0) return Fail(std::strerror(errno));
  if (sys::WriteFile(fd, bytes.data(), bytes.size()) < 0) {
    // Closing may change errno, so the write's error is saved first.
    const int error = errno;
    sys::CloseFile(fd);
    return Fail(std::strerror(error));
  }
  if (sys::CloseFile(fd) != 0) return Fail(std::strerror(errno));
  return true;
}

}  // namespace vernmark
