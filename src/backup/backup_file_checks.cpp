#include "backup/backup_file_checks.h"

#include <cstdint>

#include "base/messages.h"
#include "records/misc_file.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr std::int64_t kMiscRecordsAtMost = 4;  // the password, two report options, the tournament

// The file's length and, when wanted, its first record in plain form, read
// through a descriptor of its own. False after its message.
bool ReadLengthAndFirstRecord(const std::string& path, std::int64_t& length,
                              TournamentRecord* first) {
  const int fd = sys::OpenFile(path, 0);
  bool read = fd >= 0;
  if (read) length = sys::SeekFile(fd, 0, sys::kFromEnd);
  read = read && length >= 0;
  if (read && first != nullptr && length >= kTournamentRecordSize) {
    read = sys::SeekFile(fd, 0, sys::kFromStart) == 0 &&
           sys::ReadFile(fd, first->data(), kTournamentRecordSize) == kTournamentRecordSize;
    if (read) UnscrambleRecord(first->data(), kTournamentRecordSize);
  }
  if (fd >= 0 && sys::CloseFile(fd) != 0) read = false;
  if (!read) ShowSystemError("Cannot read file.");
  return read;
}

}  // namespace

FileCheck CheckTournamentFile(const std::string& path) {
  std::int64_t length = 0;
  TournamentRecord first;
  if (!ReadLengthAndFirstRecord(path, length, &first)) return FileCheck::kUnreadable;
  const bool whole = length >= kTournamentRecordSize && length % kTournamentRecordSize == 0 &&
                     first.kind() == kHeaderKind && HasTournamentSignature(first);
  return whole ? FileCheck::kWhole : FileCheck::kDamaged;
}

FileCheck CheckMiscFile(const std::string& path) {
  std::int64_t length = 0;
  if (!ReadLengthAndFirstRecord(path, length, nullptr)) return FileCheck::kUnreadable;
  const bool whole =
      length % kMiscRecordSize == 0 && length / kMiscRecordSize <= kMiscRecordsAtMost;
  return whole ? FileCheck::kWhole : FileCheck::kDamaged;
}

}  // namespace vernmark
