#include "live/entry_code.h"

#include <sodium.h>

#include <cctype>
#include <set>
#include <vector>

#include "base/app_context.h"
#include "records/record_file.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

std::set<std::string> CodesInUse(const std::vector<TournamentRecord>& records) {
  std::set<std::string> codes;
  for (const TournamentRecord& record : records) {
    if (record.kind() == kGroupKind) codes.insert(ConstGroupRecord(record).entryCode());
  }
  return codes;
}

std::string UnusedCode(std::set<std::string>& inUse) {
  std::string code = MakeEntryCode();
  while (inUse.count(code) != 0) code = MakeEntryCode();
  inUse.insert(code);
  return code;
}

Status WriteRecord(TournamentRecord record, RecordNumber number) {
  return FileWrite(App().workingFile, record.data(), kTournamentRecordSize, number);
}

}  // namespace

std::string MakeEntryCode() {
  if (sodium_init() < 0) std::abort();  // no random source: nothing safe to give
  std::string code;
  for (std::size_t i = 0; i < kEntryCodeLength; ++i) {
    code += kEntryCodeAlphabet[randombytes_uniform(
        static_cast<std::uint32_t>(kEntryCodeAlphabet.size()))];
  }
  return code;
}

bool IsEntryCode(std::string_view code) {
  if (code.size() != kEntryCodeLength) return false;
  for (const char c : code) {
    if (kEntryCodeAlphabet.find(c) == std::string_view::npos) return false;
  }
  return true;
}

std::string TypedEntryCode(std::string_view typed) {
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

Status GiveGroupsEntryCodes() {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  std::set<std::string> inUse = CodesInUse(records);
  for (std::size_t i = 0; i < records.size(); ++i) {
    TournamentRecord& record = records[i];
    if (record.kind() != kGroupKind || IsEntryCode(ConstGroupRecord(record).entryCode())) continue;
    GroupRecord(record).setEntryCode(UnusedCode(inUse));
    if (WriteRecord(record, static_cast<RecordNumber>(i + 1)) != kOk) return kFailed;
  }
  return kOk;
}

Status RenewEntryCode(std::uint16_t groupId) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return kFailed;
  std::set<std::string> inUse = CodesInUse(records);
  for (std::size_t i = 0; i < records.size(); ++i) {
    TournamentRecord& record = records[i];
    if (record.kind() != kGroupKind || ConstGroupRecord(record).id() != groupId) continue;
    GroupRecord(record).setEntryCode(UnusedCode(inUse));
    return WriteRecord(record, static_cast<RecordNumber>(i + 1));
  }
  return kOk;
}

}  // namespace vernmark
