// The record file layer: the only code that touches the program's files of
// fixed-size records. Every operation returns kOk or kFailed; a failing
// operation has shown its own "System Error" or "System Memory Error" box.
// In debug mode the six basic operations show a "Debug Mode" box with their
// arguments, and in trace mode every operation writes one trace line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"

namespace vernmark {

using RecordNumber = std::int32_t;  // 1 is the first record
using RecordCount = std::int32_t;

// The text shown for an open mode: "READ", "WRITE", "READ/WRITE" or "".
const char* OpenModeText(int mode);

// Whether callers may take the quick forms of their record-by-record work:
// reading a whole file at once, sorting and looking records up in memory,
// writing runs of neighbouring records at once. A quick form leaves the
// same files and shows the same failure messages as the record-by-record
// form, but none of the debug boxes and trace lines of the single reads and
// writes, so it is taken only while debug mode and trace mode are both off.
bool QuickFormsAllowed();
// Turns the quick forms off (false) or lets the modes decide again (true):
// for tests that compare the two forms, and the benchmark.
void SetQuickFormsEnabled(bool enabled);

// Counts every operation that may have changed a file or what a handle
// refers to (opens, closes, writes, copies, deletes): a snapshot of a file
// taken at one count still matches it while the count stays the same.
std::uint64_t FileChangeCount();

// Opens a file, first creating it empty when it does not exist.
Status FileOpen(const std::string& path, FileHandle& handle, int mode);
// Stores the number of whole records; leaves the position at the end.
Status FileRecs(FileHandle handle, std::uint16_t recordSize, RecordCount& count);
// Reads record n in plain form; past the end gives zero bytes and success.
Status FileRead(FileHandle handle, std::uint8_t* buffer, std::uint16_t recordSize, RecordNumber n);
// Writes the buffer as record n, filling any gap with blank records. The
// buffer is left in stored form after a successful write; when the final
// write fails it is given back in plain form.
Status FileWrite(FileHandle handle, std::uint8_t* buffer, std::uint16_t recordSize, RecordNumber n);
// The quick form of FileRecs and FileRead of records 1 to count: every
// whole record of the open file, in plain form, read in one go. Fails as
// those would, with "Cannot access file." or "Cannot read file.". Shows no
// debug box and writes no trace line.
Status FileReadAll(FileHandle handle, std::uint16_t recordSize, std::vector<std::uint8_t>& plain,
                   RecordCount& count);
// The quick form of FileWrite of records first, first + 1, ... in turn:
// count plain records lying back to back in `plain`, written in one go
// after the gap before first (if any) has been filled with blank records.
// Fails as FileWrite does; the run may then be written in part. Shows no
// debug box and writes no trace line.
Status FileWriteRun(FileHandle handle, const std::uint8_t* plain, std::uint16_t recordSize,
                    RecordNumber first, RecordCount count);
// The quick form of FileOpen (path, READ), FileRead of record n and
// FileClose: one record of a file that is not open, in plain form (zero
// bytes past its end), read with one open, one read and one close. A file
// that cannot be opened so (a missing one among them) takes the three
// operations instead, which create a missing file empty and show their
// messages. Shows no debug box and writes no trace line of its own.
Status FileReadOneRecord(const std::string& path, std::uint8_t* buffer, std::uint16_t recordSize,
                         RecordNumber n);
// One record of each of many files of one directory. With the quick forms
// allowed, FileReadOneRecord: the directory is opened once, at the first
// read, and each file looked up from there (a directory or file that cannot
// be opened so takes FileReadOneRecord with the full path). In debug and
// trace mode, FileOpen (READ), FileRead and FileClose of each file, each
// shown.
class DirectoryRecordReader {
 public:
  // directory ends in a separator (or is empty for the current one).
  explicit DirectoryRecordReader(std::string directory);
  ~DirectoryRecordReader();
  DirectoryRecordReader(const DirectoryRecordReader&) = delete;
  DirectoryRecordReader& operator=(const DirectoryRecordReader&) = delete;

  Status ReadOneRecord(const std::string& name, std::uint8_t* buffer, std::uint16_t recordSize,
                       RecordNumber n);

 private:
  std::string directory_;
  bool triedDirectory_ = false;
  int directoryFd_ = -1;
};

// Closes the file and sets the variable to kNoFile; kNoFile is left alone.
// A close that fails has freed the descriptor all the same (as on Linux),
// so the variable is kNoFile afterwards in every case.
Status FileClose(FileHandle& handle);
// Creates the file empty or cuts it to length 0. The file must not be open.
Status FileClearContents(const std::string& path);
// Deletes every ordinary file matching the path or pattern.
Status FilesDelete(const std::string& pattern);
// Replaces the destination by a copy of the source, as one step: the copy is
// written into a replacement file of this instance's own (see
// replacement_file.h) and renamed over it, so a failure leaves the destination as
// it was. The destination keeps its permission bits; one this process may
// not write is not replaced ("Cannot write to destination file."). A
// missing source copies nothing and succeeds.
Status FileCopy(const std::string& destination, const std::string& source);
// FileCopy for a source that has to be there: a missing source is a
// failure ("Cannot read source file."), never a copy of nothing.
Status FileCopyExisting(const std::string& destination, const std::string& source);
// FileCopyExisting into a file that must not exist yet: the complete copy
// gets the destination's name in one step that fails when the name is
// taken, so no existing file is ever replaced. When it is taken (another
// instance came first) nothing is written, taken is set and the result
// is kOk with no message. Shows and traces as FileCopy.
Status FileCopyToNewFile(const std::string& destination, const std::string& source, bool& taken);
// Sets differs to 1 when the two files differ in length or any byte, else 0.
Status FilesCompare(FileHandle first, FileHandle second, std::uint16_t& differs);
// Removes record n; later records move down by one. The file must not be
// open by the caller. The records are written into a replacement file, which
// is then renamed over it: the removal either completes or leaves the file
// as it was.
Status FileDeleteRecord(const std::string& path, std::uint16_t recordSize, RecordNumber n);
// Writes record n of the file at path (FileWrite, a gap filled with blank
// records) in a replacement file holding a copy of the file, which is then
// renamed over it: a failure leaves the file as it was. Instances of the
// program that write into the same directory this way take turns, so no
// instance's record is lost to another's. Shows and traces as FileOpen
// (path, WRITE), FileWrite and FileClose; the messages are theirs.
Status FileWriteRecordReplacing(const std::string& path, std::uint8_t* buffer,
                                std::uint16_t recordSize, RecordNumber n);
// 1 when an ordinary file or directory matches the path or pattern.
int FileExists(const std::string& pattern);
// True when the file is there and holds no byte, as after a
// FileClearContents whose close failed. Never shows a message.
bool FileIsEmpty(const std::string& path);
// FileExists for callers that must tell a directory that cannot be
// searched from one that holds nothing: that is a failure, shown as
// "Cannot access file.". found is 1 or 0 after kOk.
Status FileExistsChecked(const std::string& pattern, int& found);

}  // namespace vernmark
