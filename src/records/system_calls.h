// The one seam through which the record file layer reaches the operating
// system. Every call can be made to fail at the Nth call, so that tests can
// walk each failure path of every operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vernmark::sys {

enum SeekOrigin : int { kFromStart = 0, kFromEnd = 2 };

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
  bool isRegularFile = false;
};

bool PathExists(const std::string& path);

// What a lookup of one path (links followed) tells.
struct PathFacts {
  bool exists = false;
  bool isDirectory = false;
  bool isRegularFile = false;
  std::int64_t size = 0;
  unsigned permissions = 0;  // the permission bits, as chmod takes them
  bool writable = false;     // this process may write it
  // Which file the path names: another one once a file is renamed over it
  // (the file's serial number on its device, and the device).
  std::uint64_t fileId = 0;
  std::uint64_t deviceId = 0;
  // When the file was last written: seconds since 1970 and nanoseconds.
  std::int64_t lastChanged = 0;
  long lastChangedNanoseconds = 0;
};
// Looks one path up. False when that cannot be told (a directory on the
// way cannot be searched, ...); a path that is not there gives true with
// exists false.
bool LookUpPath(const std::string& path, PathFacts& facts);
// The file type and mode bits (st_mode) of the path itself, a symbolic link
// not followed; 0, or -1 with errno.
int LookUpLink(const std::string& path, unsigned& mode);
// The path a symbolic link holds, as it is written in the link (relative
// to the link's directory unless it starts with '/'); 0, or -1 with errno
// (EINVAL when the path is not a link).
int ReadLinkTarget(const std::string& path, std::string& target);
// Creates a file that does not exist yet, with the permission bits given
// (less the umask); returns its descriptor, or -1. When the file exists
// already, sets alreadyExisted and returns -1.
int CreateNewFile(const std::string& path, bool& alreadyExisted, unsigned permissions = 0666);
// The opens of a file that may be there already give only a regular file
// (links followed). They never wait: a FIFO, a device or a socket in a
// file's place is opened without blocking, seen for what it is and closed
// again, and the open fails (errno EISDIR for a directory, else ENXIO).
// Creates the file or cuts it to length 0; returns a read/write descriptor.
int CreateOrTruncateFile(const std::string& path);
int OpenFile(const std::string& path, int openMode);
// Opens a FIFO or a device that the user named as the place of an output
// (vernmark-report's -o), for writing as it is: no new file, no truncation.
// A FIFO waits for its reader here, as any writer to it does.
int OpenOutputDevice(const std::string& path);
// Opens a directory for OpenFileIn; returns its descriptor, or -1.
int OpenDirectory(const std::string& directory);
// OpenFile for a name in a directory opened with OpenDirectory, looked up
// from there.
int OpenFileIn(int directoryFd, const std::string& name, int openMode);
int CloseFile(int fd);
std::int64_t SeekFile(int fd, std::int64_t offset, SeekOrigin origin);
std::int64_t ReadFile(int fd, void* buffer, std::size_t count);
// Writes all of the bytes; a short write counts as a failure (-1).
std::int64_t WriteFile(int fd, const void* buffer, std::size_t count);
int TruncateFile(int fd, std::int64_t length);
int SyncFile(int fd);
int SyncDirectory(const std::string& directory);
// Writes everything the system still holds for the file system of the
// directory to its device (syncfs), so that a stick can be pulled once a
// backup says it is done. 0, or -1 with errno.
int SyncFileSystem(const std::string& directory);
int RenameFile(const std::string& from, const std::string& to);
// Gives the file `from` the second name `to`, which must not exist yet:
// the one step that creates a complete file under a new name. When `to`
// exists already, sets alreadyExisted; when the file system has no such
// links, sets notSupported. Returns 0 or -1.
int LinkNewName(const std::string& from, const std::string& to, bool& alreadyExisted,
                bool& notSupported);
// Swaps the two names in one step: each path then names what the other
// named. When the file system has no such swap, sets notSupported.
// Returns 0 or -1.
int ExchangePaths(const std::string& first, const std::string& second, bool& notSupported);
// Sets the permission bits of an open file.
int SetFileMode(int fd, unsigned permissions);
// Waits for and takes a lock on a directory that other instances of the
// program take in turn; the lock goes when the descriptor is closed.
// Returns the descriptor, or -1 when no lock could be had.
int LockDirectory(const std::string& directory);
// Gives the lock back (a descriptor of -1 is left alone).
void UnlockDirectory(int fd);
// The slot files that count the running instances: opened for reading and
// writing, made when create is set; the descriptor, or -1.
int OpenSlotFile(const std::string& path, bool create);
// Takes the lock of an open file without waiting (the lock goes when the
// descriptor is closed): 0, or -1 when another process holds it or it
// cannot be had.
int TryLockFile(int fd);
// Whether the path still names the open file: not once the file was
// removed, or another renamed over it, since it was opened.
bool NamesOpenFile(const std::string& path, int fd);
int DeleteFile(const std::string& path);
int MakeDirectory(const std::string& path);
// Makes a new directory of this process's own (mode 0700): pathTemplate
// ends in six X, which become the characters that make its name unique.
// 0 with the directory's path in pathTemplate, or -1 with errno.
int MakeUniqueDirectory(std::string& pathTemplate);
// Removes an empty directory; 0, or -1 with errno.
int RemoveDirectory(const std::string& path);
// Lists a directory. Returns false when it cannot be read; missing is then
// true when it does not exist at all.
bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries,
                   bool& missing);
// A zeroed block, or nullptr when memory cannot be had.
std::unique_ptr<std::uint8_t[]> AllocateZeroed(std::size_t size);

// Fault injection for tests. Calls are counted from the last reset; the call
// whose number equals the armed number fails as the system would. A failed
// close still frees the descriptor, as it does on Linux.
struct Faults {
  static void Reset();
  static void FailAtCall(int callNumber);
  // As FailAtCall, except that a write armed so puts half of its bytes in
  // the file before it fails, as a write cut short by a full disk does.
  static void ShortWriteAtCall(int callNumber);
  static int CallCount();
  // Name of the call that was made to fail, empty when none did.
  static const std::string& FailedCall();
  // Runs the action just before the next call of that name (once), as
  // another instance of the program might act at that moment.
  static void RunBeforeCall(const std::string& callName, std::function<void()> action);
};

}  // namespace vernmark::sys
