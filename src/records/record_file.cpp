#include "records/record_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "base/app_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "records/file_pattern.h"
#include "records/file_permissions.h"
#include "records/record_store.h"
#include "records/replacement_file.h"
#include "records/scrambling.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

// The piece of a run of records FileWriteRun scrambles and writes at once.
constexpr std::size_t kWriteRunPieceSize = 1024 * 1024;

// Every operation that may change a file or what a handle refers to.
std::uint64_t fileChanges = 0;

constexpr std::size_t kCopyBlockSize = 1024;
constexpr std::size_t kCompareBlockSize = 100;

bool quickFormsEnabled = true;

bool Debugging() {
  return App().debugMode;
}
bool Tracing() {
  return App().traceMode;
}

#define VERNMARK_DEBUG_BOX(...)                                                           \
  do {                                                                                    \
    if (Debugging())                                                                      \
      ShowMessage(App().mainWindow, kCaptionDebugMode, kBoxIconInformation, __VA_ARGS__); \
  } while (false)

#define VERNMARK_TRACE(...)                 \
  do {                                      \
    if (Tracing()) TraceWrite(__VA_ARGS__); \
  } while (false)

std::int64_t RecordOffset(RecordNumber n, std::uint16_t recordSize) {
  return static_cast<std::int64_t>(n - 1) * recordSize;
}

// Takes a descriptor as a 16-bit handle; a descriptor beyond that range is
// closed again and counts as not opened.
FileHandle AsHandle(int fd) {
  if (fd < 0) return kNoFile;
  if (fd > std::numeric_limits<FileHandle>::max()) {
    sys::CloseFile(fd);
    return kNoFile;
  }
  return static_cast<FileHandle>(fd);
}

// FileOpen on `path`, with `shownPath` in its debug box and trace line.
Status OpenShowing(const std::string& path, const std::string& shownPath, FileHandle& handle,
                   int mode) {
  if (!sys::PathExists(path)) {
    bool alreadyExisted = false;
    const int created = sys::CreateNewFile(path, alreadyExisted, NewFileBits(path));
    if (created < 0 && !alreadyExisted) {
      handle = kNoFile;
      ShowSystemError("Cannot create new file.");
      return kFailed;
    }
    if (created >= 0 && sys::CloseFile(created) != 0) {
      handle = kNoFile;
      ShowSystemError("Cannot close file.");
      return kFailed;
    }
  }
  handle = AsHandle(sys::OpenFile(path, mode));
  if (handle == kNoFile) {
    ShowSystemError("Cannot open file.");
    return kFailed;
  }
  VERNMARK_DEBUG_BOX("FileOpen()\n\nFilename = %s\nMode = %s\nHandle = %i", shownPath.c_str(),
                     OpenModeText(mode), handle);
  VERNMARK_TRACE("FileOpen()     Filename = %s     Mode = %s     Handle = %i", shownPath.c_str(),
                 OpenModeText(mode), handle);
  return kOk;
}

// FileClearContents: the file that createEmpty makes empty and opens (its
// descriptor, or -1) is closed again at once; its box and line name
// shownPath.
template <typename CreateEmpty>
Status ClearShowing(const std::string& shownPath, CreateEmpty createEmpty) {
  VERNMARK_DEBUG_BOX("FileClearContents()\n\nFilename = %s", shownPath.c_str());
  VERNMARK_TRACE("FileClearContents()    Filename = %s", shownPath.c_str());
  const int fd = createEmpty();
  if (fd < 0) {
    ShowSystemError("Cannot clear file.");
    return kFailed;
  }
  if (sys::CloseFile(fd) != 0) {
    ShowSystemError("Cannot close file.");
    return kFailed;
  }
  return kOk;
}

// Writes `size` bytes at record n; the message names what failed.
Status WriteAt(FileHandle handle, const std::uint8_t* bytes, std::uint16_t size, RecordNumber n) {
  if (sys::SeekFile(handle, RecordOffset(n, size), sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  if (sys::WriteFile(handle, bytes, size) < 0) {
    ShowSystemError("Cannot write to file.");
    return kFailed;
  }
  return kOk;
}

// Fills records from..to (inclusive) with blank records.
Status FillGap(FileHandle handle, std::uint16_t size, RecordNumber from, RecordNumber to) {
  std::unique_ptr<std::uint8_t[]> blank = sys::AllocateZeroed(size);
  if (!blank) {
    ShowMemoryError("Cannot allocate memory.");
    return kFailed;
  }
  ScrambleRecord(blank.get(), size);
  for (RecordNumber m = from; m <= to; ++m) {
    if (WriteAt(handle, blank.get(), size, m) != kOk) return kFailed;
  }
  return kOk;
}

// FileClearContents of the replacement file of the destination, shown under
// the destination's name. replacement stays set when the file was created,
// also after a failure, so that the caller removes it.
Status CreateReplacementShowing(const std::string& destination, std::string& replacement) {
  return ClearShowing(destination, [&] { return CreateReplacementFile(destination, replacement); });
}

// The messages of a failed copy loop: its read, and its write.
struct CopyMessages {
  const char* readFailed;
  const char* writeFailed;
};
constexpr CopyMessages kCopyWithinFile{"Cannot read file.", "Cannot write to file."};
constexpr CopyMessages kCopyToDestination{"Cannot read source file.",
                                          "Cannot write to destination file."};

// Copies every byte of one open descriptor into another, 1024 bytes at a
// time; a failure shows its message.
Status CopyAllBytes(int from, int to, const CopyMessages& messages) {
  std::vector<std::uint8_t> block(kCopyBlockSize);
  for (;;) {
    const std::int64_t got = sys::ReadFile(from, block.data(), block.size());
    if (got < 0) {
      ShowSystemError(messages.readFailed);
      return kFailed;
    }
    if (got == 0) return kOk;
    if (sys::WriteFile(to, block.data(), static_cast<std::size_t>(got)) < 0) {
      ShowSystemError(messages.writeFailed);
      return kFailed;
    }
  }
}

// This instance's own replacement file of path, holding the bytes of the file at path
// when there is one, open for writing in handle. replacement stays set once the
// file was created.
Status CreateReplacementCopy(const std::string& path, bool copyContent, std::string& replacement,
                             FileHandle& handle) {
  const int fd = CreateReplacementFile(path, replacement);
  if (fd < 0) {
    ShowSystemError("Cannot create new file.");
    return kFailed;
  }
  handle = AsHandle(fd);
  if (handle == kNoFile) {
    ShowSystemError("Cannot open file.");
    return kFailed;
  }
  if (!copyContent) return kOk;
  const int from = sys::OpenFile(path, kOpenRead);
  if (from < 0) {
    ShowSystemError("Cannot open file.");
    return kFailed;
  }
  Status status = CopyAllBytes(from, handle, kCopyWithinFile);
  if (sys::CloseFile(from) != 0 && status == kOk) {
    ShowSystemError("Cannot close file.");
    status = kFailed;
  }
  return status;
}

enum class CopyTarget {
  kReplace,  // the destination is replaced, or made when it is not there
  kNewFile,  // the destination must not exist
};

// Puts the finished replacement file into the destination's place. For a new
// file the name is taken in one step that fails when it exists (taken).
// replacementGone tells whether the replacement file name no longer exists.
Status PutInPlace(const std::string& replacement, const std::string& destination, CopyTarget target,
                  bool& taken, bool& replacementGone) {
  if (target == CopyTarget::kReplace) {
    if (sys::RenameFile(replacement, destination) != 0) return kFailed;
    replacementGone = true;
    return kOk;
  }
  bool existed = false;
  bool notSupported = false;
  if (sys::LinkNewName(replacement, destination, existed, notSupported) == 0) {
    // The copy has its name. Should its second name stay, it is a left-over
    // that the next start removes.
    replacementGone = sys::DeleteFile(replacement) == 0;
    return kOk;
  }
  taken = existed;
  if (existed) return kOk;
  if (!notSupported) return kFailed;
  // A file system without links: the name is taken exclusively first, and
  // the copy then renamed over the empty file this copy just made.
  const int reserved = sys::CreateNewFile(destination, existed, NewFileBits(destination));
  taken = existed;
  if (reserved < 0) return existed ? kOk : kFailed;
  sys::CloseFile(reserved);
  if (sys::RenameFile(replacement, destination) != 0) {
    sys::DeleteFile(destination);
    return kFailed;
  }
  replacementGone = true;
  return kOk;
}

// The destination's facts for a replacement; kFailed after "Cannot write to
// destination file." when they cannot be had, it may not be written, or it
// is not a regular file (a directory, a FIFO or a device is never replaced).
Status CheckReplaceable(const std::string& destination, sys::PathFacts& facts) {
  if (!sys::LookUpPath(destination, facts) ||
      (facts.exists && (!facts.writable || !facts.isRegularFile))) {
    ShowSystemError("Cannot write to destination file.");
    return kFailed;
  }
  return kOk;
}

std::int64_t FileLength(FileHandle handle) {
  return sys::SeekFile(handle, 0, sys::kFromEnd);
}

// Gives the complete replacement of the file at path, open in fd, the bits
// it is to have (see file_permissions.h).
bool SetReplacementBits(int fd, const std::string& path, const sys::PathFacts& facts) {
  const std::optional<unsigned> bits = ReplacementBits(path, facts.exists, facts.permissions);
  return !bits || sys::SetFileMode(fd, *bits) == 0;
}

// Records 1 to count of the open file but record n (all of them when there
// is none such) written into the open, empty file `kept` from record 1 on,
// through a store of each (record by record, or read and written at once);
// target becomes the number of records written. buffer holds one record.
Status CopyAllRecordsBut(FileHandle handle, FileHandle kept, std::uint16_t recordSize,
                         RecordCount count, RecordNumber n, std::uint8_t* buffer,
                         RecordNumber& target) {
  std::unique_ptr<RecordStore> source;
  if (OpenRecordStore(handle, recordSize, StoreForm::kByModes, source) != kOk) return kFailed;
  const std::unique_ptr<RecordStore> copy =
      NewEmptyRecordStore(kept, recordSize, StoreForm::kByModes, count);
  for (RecordNumber r = 1; r <= count; ++r) {
    if (r == n) continue;
    if (source->Read(r, buffer) != kOk) return kFailed;
    if (copy->Write(++target, buffer) != kOk) return kFailed;
  }
  return copy->Commit();
}

}  // namespace

std::uint64_t FileChangeCount() {
  return fileChanges;
}

bool QuickFormsAllowed() {
  return quickFormsEnabled && !Debugging() && !Tracing();
}

void SetQuickFormsEnabled(bool enabled) {
  quickFormsEnabled = enabled;
}

const char* OpenModeText(int mode) {
  switch (mode) {
    case kOpenRead:
      return "READ";
    case kOpenWrite:
      return "WRITE";
    case kOpenReadWrite:
      return "READ/WRITE";
    default:
      return "";
  }
}

Status FileOpen(const std::string& path, FileHandle& handle, int mode) {
  ++fileChanges;
  return OpenShowing(path, path, handle, mode);
}

Status FileRecs(FileHandle handle, std::uint16_t recordSize, RecordCount& count) {
  const std::int64_t length = FileLength(handle);
  if (length < 0 || recordSize == 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  count = static_cast<RecordCount>(
      std::min<std::int64_t>(length / recordSize, std::numeric_limits<RecordCount>::max()));
  VERNMARK_DEBUG_BOX("FileRecs()\n\nHandle = %i\nNum Recs = %li", handle, static_cast<long>(count));
  VERNMARK_TRACE("FileRecs()     Handle = %i     Num Recs = %li", handle, static_cast<long>(count));
  return kOk;
}

Status FileRead(FileHandle handle, std::uint8_t* buffer, std::uint16_t recordSize, RecordNumber n) {
  VERNMARK_DEBUG_BOX("FileRead()\n\nHandle = %i\nRec Size = %u\nRec No = %li", handle,
                     static_cast<unsigned>(recordSize), static_cast<long>(n));
  VERNMARK_TRACE("FileRead()     Handle = %i     Rec Size = %u     Rec No = %li", handle,
                 static_cast<unsigned>(recordSize), static_cast<long>(n));
  RecordCount count = 0;
  if (FileRecs(handle, recordSize, count) != kOk) return kFailed;
  if (n > count || n < 1) {
    std::memset(buffer, 0, recordSize);
    return kOk;
  }
  if (sys::SeekFile(handle, RecordOffset(n, recordSize), sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  const std::int64_t got = sys::ReadFile(handle, buffer, recordSize);
  if (got < 0) {
    ShowSystemError("Cannot read file.");
    return kFailed;
  }
  // A record cut short by another program reads as zeros past its end.
  std::memset(buffer + got, 0, recordSize - static_cast<std::size_t>(got));
  UnscrambleRecord(buffer, recordSize);
  return kOk;
}

Status FileWrite(FileHandle handle, std::uint8_t* buffer, std::uint16_t recordSize,
                 RecordNumber n) {
  ++fileChanges;
  VERNMARK_DEBUG_BOX("FileWrite()\n\nHandle = %i\nRec Size = %u\nRec No = %li", handle,
                     static_cast<unsigned>(recordSize), static_cast<long>(n));
  VERNMARK_TRACE("FileWrite()     Handle = %i     Rec Size = %u     Rec No = %li", handle,
                 static_cast<unsigned>(recordSize), static_cast<long>(n));
  RecordCount count = 0;
  if (FileRecs(handle, recordSize, count) != kOk) return kFailed;
  if (n < 1) {
    // There is no record 0: writing it would land on the record before the
    // file's first byte.
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  if (n - 1 > count && FillGap(handle, recordSize, count + 1, n - 1) != kOk) return kFailed;
  if (sys::SeekFile(handle, RecordOffset(n, recordSize), sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  ScrambleRecord(buffer, recordSize);
  if (sys::WriteFile(handle, buffer, recordSize) < 0) {
    UnscrambleRecord(buffer, recordSize);
    ShowSystemError("Cannot write to file.");
    return kFailed;
  }
  return kOk;
}

Status FileReadAll(FileHandle handle, std::uint16_t recordSize, std::vector<std::uint8_t>& plain,
                   RecordCount& count) {
  const std::int64_t length = FileLength(handle);
  if (length < 0 || recordSize == 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  count = static_cast<RecordCount>(
      std::min<std::int64_t>(length / recordSize, std::numeric_limits<RecordCount>::max()));
  plain.assign(static_cast<std::size_t>(count) * recordSize, 0);
  if (sys::SeekFile(handle, 0, sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  // Records cut short by another program meanwhile read as zeros.
  if (sys::ReadFile(handle, plain.data(), plain.size()) < 0) {
    ShowSystemError("Cannot read file.");
    return kFailed;
  }
  UnscrambleRecord(plain.data(), plain.size());
  return kOk;
}

Status FileWriteRun(FileHandle handle, const std::uint8_t* plain, std::uint16_t recordSize,
                    RecordNumber first, RecordCount count) {
  ++fileChanges;
  const std::int64_t length = FileLength(handle);
  if (length < 0 || recordSize == 0 || first < 1) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  const auto records = static_cast<RecordCount>(
      std::min<std::int64_t>(length / recordSize, std::numeric_limits<RecordCount>::max()));
  if (first - 1 > records && FillGap(handle, recordSize, records + 1, first - 1) != kOk) {
    return kFailed;
  }
  if (sys::SeekFile(handle, RecordOffset(first, recordSize), sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  // The stored form goes out in pieces of one buffer kept for the run of
  // the program, so that a long run needs no copy of its own.
  thread_local std::vector<std::uint8_t> stored(kWriteRunPieceSize);
  const std::size_t piece = std::max<std::size_t>(stored.size() / recordSize, 1) * recordSize;
  if (stored.size() < piece) stored.resize(piece);
  const std::size_t total = static_cast<std::size_t>(count) * recordSize;
  for (std::size_t done = 0; done < total; done += piece) {
    const std::size_t size = std::min(piece, total - done);
    std::memcpy(stored.data(), plain + done, size);
    ScrambleRecord(stored.data(), size);
    if (sys::WriteFile(handle, stored.data(), size) < 0) {
      ShowSystemError("Cannot write to file.");
      return kFailed;
    }
  }
  return kOk;
}

namespace {

// Record n of a file opened for reading with a plain open: zero bytes past
// its end, as FileRead gives them. The file is closed in every case.
Status ReadOneRecordAndClose(FileHandle handle, std::uint8_t* buffer, std::uint16_t recordSize,
                             RecordNumber n) {
  Status status = kOk;
  if (n > 1 && sys::SeekFile(handle, RecordOffset(n, recordSize), sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    status = kFailed;
  }
  if (status == kOk) {
    const std::int64_t got = n < 1 ? 0 : sys::ReadFile(handle, buffer, recordSize);
    if (got < 0) {
      ShowSystemError("Cannot read file.");
      status = kFailed;
    } else if (got < recordSize) {
      std::memset(buffer, 0, recordSize);
    } else {
      UnscrambleRecord(buffer, recordSize);
    }
  }
  if (sys::CloseFile(handle) != 0 && status == kOk) {
    ShowSystemError("Cannot close file.");
    status = kFailed;
  }
  return status;
}

}  // namespace

namespace {

// FileOpen (READ), FileRead and FileClose, each shown as always.
Status OpenReadAndClose(const std::string& path, std::uint8_t* buffer, std::uint16_t recordSize,
                        RecordNumber n) {
  FileHandle opened = kNoFile;
  if (FileOpen(path, opened, kOpenRead) != kOk) return kFailed;
  Status status = FileRead(opened, buffer, recordSize, n);
  if (FileClose(opened) != kOk) status = kFailed;
  return status;
}

}  // namespace

Status FileReadOneRecord(const std::string& path, std::uint8_t* buffer, std::uint16_t recordSize,
                         RecordNumber n) {
  const FileHandle handle = AsHandle(sys::OpenFile(path, kOpenRead));
  if (handle != kNoFile) return ReadOneRecordAndClose(handle, buffer, recordSize, n);
  return OpenReadAndClose(path, buffer, recordSize, n);
}

DirectoryRecordReader::DirectoryRecordReader(std::string directory)
    : directory_(std::move(directory)) {}

DirectoryRecordReader::~DirectoryRecordReader() {
  if (directoryFd_ >= 0) sys::CloseFile(directoryFd_);
}

Status DirectoryRecordReader::ReadOneRecord(const std::string& name, std::uint8_t* buffer,
                                            std::uint16_t recordSize, RecordNumber n) {
  if (!QuickFormsAllowed()) return OpenReadAndClose(directory_ + name, buffer, recordSize, n);
  if (!triedDirectory_) {
    triedDirectory_ = true;
    directoryFd_ = sys::OpenDirectory(directory_);
  }
  const FileHandle handle =
      directoryFd_ < 0 ? kNoFile : AsHandle(sys::OpenFileIn(directoryFd_, name, kOpenRead));
  if (handle != kNoFile) return ReadOneRecordAndClose(handle, buffer, recordSize, n);
  return FileReadOneRecord(directory_ + name, buffer, recordSize, n);
}

Status FileClose(FileHandle& handle) {
  ++fileChanges;
  VERNMARK_DEBUG_BOX("FileClose()\n\nHandle = %i", handle);
  VERNMARK_TRACE("FileClose()     Handle = %i", handle);
  if (handle == kNoFile) return kOk;
  const int fd = handle;
  // The descriptor is freed whether or not the close succeeds; a variable
  // left holding it would later reach whatever file reused the number.
  handle = kNoFile;
  if (sys::CloseFile(fd) != 0) {
    ShowSystemError("Cannot close file.");
    return kFailed;
  }
  return kOk;
}

Status FileClearContents(const std::string& path) {
  ++fileChanges;
  return ClearShowing(path, [&] { return sys::CreateOrTruncateFile(path); });
}

Status FilesDelete(const std::string& pattern) {
  ++fileChanges;
  VERNMARK_TRACE("FilesDelete()    Files = %s", pattern.c_str());
  const PathParts parts = SplitPath(pattern);
  std::vector<std::string> names;
  if (!FindMatchingFiles(pattern, FindFilter::kOrdinaryFiles, names)) {
    ShowSystemError("Cannot delete file.");
    return kFailed;
  }
  for (const std::string& name : names) {
    if (sys::DeleteFile(parts.drive + parts.directory + name) != 0) {
      ShowSystemError("Cannot delete file.");
      return kFailed;
    }
  }
  return kOk;
}

namespace {

Status CopyFile(const std::string& destination, const std::string& source, bool sourceMustExist,
                CopyTarget target, bool& taken) {
  taken = false;
  VERNMARK_TRACE("FileCopy()    Source File = %s     Destination File = %s", source.c_str(),
                 destination.c_str());
  sys::PathFacts sourceFacts;
  if (!sys::LookUpPath(source, sourceFacts)) {
    // The source's directory cannot be read: nothing is copied, and that is
    // a failure, not a missing source.
    ShowSystemError("Cannot read source file.");
    return kFailed;
  }
  if (!sourceFacts.exists && !sourceMustExist) return kOk;
  // A directory, FIFO, device or socket under the source's name is there
  // but holds no file to copy: refused before anything is opened.
  if (!sourceFacts.isRegularFile) {
    ShowSystemError("Cannot read source file.");
    return kFailed;
  }
  sys::PathFacts facts;
  if (target == CopyTarget::kReplace && CheckReplaceable(destination, facts) != kOk) {
    return kFailed;
  }

  std::string replacement;
  FileHandle from = kNoFile;
  FileHandle to = kNoFile;
  Status status = FileOpen(source, from, kOpenRead);
  if (status == kOk) status = CreateReplacementShowing(destination, replacement);
  if (status == kOk) status = OpenShowing(replacement, destination, to, kOpenWrite);
  if (status == kOk) status = CopyAllBytes(from, to, kCopyToDestination);
  if (status == kOk && !SetReplacementBits(to, destination, facts)) {
    ShowSystemError("Cannot write to destination file.");
    status = kFailed;
  }
  if (status == kOk && sys::SyncFile(to) != 0) {
    ShowSystemError("Cannot write to destination file.");
    status = kFailed;
  }
  if (FileClose(from) != kOk) status = kFailed;
  if (FileClose(to) != kOk) status = kFailed;
  bool replacementGone = false;
  if (status == kOk &&
      PutInPlace(replacement, destination, target, taken, replacementGone) != kOk) {
    ShowSystemError("Cannot write to destination file.");
    status = kFailed;
  }
  if (status == kOk && !taken) {
    // Makes the new name itself durable. Some file systems cannot sync a
    // directory; the copy is complete in place all the same.
    sys::SyncDirectory(SplitPath(destination).directory);
  }
  // Only this instance's own file is ever removed.
  if (!replacement.empty() && !replacementGone) sys::DeleteFile(replacement);
  return status;
}

}  // namespace

Status FileCopy(const std::string& destination, const std::string& source) {
  ++fileChanges;
  bool taken = false;
  return CopyFile(destination, source, false, CopyTarget::kReplace, taken);
}

Status FileCopyExisting(const std::string& destination, const std::string& source) {
  ++fileChanges;
  bool taken = false;
  return CopyFile(destination, source, true, CopyTarget::kReplace, taken);
}

Status FileCopyToNewFile(const std::string& destination, const std::string& source, bool& taken) {
  ++fileChanges;
  return CopyFile(destination, source, true, CopyTarget::kNewFile, taken);
}

Status FilesCompare(FileHandle first, FileHandle second, std::uint16_t& differs) {
  VERNMARK_TRACE("FilesCompare()    Handle1 = %i     Handle2 = %i", first, second);
  const std::int64_t firstLength = FileLength(first);
  const std::int64_t secondLength = firstLength < 0 ? -1 : FileLength(second);
  if (firstLength < 0 || secondLength < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  if (firstLength != secondLength) {
    differs = 1;
    return kOk;
  }
  if (sys::SeekFile(first, 0, sys::kFromStart) < 0 ||
      sys::SeekFile(second, 0, sys::kFromStart) < 0) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  std::uint8_t firstBlock[kCompareBlockSize];
  std::uint8_t secondBlock[kCompareBlockSize];
  for (;;) {
    const std::int64_t got = sys::ReadFile(first, firstBlock, kCompareBlockSize);
    if (got < 0) {
      ShowSystemError("Cannot read file.");
      return kFailed;
    }
    if (got == 0) {
      differs = 0;
      return kOk;
    }
    const std::int64_t gotSecond = sys::ReadFile(second, secondBlock, kCompareBlockSize);
    if (gotSecond < 0) {
      ShowSystemError("Cannot read file.");
      return kFailed;
    }
    if (gotSecond < got ||
        std::memcmp(firstBlock, secondBlock, static_cast<std::size_t>(got)) != 0) {
      differs = 1;
      return kOk;
    }
  }
}

Status FileDeleteRecord(const std::string& path, std::uint16_t recordSize, RecordNumber n) {
  ++fileChanges;
  FileHandle handle = kNoFile;
  if (FileOpen(path, handle, kOpenReadWrite) != kOk) return kFailed;
  RecordCount count = 0;
  Status status = FileRecs(handle, recordSize, count);
  std::unique_ptr<std::uint8_t[]> block;
  if (status == kOk) {
    block = sys::AllocateZeroed(recordSize);
    if (!block) {
      ShowMemoryError("Cannot allocate memory.");
      status = kFailed;
    }
  }
  sys::PathFacts facts;
  if (status == kOk && !sys::LookUpPath(path, facts)) {
    ShowSystemError("Cannot access file.");
    status = kFailed;
  }
  // The records that stay go into a file replacement, which replaces the file
  // only once it is complete.
  std::string replacement;
  FileHandle kept = kNoFile;
  if (status == kOk) status = CreateReplacementShowing(path, replacement);
  if (status == kOk) status = OpenShowing(replacement, path, kept, kOpenWrite);
  RecordNumber target = 0;
  if (status == kOk)
    status = CopyAllRecordsBut(handle, kept, recordSize, count, n, block.get(), target);
  if (status == kOk) {
    const std::int64_t end = static_cast<std::int64_t>(target) * recordSize;
    if (sys::SeekFile(kept, end, sys::kFromStart) < 0) {
      ShowSystemError("Cannot move to end of file.");
      status = kFailed;
    } else if (sys::TruncateFile(kept, end) != 0) {
      ShowSystemError("Cannot truncate file.");
      status = kFailed;
    }
  }
  if (status == kOk && (!SetReplacementBits(kept, path, facts) || sys::SyncFile(kept) != 0)) {
    ShowSystemError("Cannot write to file.");
    status = kFailed;
  }
  if (FileClose(handle) != kOk) status = kFailed;
  if (kept != kNoFile && FileClose(kept) != kOk) status = kFailed;
  if (status == kOk && sys::RenameFile(replacement, path) != 0) {
    ShowSystemError("Cannot write to file.");
    status = kFailed;
  }
  if (status == kOk) {
    sys::SyncDirectory(SplitPath(path).directory);
  } else if (!replacement.empty()) {
    sys::DeleteFile(replacement);
  }
  return status;
}

Status FileWriteRecordReplacing(const std::string& path, std::uint8_t* buffer,
                                std::uint16_t recordSize, RecordNumber n) {
  ++fileChanges;
  // Without the lock the write still goes on: it is complete on its own.
  const int lock = sys::LockDirectory(SplitPath(path).directory);
  Status status = kOk;
  sys::PathFacts facts;
  // What FileOpen (path, WRITE) refuses is refused here too, before
  // anything is written: a file that may not be written, and one that is
  // not a regular file.
  if (!sys::LookUpPath(path, facts) ||
      (facts.exists && (!facts.writable || !facts.isRegularFile))) {
    ShowSystemError("Cannot open file.");
    status = kFailed;
  }
  std::string replacement;
  FileHandle handle = kNoFile;
  if (status == kOk) status = CreateReplacementCopy(path, facts.exists, replacement, handle);
  if (status == kOk) {
    VERNMARK_DEBUG_BOX("FileOpen()\n\nFilename = %s\nMode = %s\nHandle = %i", path.c_str(),
                       OpenModeText(kOpenWrite), handle);
    VERNMARK_TRACE("FileOpen()     Filename = %s     Mode = %s     Handle = %i", path.c_str(),
                   OpenModeText(kOpenWrite), handle);
    status = FileWrite(handle, buffer, recordSize, n);
  }
  if (status == kOk && !SetReplacementBits(handle, path, facts)) {
    ShowSystemError("Cannot write to file.");
    status = kFailed;
  }
  if (status == kOk && sys::SyncFile(handle) != 0) {
    ShowSystemError("Cannot write to file.");
    status = kFailed;
  }
  if (handle != kNoFile && FileClose(handle) != kOk) status = kFailed;
  if (status == kOk && sys::RenameFile(replacement, path) != 0) {
    ShowSystemError("Cannot write to file.");
    status = kFailed;
  }
  if (status == kOk) {
    sys::SyncDirectory(SplitPath(path).directory);
  } else if (!replacement.empty()) {
    sys::DeleteFile(replacement);
  }
  sys::UnlockDirectory(lock);
  return status;
}

int FileExists(const std::string& pattern) {
  std::vector<std::string> names;
  FindMatchingFiles(pattern, FindFilter::kFilesAndDirectories, names);
  return names.empty() ? 0 : 1;
}

bool FileIsEmpty(const std::string& path) {
  sys::PathFacts facts;
  return sys::LookUpPath(path, facts) && facts.isRegularFile && facts.size == 0;
}

Status FileExistsChecked(const std::string& pattern, int& found) {
  std::vector<std::string> names;
  if (!FindMatchingFiles(pattern, FindFilter::kFilesAndDirectories, names)) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  found = names.empty() ? 0 : 1;
  return kOk;
}

}  // namespace vernmark
