// The record file layer: the only code that touches the program's files of
// fixed-size records. Every operation returns kOk or kFailed; a failing
// operation has shown its own "System Error" or "System Memory Error" box.
// In debug mode the six basic operations show a "Debug Mode" box with their
// arguments, and in trace mode every operation writes one trace line.
#pragma once

#include <cstdint>
#include <string>

#include "records/file_handle.h"

namespace vernmark {

using RecordNumber = std::int32_t;  // 1 is the first record
using RecordCount = std::int32_t;

// The text shown for an open mode: "READ", "WRITE", "READ/WRITE" or "".
const char* OpenModeText(int mode);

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
// Closes the file and sets the variable to kNoFile; kNoFile is left alone.
Status FileClose(FileHandle& handle);
// Creates the file empty or cuts it to length 0. The file must not be open.
Status FileClearContents(const std::string& path);
// Deletes every ordinary file matching the path or pattern.
Status FilesDelete(const std::string& pattern);
// Replaces the destination by a copy of the source, as one step: the copy is
// written beside the destination and renamed over it, so a failure leaves
// the destination as it was. A missing source copies nothing and succeeds.
Status FileCopy(const std::string& destination, const std::string& source);
// Sets differs to 1 when the two files differ in length or any byte, else 0.
Status FilesCompare(FileHandle first, FileHandle second, std::uint16_t& differs);
// Removes record n; later records move down by one. The file must not be
// open by the caller.
Status FileDeleteRecord(const std::string& path, std::uint16_t recordSize, RecordNumber n);
// 1 when an ordinary file or directory matches the path or pattern.
int FileExists(const std::string& pattern);

}  // namespace vernmark
