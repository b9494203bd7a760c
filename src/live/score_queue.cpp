#include "live/score_queue.h"

#include <algorithm>
#include <array>

#include "base/app_context.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr std::uint16_t kQueueRecordSize = 16;
constexpr std::uint8_t kWaiting = 'Q';
constexpr std::uint8_t kApplied = 'A';

// Byte 0 the state, 1 to 9 the code and a zero, then player, hole and
// strokes as words.
using QueueRecord = std::array<std::uint8_t, kQueueRecordSize>;

QueueRecord Encode(const PhoneScore& score) {
  QueueRecord record{};
  record[0] = kWaiting;
  WriteTextField(record.data() + 1, 9, score.code.substr(0, 8));
  WriteWord(record.data() + 10, score.player);
  WriteWord(record.data() + 12, static_cast<std::uint16_t>(score.hole));
  WriteWord(record.data() + 14, static_cast<std::uint16_t>(score.strokes));
  return record;
}

PhoneScore Decode(const std::uint8_t* record) {
  return {ReadTextField(record + 1, 9), ReadWord(record + 10), ReadWord(record + 12),
          ReadWord(record + 14)};
}

struct OpenQueue {
  FileHandle handle = kNoFile;
  ~OpenQueue() { (void)FileClose(handle); }
};

}  // namespace

std::string ScoreQueueFileName() {
  return App().workingFileName + ".scores";
}

Status QueueScore(const PhoneScore& score) {
  OpenQueue queue;
  RecordCount count = 0;
  if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenReadWrite) != kOk) return kFailed;
  if (FileRecs(queue.handle, kQueueRecordSize, count) != kOk) return kFailed;
  QueueRecord record = Encode(score);
  if (FileWrite(queue.handle, record.data(), kQueueRecordSize, count + 1) != kOk) return kFailed;
  return FileClose(queue.handle);
}

Status QueuedScores(std::vector<PhoneScore>& scores) {
  scores.clear();
  if (!sys::PathExists(ScoreQueueFileName())) return kOk;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenRead) != kOk) return kFailed;
  if (FileReadAll(queue.handle, kQueueRecordSize, plain, count) != kOk) return kFailed;
  for (RecordCount i = 0; i < count; ++i) {
    const std::uint8_t* record = plain.data() + static_cast<std::size_t>(i) * kQueueRecordSize;
    if (record[0] == kWaiting) scores.push_back(Decode(record));
  }
  return FileClose(queue.handle);
}

Status ApplyQueuedScores(const std::function<PhoneScoreOutcome(const PhoneScore&)>& store,
                         const std::function<void(const PhoneScore&, PhoneScoreOutcome)>& done) {
  if (!sys::PathExists(ScoreQueueFileName())) return kOk;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenReadWrite) != kOk) return kFailed;
  if (FileReadAll(queue.handle, kQueueRecordSize, plain, count) != kOk) return kFailed;
  for (RecordCount i = 0; i < count; ++i) {
    std::uint8_t* record = plain.data() + static_cast<std::size_t>(i) * kQueueRecordSize;
    if (record[0] != kWaiting) continue;
    const PhoneScore score = Decode(record);
    const PhoneScoreOutcome outcome = store(score);
    if (outcome == PhoneScoreOutcome::kFailed) return kFailed;
    QueueRecord applied{};
    std::copy_n(record, kQueueRecordSize, applied.begin());
    applied[0] = kApplied;
    if (FileWrite(queue.handle, applied.data(), kQueueRecordSize, i + 1) != kOk) return kFailed;
    if (done) done(score, outcome);
  }
  if (FileClose(queue.handle) != kOk) return kFailed;
  return FilesDelete(ScoreQueueFileName());
}

}  // namespace vernmark
