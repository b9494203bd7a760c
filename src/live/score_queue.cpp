#include "live/score_queue.h"

#include <algorithm>
#include <array>

#include "base/app_context.h"
#include "records/record_file.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

using Q = ScoreQueueRecord;
constexpr std::uint16_t kQueueRecordSize = Q::kSize;
constexpr std::uint8_t kTournamentKind = Q::kTournament;
constexpr std::uint8_t kWaiting = Q::kWaiting;
constexpr std::uint8_t kOverridden = Q::kOverridden;
constexpr std::uint8_t kApplied = Q::kApplied;
constexpr std::size_t kLargestQueue = std::size_t{1} << 24;  // far beyond any round's scores

using QueueRecord = std::array<std::uint8_t, kQueueRecordSize>;

QueueRecord Encode(const PhoneScore& score) {
  QueueRecord record{};
  record[Q::kStateOffset] = kWaiting;
  WriteTextField(record.data() + Q::kCodeOffset, Q::kCodeOffset.kSize, score.code.substr(0, 8));
  WriteWord(record.data() + Q::kPlayerOffset, score.player);
  WriteWord(record.data() + Q::kHoleOffset, static_cast<std::uint16_t>(score.hole));
  WriteWord(record.data() + Q::kStrokesOffset, static_cast<std::uint16_t>(score.strokes));
  return record;
}

PhoneScore Decode(const std::uint8_t* record) {
  return {ReadTextField(record + Q::kCodeOffset, Q::kCodeOffset.kSize),
          ReadWord(record + Q::kPlayerOffset), ReadWord(record + Q::kHoleOffset),
          ReadWord(record + Q::kStrokesOffset)};
}

QueueRecord TournamentRecordOf(std::uint64_t identity) {
  QueueRecord record{};
  record[Q::kStateOffset] = kTournamentKind;
  WriteIdentity(record.data() + Q::kIdentityOffset, identity);
  return record;
}

// Whether the plain records (count of them) are the queue of that
// tournament.
bool QueueOf(const std::vector<std::uint8_t>& plain, RecordCount count, std::uint64_t identity) {
  return count > 0 && plain[Q::kStateOffset] == kTournamentKind &&
         ReadIdentity(plain.data() + Q::kIdentityOffset) == identity;
}

std::uint8_t* RecordAt(std::vector<std::uint8_t>& plain, RecordCount i) {
  return plain.data() + static_cast<std::size_t>(i) * kQueueRecordSize;
}

struct OpenQueue {
  FileHandle handle = kNoFile;
  ~OpenQueue() { (void)FileClose(handle); }
};

// The queue of the current tournament, open and read whole; ours is false
// (and the queue open all the same) when it names another tournament.
Status ReadQueue(OpenQueue& queue, int mode, std::vector<std::uint8_t>& plain, RecordCount& count,
                 bool& ours) {
  if (FileOpen(ScoreQueueFileName(), queue.handle, mode) != kOk) return kFailed;
  if (FileReadAll(queue.handle, kQueueRecordSize, plain, count) != kOk) return kFailed;
  ours = QueueOf(plain, count, CurrentTournamentIdentity());
  return kOk;
}

Status WriteQueueRecord(const OpenQueue& queue, const QueueRecord& record, RecordCount n) {
  QueueRecord stored = record;
  return FileWrite(queue.handle, stored.data(), kQueueRecordSize, n);
}

// Whether a queue lies beside the working file.
bool QueueThere() {
  return !App().workingFileName.empty() && sys::PathExists(ScoreQueueFileName());
}

// The queue's bytes with plain system calls; false when it cannot be read.
bool ReadQueueBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts) || !facts.isRegularFile || facts.size < 0 ||
      static_cast<std::uint64_t>(facts.size) > kLargestQueue) {
    return false;
  }
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) return false;
  bytes.assign(static_cast<std::size_t>(facts.size), 0);
  std::size_t have = 0;
  bool ok = true;
  while (ok && have < bytes.size()) {
    const std::int64_t got = sys::ReadFile(fd, bytes.data() + have, bytes.size() - have);
    if (got <= 0) ok = false;
    if (got > 0) have += static_cast<std::size_t>(got);
  }
  sys::CloseFile(fd);
  return ok;
}

}  // namespace

std::string ScoreQueueFileName() {
  return QueuedChangesPath(App().workingFileName);
}

Status QueueScore(const PhoneScore& score) {
  OpenQueue queue;
  RecordCount count = 0;
  if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenReadWrite) != kOk) return kFailed;
  if (FileRecs(queue.handle, kQueueRecordSize, count) != kOk) return kFailed;
  const std::uint64_t identity = CurrentTournamentIdentity();
  if (count > 0) {
    QueueRecord first{};
    if (FileRead(queue.handle, first.data(), kQueueRecordSize, 1) != kOk) return kFailed;
    const std::vector<std::uint8_t> plain(first.begin(), first.end());
    if (!QueueOf(plain, 1, identity)) {
      // Another tournament's: its working file is gone (this instance
      // created its own under this name), so nothing can ever take them.
      if (FileClose(queue.handle) != kOk) return kFailed;
      if (FileClearContents(ScoreQueueFileName()) != kOk) return kFailed;
      if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenReadWrite) != kOk) return kFailed;
      count = 0;
    }
  }
  if (count == 0) {
    if (WriteQueueRecord(queue, TournamentRecordOf(identity), 1) != kOk) return kFailed;
    count = 1;
  }
  if (WriteQueueRecord(queue, Encode(score), count + 1) != kOk) return kFailed;
  return FileClose(queue.handle);
}

Status QueuedScores(std::vector<PhoneScore>& scores) {
  scores.clear();
  if (!QueueThere()) return kOk;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  bool ours = false;
  if (ReadQueue(queue, kOpenRead, plain, count, ours) != kOk) return kFailed;
  for (RecordCount i = 1; ours && i < count; ++i) {
    const std::uint8_t* record = RecordAt(plain, i);
    if (record[Q::kStateOffset] == kWaiting) scores.push_back(Decode(record));
  }
  return FileClose(queue.handle);
}

Status ApplyQueuedScores(const std::function<PhoneScoreOutcome(const PhoneScore&)>& store,
                         const std::function<void(const PhoneScore&, PhoneScoreOutcome)>& done) {
  if (!QueueThere()) return kOk;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  bool ours = false;
  if (ReadQueue(queue, kOpenReadWrite, plain, count, ours) != kOk) return kFailed;
  if (!ours) return FileClose(queue.handle);
  for (RecordCount i = 1; i < count; ++i) {
    std::uint8_t* record = RecordAt(plain, i);
    if (record[Q::kStateOffset] != kWaiting && record[Q::kStateOffset] != kOverridden) continue;
    const PhoneScore score = Decode(record);
    const PhoneScoreOutcome outcome =
        record[Q::kStateOffset] == kOverridden ? PhoneScoreOutcome::kOverridden : store(score);
    if (outcome == PhoneScoreOutcome::kFailed) return kFailed;
    QueueRecord applied{};
    std::copy_n(record, kQueueRecordSize, applied.begin());
    applied[Q::kStateOffset] = kApplied;
    if (WriteQueueRecord(queue, applied, i + 1) != kOk) return kFailed;
    record[Q::kStateOffset] = kApplied;
    if (done) done(score, outcome);
  }
  if (FileClose(queue.handle) != kOk) return kFailed;
  return FilesDelete(ScoreQueueFileName());
}

void MarkScoresOverridden(std::uint16_t player, std::uint32_t holes) {
  if (holes == 0 || !QueueThere()) return;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  bool ours = false;
  if (ReadQueue(queue, kOpenReadWrite, plain, count, ours) != kOk || !ours) return;
  for (RecordCount i = 1; i < count; ++i) {
    std::uint8_t* record = RecordAt(plain, i);
    if (record[Q::kStateOffset] != kWaiting) continue;
    const PhoneScore score = Decode(record);
    if (score.player != player || score.hole < 1 || score.hole > static_cast<int>(kHoleCount) ||
        (holes >> (score.hole - 1) & 1) == 0) {
      continue;
    }
    QueueRecord overridden{};
    std::copy_n(record, kQueueRecordSize, overridden.begin());
    overridden[Q::kStateOffset] = kOverridden;
    // A mark that fails has shown its message; the score then stays waiting.
    if (WriteQueueRecord(queue, overridden, i + 1) != kOk) return;
  }
  (void)FileClose(queue.handle);
}

int WaitingScoreCount(const std::string& workingFileName, std::uint64_t identity) {
  if (workingFileName.empty()) return 0;
  const std::string path = QueuedChangesPath(workingFileName);
  if (!sys::PathExists(path)) return 0;
  std::vector<std::uint8_t> plain;
  if (!ReadQueueBytes(path, plain)) return -1;
  const RecordCount count = static_cast<RecordCount>(plain.size() / kQueueRecordSize);
  UnscrambleRecord(plain.data(), static_cast<std::size_t>(count) * kQueueRecordSize);
  if (!QueueOf(plain, count, identity)) return 0;
  int waiting = 0;
  for (RecordCount i = 1; i < count; ++i) {
    if (RecordAt(plain, i)[Q::kStateOffset] == kWaiting) ++waiting;
  }
  return waiting;
}

void UseScoreQueue(const TournamentRecord& header) {
  UseQueuedChanges({
      [&header] {
        return ApplyQueuedScores(
            [&header](const PhoneScore& score) {
              return StorePhoneScore(ConstHeaderRecord(header), score);
            },
            nullptr);
      },
      WaitingScoreCount,
      MarkScoresOverridden,
      [](std::uint64_t from, std::uint64_t to) {
        // The queue keeps naming the tournament it belongs to.
        if (!QueueThere()) return;
        OpenQueue queue;
        std::vector<std::uint8_t> plain;
        RecordCount count = 0;
        if (FileOpen(ScoreQueueFileName(), queue.handle, kOpenReadWrite) != kOk) return;
        if (FileReadAll(queue.handle, kQueueRecordSize, plain, count) != kOk) return;
        if (!QueueOf(plain, count, from)) return;
        if (WriteQueueRecord(queue, TournamentRecordOf(to), 1) != kOk) return;
        (void)FileClose(queue.handle);
      },
  });
}

}  // namespace vernmark
