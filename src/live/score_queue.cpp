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
constexpr std::uint8_t kScoreId = Q::kScoreId;
constexpr std::uint8_t kScoreIdMore = Q::kScoreIdMore;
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

// The id's records, back to back.
std::vector<std::uint8_t> IdRecords(std::uint16_t group, const std::string& id) {
  std::vector<std::uint8_t> plain(kQueueRecordSize);
  plain[Q::kStateOffset] = kScoreId;
  WriteWord(plain.data() + Q::kIdGroupOffset, group);
  plain[Q::kIdLengthOffset] = static_cast<std::uint8_t>(id.size());
  std::size_t at = Q::kIdFirstOffset;
  for (const char c : id) {
    if (at == plain.size()) {
      plain.resize(plain.size() + kQueueRecordSize);
      plain[at] = kScoreIdMore;
      at += Q::kIdMoreOffset;
    }
    plain[at++] = static_cast<std::uint8_t>(c);
  }
  return plain;
}

// The id whose first record is record i (from 0) of count; empty when it
// does not read as one. `next` is the record after its last.
std::string IdAt(const std::vector<std::uint8_t>& plain, RecordCount count, RecordCount i,
                 RecordCount& next) {
  const std::uint8_t* record = plain.data() + static_cast<std::size_t>(i) * kQueueRecordSize;
  const std::size_t length = std::min<std::size_t>(record[Q::kIdLengthOffset], kLongestScoreId);
  std::string id;
  std::size_t at = Q::kIdFirstOffset;
  next = i + 1;
  while (id.size() < length) {
    if (at == kQueueRecordSize) {
      if (next >= count) return {};
      record = plain.data() + static_cast<std::size_t>(next) * kQueueRecordSize;
      if (record[Q::kStateOffset] != kScoreIdMore) return {};
      ++next;
      at = Q::kIdMoreOffset;
    }
    id += static_cast<char>(record[at++]);
  }
  return id;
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

// What a queue read with plain system calls holds for the tournament of
// that identity.
struct QueueContents {
  bool read = false;      // its bytes could be read
  bool readable = false;  // read, and the queue of that tournament
  int waiting = 0;        // waiting scores
  int overridden = 0;     // overridden scores, not yet reported
  bool keepsIds = false;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
};

QueueContents ReadQueueContents(const std::string& path, std::uint64_t identity) {
  QueueContents contents;
  if (!ReadQueueBytes(path, contents.plain)) return contents;
  contents.read = true;
  contents.count = static_cast<RecordCount>(contents.plain.size() / kQueueRecordSize);
  UnscrambleRecord(contents.plain.data(), static_cast<std::size_t>(contents.count) * kQueueRecordSize);
  if (!QueueOf(contents.plain, contents.count, identity)) return contents;
  contents.readable = true;
  for (RecordCount i = 1; i < contents.count; ++i) {
    const std::uint8_t kind = RecordAt(contents.plain, i)[Q::kStateOffset];
    if (kind == kWaiting) ++contents.waiting;
    if (kind == kOverridden) ++contents.overridden;
    if (kind == kScoreId) contents.keepsIds = true;
  }
  return contents;
}

// Whether nothing waits in the current tournament's queue, as far as plain
// reading tells: then the record layer need not open it.
bool NothingWaits() {
  const QueueContents contents =
      ReadQueueContents(ScoreQueueFileName(), CurrentTournamentIdentity());
  return contents.readable && contents.waiting == 0 && contents.overridden == 0;
}

// Appends the plain records (whole records, back to back) to the current
// tournament's queue, made or replaced as QueueScore says.
Status AppendToQueue(const std::vector<std::uint8_t>& records) {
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
  // One write: a program killed meanwhile keeps a score with its id or
  // neither.
  if (FileWriteRun(queue.handle, records.data(), kQueueRecordSize, count + 1,
                   static_cast<RecordCount>(records.size() / kQueueRecordSize)) != kOk) {
    return kFailed;
  }
  return FileClose(queue.handle);
}

}  // namespace

std::string ScoreQueueFileName() {
  return QueuedChangesPath(App().workingFileName);
}

Status QueueScore(const PhoneScore& score, std::uint16_t group) {
  const QueueRecord record = Encode(score);
  std::vector<std::uint8_t> records(record.begin(), record.end());
  if (!score.id.empty() && group != 0) {
    const std::vector<std::uint8_t> id = IdRecords(group, score.id);
    records.insert(records.end(), id.begin(), id.end());
  }
  return AppendToQueue(records);
}

Status KeepScoreId(std::uint16_t group, const std::string& id) {
  if (id.empty() || group == 0) return kOk;
  return AppendToQueue(IdRecords(group, id));
}

bool ScoreIdKnown(std::uint16_t group, const std::string& id) {
  if (App().workingFileName.empty() || !sys::PathExists(ScoreQueueFileName())) return false;
  const QueueContents contents =
      ReadQueueContents(ScoreQueueFileName(), CurrentTournamentIdentity());
  if (!contents.readable || !contents.keepsIds) return false;
  for (RecordCount i = 1; i < contents.count;) {
    const std::uint8_t* record = contents.plain.data() + static_cast<std::size_t>(i) * kQueueRecordSize;
    if (record[Q::kStateOffset] != kScoreId) {
      ++i;
      continue;
    }
    RecordCount next = i + 1;
    if (ReadWord(record + Q::kIdGroupOffset) == group &&
        IdAt(contents.plain, contents.count, i, next) == id)
      return true;
    i = next;
  }
  return false;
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
  if (!QueueThere() || NothingWaits()) return kOk;
  OpenQueue queue;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  bool ours = false;
  if (ReadQueue(queue, kOpenReadWrite, plain, count, ours) != kOk) return kFailed;
  if (!ours) return FileClose(queue.handle);
  bool keepsIds = false;
  for (RecordCount i = 1; i < count; ++i) {
    std::uint8_t* record = RecordAt(plain, i);
    if (record[Q::kStateOffset] == kScoreId) keepsIds = true;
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
  // The ids stay as long as the tournament is open.
  return keepsIds ? kOk : FilesDelete(ScoreQueueFileName());
}

void MarkScoresOverridden(std::uint16_t player, std::uint32_t holes) {
  if (holes == 0 || !QueueThere() || NothingWaits()) return;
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
  const QueueContents contents = ReadQueueContents(path, identity);
  if (!contents.read) return -1;
  return contents.readable ? contents.waiting : 0;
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
