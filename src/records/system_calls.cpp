/*
 * Carries out the file work of the record layer as thin wrappers over POSIX calls, handing
 * failures back as return values, mostly with errno. Apart from UnlockDirectory, each wrapper
 * first passes through InjectedFailure, which counts the call and decides whether it fails before
 * the system is asked. The counters and the pending action are shared by the whole process, and
 * Faults sets and reads them. The opens that accept only regular files share OpenRegularFile, and
 * both full and deliberately halved writes go through WriteAll.
 */
#include "records/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace vernmark::sys {
namespace {

int callCount = 0;
// Zero means that nothing is armed. The count is raised before it is compared, so the first call
// after a reset has number 1.
int failAt = 0;
bool shortWrites = false;
std::string failedCall;
std::string actBefore;
std::function<void()> action;

// Counts the call and tells whether it is the one armed to fail.
bool InjectedFailure(const char* name) {
  // The action is moved out and cleared before it runs, so wrappers it calls itself cannot start
  // it again. Those inner calls are counted ahead of the one that waits: with callCount at 4 and
  // an action that makes two calls, the waiting call gets number 7.
  if (action && actBefore == name) {
    const std::function<void()> act = std::move(action);
    action = nullptr;
    act();
  }
  ++callCount;
  // The test is for equality, so one call fails and the later ones go through. After
  // FailAtCall(3), calls 1 and 2 work, call 3 fails and call 4 works again, which lets a caller's
  // clean-up run for real.
  if (failAt != 0 && callCount == failAt) {
    failedCall = name;
    errno = EIO;
    return true;
  }
  return false;
}

// Repeats write until all bytes are taken, since the system may accept only part of them. On -1
// some bytes may already be in the file, and the file position has moved past them.
std::int64_t WriteAll(int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(fd, bytes + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    // A write that takes nothing ends the loop as a failure; going on could repeat it without end.
    if (put <= 0) return -1;
    done += static_cast<std::size_t>(put);
  }
  return static_cast<std::int64_t>(done);
}

// The access flags of an open mode: 0 read, 1 write, 2 read and write.
int OpenFlags(int openMode) {
  if (openMode == 1) return O_WRONLY;
  if (openMode == 2) return O_RDWR;
  return O_RDONLY;
}

// Opens a file that may be there already and keeps it only when it is a
// regular file. O_NONBLOCK keeps a FIFO without a writer (or a device that
// waits for its line) from holding the program up in open(); a regular
// file is then put back into blocking mode for its reads and writes.
int OpenRegularFile(int directoryFd, const char* path, int flags) {
  const int fd = ::openat(directoryFd, path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  // The type is checked on the open descriptor and not on the path, so the answer holds for the
  // very file that was opened even if the path is renamed meanwhile.
  struct stat info {};
  int refusal = 0;
  if (::fstat(fd, &info) != 0) {
    refusal = errno;
  } else if (!S_ISREG(info.st_mode)) {
    refusal = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
  } else {
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) refusal = errno;
  }
  if (refusal == 0) return fd;
  ::close(fd);
  // Set after the close, which may change errno itself.
  errno = refusal;
  return -1;
}

}  // namespace

void Faults::Reset() {
  callCount = 0;
  failAt = 0;
  shortWrites = false;
  failedCall.clear();
  actBefore.clear();
  action = nullptr;
}
void Faults::FailAtCall(int callNumber) {
  // The reset also drops an action set by RunBeforeCall, so to use both, the failure is armed
  // first and the action second.
  Reset();
  failAt = callNumber;
}
void Faults::ShortWriteAtCall(int callNumber) {
  FailAtCall(callNumber);
  // Must follow FailAtCall, whose reset clears this flag.
  shortWrites = true;
}
void Faults::RunBeforeCall(const std::string& callName, std::function<void()> act) {
  actBefore = callName;
  action = std::move(act);
}
int Faults::CallCount() {
  return callCount;
}
const std::string& Faults::FailedCall() {
  return failedCall;
}

bool PathExists(const std::string& path) {
  if (InjectedFailure("PathExists")) return false;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool LookUpPath(const std::string& path, PathFacts& facts) {
  facts = PathFacts{};
  if (InjectedFailure("LookUpPath")) return false;
  struct stat info {};
  // A path that is not there is an answer, not a failure: facts keep their defaults and the result
  // is true. A link that leads nowhere counts as not there, as stat follows it.
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
  facts.exists = true;
  facts.isDirectory = S_ISDIR(info.st_mode);
  facts.isRegularFile = S_ISREG(info.st_mode);
  facts.size = static_cast<std::int64_t>(info.st_size);
  // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644.
  facts.permissions = info.st_mode & 07777;
  // Checks with the effective user and group, which are what a later open is judged by. A refusal
  // only leaves writable false; the lookup still succeeds.
  facts.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  facts.fileId = static_cast<std::uint64_t>(info.st_ino);
  facts.deviceId = static_cast<std::uint64_t>(info.st_dev);
  facts.lastChanged = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  facts.lastChangedNanoseconds = info.st_mtim.tv_nsec;
  return true;
}

int LookUpLink(const std::string& path, unsigned& mode) {
  mode = 0;
  if (InjectedFailure("LookUpLink")) return -1;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return -1;
  mode = info.st_mode;
  return 0;
}

int ReadLinkTarget(const std::string& path, std::string& target) {
  target.clear();
  if (InjectedFailure("ReadLinkTarget")) return -1;
  // readlink cuts a longer target short without saying so: a buffer that
  // comes back full is too small.
  for (std::size_t size = 256;; size *= 2) {
    std::vector<char> buffer(size);
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return -1;
    // A length equal to the buffer's may be a cut one. A target of 255 bytes is accepted at the
    // first size, while one of 256 is read again with 512.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      target.assign(buffer.data(), static_cast<std::size_t>(length));
      return 0;
    }
  }
}

int CreateNewFile(const std::string& path, bool& alreadyExisted, unsigned permissions) {
  alreadyExisted = false;
  if (InjectedFailure("CreateNewFile")) return -1;
  // O_EXCL creates a regular file of its own or nothing: it never opens
  // what is there, links included.
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
  // Tells a taken name from other failures: CreateReplacementFile tries another name only when
  // this is set.
  if (fd < 0 && errno == EEXIST) alreadyExisted = true;
  return fd;
}

int CreateOrTruncateFile(const std::string& path) {
  if (InjectedFailure("CreateOrTruncateFile")) return -1;
  return OpenRegularFile(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT | O_TRUNC);
}

int OpenFile(const std::string& path, int openMode) {
  if (InjectedFailure("OpenFile")) return -1;
  return OpenRegularFile(AT_FDCWD, path.c_str(), OpenFlags(openMode));
}

int OpenDirectory(const std::string& directory) {
  if (InjectedFailure("OpenDirectory")) return -1;
  return ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int OpenOutputDevice(const std::string& path) {
  if (InjectedFailure("OpenOutputDevice")) return -1;
  return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

int OpenFileIn(int directoryFd, const std::string& name, int openMode) {
  if (InjectedFailure("OpenFileIn")) return -1;
  return OpenRegularFile(directoryFd, name.c_str(), OpenFlags(openMode));
}

int CloseFile(int fd) {
  if (InjectedFailure("CloseFile")) {
    ::close(fd);  // a failed close frees the descriptor all the same
    // Set again because the real close above may have changed it.
    errno = EIO;
    return -1;
  }
  return ::close(fd);
}

std::int64_t SeekFile(int fd, std::int64_t offset, SeekOrigin origin) {
  if (InjectedFailure("SeekFile")) return -1;
  return ::lseek(fd, static_cast<off_t>(offset), origin == kFromEnd ? SEEK_END : SEEK_SET);
}

// Gathers partial reads until count is reached or the file ends, so a result below count means end
// of file: asking for 100 bytes with 30 left gives 30. An error after some bytes gives -1, not the
// part read.
std::int64_t ReadFile(int fd, void* buffer, std::size_t count) {
  if (InjectedFailure("ReadFile")) return -1;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd, bytes + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t WriteFile(int fd, const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const char*>(buffer);
  if (InjectedFailure("WriteFile")) {
    // Half is rounded down, so 5 bytes leave 2 in the file. errno is set afterwards because these
    // writes may change it.
    if (shortWrites) WriteAll(fd, bytes, count / 2);
    errno = ENOSPC;
    return -1;
  }
  return WriteAll(fd, bytes, count);
}

int TruncateFile(int fd, std::int64_t length) {
  if (InjectedFailure("TruncateFile")) return -1;
  return ::ftruncate(fd, static_cast<off_t>(length));
}

int SyncFile(int fd) {
  if (InjectedFailure("SyncFile")) return -1;
  return ::fsync(fd);
}

int SyncDirectory(const std::string& directory) {
  if (InjectedFailure("SyncDirectory")) return -1;
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  ::close(fd);
  return result;
}

int SyncFileSystem(const std::string& directory) {
  if (InjectedFailure("SyncFileSystem")) return -1;
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int synced = ::syncfs(fd);
  // Kept across the close, so that the caller sees the error of syncfs.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (InjectedFailure("RenameFile")) return -1;
  return std::rename(from.c_str(), to.c_str());
}

int LinkNewName(const std::string& from, const std::string& to, bool& alreadyExisted,
                bool& notSupported) {
  alreadyExisted = false;
  notSupported = false;
  if (InjectedFailure("LinkNewName")) return -1;
  // Unlike rename, link refuses a name that exists, so it cannot replace another file.
  if (::link(from.c_str(), to.c_str()) == 0) return 0;
  alreadyExisted = errno == EEXIST;
  notSupported = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
  return -1;
}

int ExchangePaths(const std::string& first, const std::string& second, bool& notSupported) {
  notSupported = false;
  if (InjectedFailure("ExchangePaths")) return -1;
  if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0)
    return 0;
  notSupported = errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == ENOTSUP;
  return -1;
}

int SetFileMode(int fd, unsigned permissions) {
  if (InjectedFailure("SetFileMode")) return -1;
  // Not reduced by the umask, unlike the permissions given when a file is created.
  return ::fchmod(fd, static_cast<mode_t>(permissions));
}

int LockDirectory(const std::string& directory) {
  if (InjectedFailure("LockDirectory")) return -1;
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  // A signal may interrupt the wait, which then starts again; other errors give the descriptor
  // back and fail.
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(fd);
    return -1;
  }
  return fd;
}

void UnlockDirectory(int fd) {
  if (fd >= 0) ::close(fd);
}

int OpenSlotFile(const std::string& path, bool create) {
  if (InjectedFailure("OpenSlotFile")) return -1;
  return ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
}

int TryLockFile(int fd) {
  if (InjectedFailure("TryLockFile")) return -1;
  return ::flock(fd, LOCK_EX | LOCK_NB);
}

bool NamesOpenFile(const std::string& path, int fd) {
  if (InjectedFailure("NamesOpenFile")) return false;
  struct stat opened {};
  struct stat named {};
  // Inode numbers are unique only within one device, so both must match. A removed path makes stat
  // fail and gives false.
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

int DeleteFile(const std::string& path) {
  if (InjectedFailure("DeleteFile")) return -1;
  return ::unlink(path.c_str());
}

int MakeDirectory(const std::string& path) {
  if (InjectedFailure("MakeDirectory")) return -1;
  return ::mkdir(path.c_str(), 0777);
}

int MakeUniqueDirectory(std::string& pathTemplate) {
  if (InjectedFailure("MakeUniqueDirectory")) return -1;
  // mkdtemp writes the unique characters into its argument, so it gets a terminated copy; on
  // failure pathTemplate stays as it was.
  std::vector<char> name(pathTemplate.begin(), pathTemplate.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) return -1;
  pathTemplate = name.data();
  return 0;
}

int RemoveDirectory(const std::string& path) {
  if (InjectedFailure("RemoveDirectory")) return -1;
  return ::rmdir(path.c_str());
}

bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries,
                   bool& missing) {
  entries.clear();
  missing = false;
  if (InjectedFailure("ListDirectory")) return false;
  const std::string where = directory.empty() ? "." : directory;
  DIR* dir = ::opendir(where.c_str());
  if (dir == nullptr) {
    missing = (errno == ENOENT || errno == ENOTDIR);
    return false;
  }
  // The directory's own "." and ".." are listed too, as directories, so callers have to pass over
  // them where they matter.
  while (const dirent* entry = ::readdir(dir)) {
    DirectoryEntry found;
    found.name = entry->d_name;
    if (entry->d_type == DT_REG || entry->d_type == DT_DIR) {
      found.isDirectory = entry->d_type == DT_DIR;
      found.isRegularFile = entry->d_type == DT_REG;
    } else {
      // A link is taken for what it leads to; a file system that does not
      // tell the type in the listing is asked for it.
      struct stat info {};
      const std::string full = where + "/" + found.name;
      // When this fails, as for a link that leads nowhere, the entry is still listed with both
      // flags false.
      if (::stat(full.c_str(), &info) == 0) {
        found.isDirectory = S_ISDIR(info.st_mode);
        found.isRegularFile = S_ISREG(info.st_mode);
      }
    }
    entries.push_back(std::move(found));
  }
  ::closedir(dir);
  return true;
}

std::unique_ptr<std::uint8_t[]> AllocateZeroed(std::size_t size) {
  if (InjectedFailure("AllocateZeroed")) return nullptr;
  // nothrow turns a lack of memory into a null pointer instead of an exception, and the empty
  // parentheses zero the bytes.
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]());
}

}  // namespace vernmark::sys
