/*
 * Turns the fixed-offset fields of a misc file record into option structures and back, and moves
 * single records between memory and disk. A caller reads a record and hands it to one of the From
 * functions, which replace values out of range by defaults; for saving, a Record function builds a
 * fresh zeroed record that WriteMiscRecord stores. The sort word at offset 12 serves both kinds of
 * options, so a record's number alone tells which conversion fits it.
 */
#include "records/misc_file.h"

#include <cstring>

#include "base/record_bytes.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "records/system_calls.h"

namespace vernmark {

void MiscRecord::setSignature() {
  std::memset(bytes.data(), 0, kSignatureSize);
  std::memcpy(bytes.data(), kMiscSignature, std::strlen(kMiscSignature) + 1);
}

std::uint16_t MiscRecord::sortWord() const {
  return ReadWord(bytes.data() + kSortOffset);
}
void MiscRecord::setSortWord(std::uint16_t value) {
  WriteWord(bytes.data() + kSortOffset, value);
}
std::uint16_t MiscRecord::secondarySort() const {
  return ReadWord(bytes.data() + kSecondarySortOffset);
}
void MiscRecord::setSecondarySort(std::uint16_t value) {
  WriteWord(bytes.data() + kSecondarySortOffset, value);
}
std::uint16_t MiscRecord::countback() const {
  return ReadWord(bytes.data() + kCountbackOffset);
}
void MiscRecord::setCountback(std::uint16_t value) {
  WriteWord(bytes.data() + kCountbackOffset, value);
}
std::uint32_t MiscRecord::includeGroupDetail() const {
  return ReadLong(bytes.data() + kIncludeGroupDetailOffset);
}
void MiscRecord::setIncludeGroupDetail(std::uint32_t value) {
  WriteLong(bytes.data() + kIncludeGroupDetailOffset, value);
}
std::uint32_t MiscRecord::includeFlightDetail() const {
  return ReadLong(bytes.data() + kIncludeFlightDetailOffset);
}
void MiscRecord::setIncludeFlightDetail(std::uint32_t value) {
  WriteLong(bytes.data() + kIncludeFlightDetailOffset, value);
}
std::string MiscRecord::text() const {
  return ReadTextField(bytes.data() + kTextOffset, kTextSize);
}
void MiscRecord::setText(std::string_view value) {
  WriteTextField(bytes.data() + kTextOffset, kTextSize, value);
}

namespace {

// Opens the misc file, runs one record access and closes the file again.
template <typename Access>
Status WithMiscFile(int mode, Access access) {
  const std::string path = MakeDataPath("%s", kMiscFileName);
  FileHandle handle = kNoFile;
  // FileOpen creates a file that is not there, even for reading. The first read of a new
  // installation therefore leaves an empty misc file behind and gets a zeroed record.
  if (FileOpen(path, handle, mode) != kOk) return kFailed;
  const Status status = access(handle);
  // Closed also after a failed access, so that the handle is not leaked; the access's own failure
  // then decides the result.
  const Status closed = FileClose(handle);
  // A close that fails after a good access is reported all the same.
  return status != kOk ? status : closed;
}

}  // namespace

Status ReadMiscRecord(MiscRecord& record, std::int32_t recordNumber) {
  return WithMiscFile(kOpenRead, [&](FileHandle handle) {
    return FileRead(handle, record.data(), kMiscRecordSize, recordNumber);
  });
}

Status WriteMiscRecord(MiscRecord& record, std::int32_t recordNumber) {
  // Written into a replacement file and renamed: a failure never leaves a
  // record (the password above all) half written.
  return FileWriteRecordReplacing(MakeDataPath("%s", kMiscFileName), record.data(), kMiscRecordSize,
                                  recordNumber);
}

// Looks the path up without opening it. Ask before ReadMiscRecord, whose open would create the
// file and turn the answer to false.
bool MiscFileIsMissing() {
  sys::PathFacts facts;
  return sys::LookUpPath(MakeDataPath("%s", kMiscFileName), facts) && !facts.exists;
}

ScoreReportOptions ScoreReportOptionsFrom(const MiscRecord& record) {
  ScoreReportOptions options;
  const std::uint16_t primary = record.sortWord();
  const std::uint16_t secondary = record.secondarySort();
  // Both orders are taken or neither: a stored 2 with a secondary 0 gives 6 and 3, as does the
  // zeroed record of a new installation.
  if (primary >= 1 && primary <= 6 && secondary >= 1 && secondary <= 3) {
    options.primarySort = primary;
    options.secondarySort = secondary;
  }
  // Judged apart from the sort orders, and only an exact 1 turns it on.
  options.countback = record.countback() == 1;
  return options;
}

MiscRecord ScoreReportOptionsRecord(const ScoreReportOptions& options) {
  MiscRecord record;
  record.setSignature();
  record.setSortWord(options.primarySort);
  // A primary sort of 5 stores secondary 2 even when the options say 1, so reading the record back
  // can give a different secondary sort.
  const bool sortsOnItsOwn = options.primarySort >= 4 && options.primarySort <= 6;
  record.setSecondarySort(sortsOnItsOwn ? static_cast<std::uint16_t>(options.primarySort - 3)
                                        : options.secondarySort);
  record.setCountback(options.countback ? 1 : 0);
  return record;
}

PlayerListOptions PlayerListOptionsFrom(const MiscRecord& record) {
  PlayerListOptions options;
  const std::uint16_t order = record.sortWord();
  // Anything else, the zero of an absent record included, keeps the default order 1.
  if (order == 2 || order == 3) options.sortOrder = order;
  options.includeGroupDetail = record.includeGroupDetail() != 0;
  options.includeFlightDetail = record.includeFlightDetail() != 0;
  return options;
}

MiscRecord PlayerListOptionsRecord(const PlayerListOptions& options) {
  MiscRecord record;
  record.setSignature();
  record.setSortWord(options.sortOrder);
  record.setIncludeGroupDetail(options.includeGroupDetail ? 1 : 0);
  record.setIncludeFlightDetail(options.includeFlightDetail ? 1 : 0);
  return record;
}

MiscRecord PasswordRecord(std::string_view storedPassword) {
  MiscRecord record;
  record.setSignature();
  // At most 49 characters are passed on, one fewer than the field's 50 bytes.
  record.setText(storedPassword.substr(0, MiscRecord::kTextSize - 1));
  return record;
}

MiscRecord PreviousTournamentRecord(std::string_view fileName) {
  MiscRecord record;
  record.setText(fileName);
  return record;
}

}  // namespace vernmark
