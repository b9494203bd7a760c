#include "records/record_store.h"

#include <algorithm>
#include <cstring>

#include "base/messages.h"

namespace vernmark {
namespace {

// Each call is the record layer's own at that moment.
class RecordByRecordStore final : public RecordStore {
 public:
  RecordByRecordStore(FileHandle file, std::uint16_t recordSize)
      : file_(file), recordSize_(recordSize), stored_(recordSize) {}

  Status Count(RecordCount& count) override { return FileRecs(file_, recordSize_, count); }
  Status Read(RecordNumber n, std::uint8_t* plain) override {
    return FileRead(file_, plain, recordSize_, n);
  }
  Status Write(RecordNumber n, const std::uint8_t* plain) override {
    // FileWrite leaves its buffer in stored form: it gets a copy.
    std::memcpy(stored_.data(), plain, recordSize_);
    return FileWrite(file_, stored_.data(), recordSize_, n);
  }
  Status Commit() override { return kOk; }
  void FollowRemoval(RecordNumber) override {}
  const std::uint8_t* RecordBytes(RecordNumber) const override { return nullptr; }
  bool InMemory() const override { return false; }

 private:
  FileHandle file_;
  std::uint16_t recordSize_;
  std::vector<std::uint8_t> stored_;
};

// Two runs of changed records with no more than this many bytes of
// unchanged records between them are written as one: the records between
// go out as the file holds them, and one write costs less than two.
constexpr std::size_t kJoinedGapBytes = 4096;

// A run of neighbouring records, by record number.
struct RecordRun {
  RecordNumber first = 0;
  RecordNumber last = 0;
};

// Every record read at once; writes stay in memory until Commit.
class SnapshotStore final : public RecordStore {
 public:
  SnapshotStore(FileHandle file, std::uint16_t recordSize) : file_(file), recordSize_(recordSize) {}

  // Reads the whole file; the snapshot then matches it.
  Status Load() {
    records_.clear();
    written_.clear();
    ForgetBefore();
    fileCount_ = 0;
    if (FileReadAll(file_, recordSize_, records_, fileCount_) != kOk) {
      records_.clear();
      fileCount_ = 0;
      needsLoad_ = true;
      return kFailed;
    }
    written_.assign(static_cast<std::size_t>(fileCount_), 0);
    needsLoad_ = false;
    return kOk;
  }

  Status Count(RecordCount& count) override {
    if (needsLoad_ && Load() != kOk) return kFailed;
    count = CurrentCount();
    return kOk;
  }

  Status Read(RecordNumber n, std::uint8_t* plain) override {
    if (needsLoad_ && Load() != kOk) return kFailed;
    if (n < 1 || n > CurrentCount()) {
      std::memset(plain, 0, recordSize_);
      return kOk;
    }
    std::memcpy(plain, At(n), recordSize_);
    return kOk;
  }

  Status Write(RecordNumber n, const std::uint8_t* plain) override {
    if (needsLoad_ && Load() != kOk) return kFailed;
    if (n < 1) {
      // There is no record 0, as FileWrite says.
      ShowSystemError("Cannot access file.");
      return kFailed;
    }
    if (n > CurrentCount()) {
      // A gap before n holds blank records, as FileWrite leaves it.
      records_.resize(static_cast<std::size_t>(n) * recordSize_, 0);
    }
    // The file's own bytes of a record, kept at its first write.
    if (n <= fileCount_ && written_[static_cast<std::size_t>(n - 1)] == 0) {
      written_[static_cast<std::size_t>(n - 1)] = 1;
      beforeNumbers_.push_back(n);
      beforeBytes_.insert(beforeBytes_.end(), At(n), At(n) + recordSize_);
    }
    std::memmove(At(n), plain, recordSize_);
    return kOk;
  }

  Status Commit() override {
    if (needsLoad_) return kOk;  // nothing written since the file was read
    const Before before = BytesBefore();
    const std::vector<RecordRun> runs = ChangedRuns(before);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      if (WriteRun(runs[k]) == kOk) continue;
      // A write cut short may have left any part of its run written: every
      // record written so far gets its content of before back.
      PutBack(runs, k, before);
      needsLoad_ = true;  // read again before the next use
      return kFailed;
    }
    Settle();
    return kOk;
  }

  void FollowRemoval(RecordNumber n) override {
    if (needsLoad_) return;
    if (!beforeNumbers_.empty() || CurrentCount() != fileCount_) {
      needsLoad_ = true;
      return;
    }
    if (n < 1 || n > fileCount_) return;
    const auto at = records_.begin() + static_cast<std::ptrdiff_t>(n - 1) * recordSize_;
    records_.erase(at, at + recordSize_);
    Settle();
  }

  const std::uint8_t* RecordBytes(RecordNumber n) const override {
    if (needsLoad_ || n < 1 || n > CurrentCount()) return nullptr;
    return records_.data() + static_cast<std::size_t>(n - 1) * recordSize_;
  }

  bool InMemory() const override { return true; }

  // The snapshot of a file just created empty.
  void StartEmpty(RecordCount expectedCount) {
    records_.clear();
    records_.reserve(static_cast<std::size_t>(std::max<RecordCount>(expectedCount, 0)) *
                     recordSize_);
    written_.clear();
    ForgetBefore();
    fileCount_ = 0;
    needsLoad_ = false;
  }

 private:
  RecordCount CurrentCount() const {
    return static_cast<RecordCount>(records_.size() / recordSize_);
  }
  std::uint8_t* At(RecordNumber n) {
    return records_.data() + static_cast<std::size_t>(n - 1) * recordSize_;
  }

  // The records of the file written since it was read, by number, each
  // with the bytes it held then.
  using Before = std::vector<std::pair<RecordNumber, const std::uint8_t*>>;
  Before BytesBefore() const {
    Before before;
    before.reserve(beforeNumbers_.size());
    for (std::size_t k = 0; k < beforeNumbers_.size(); ++k) {
      before.emplace_back(beforeNumbers_[k], beforeBytes_.data() + k * recordSize_);
    }
    std::sort(before.begin(), before.end());
    return before;
  }

  // The written records that differ from the file, in runs, runs with a
  // short gap between them joined; every record past the file's end is
  // new. Takes the time of the records written, not of the file.
  std::vector<RecordRun> ChangedRuns(const Before& before) {
    std::vector<RecordRun> runs;
    const auto joinedGap = static_cast<RecordNumber>(kJoinedGapBytes / recordSize_);
    auto add = [&](RecordNumber n) {
      if (!runs.empty() && n - runs.back().last - 1 <= joinedGap) {
        runs.back().last = n;
      } else {
        runs.push_back({n, n});
      }
    };
    for (const auto& [n, bytes] : before) {
      if (std::memcmp(bytes, At(n), recordSize_) != 0) add(n);
    }
    if (CurrentCount() > fileCount_) {
      add(fileCount_ + 1);
      runs.back().last = CurrentCount();
    }
    return runs;
  }

  Status WriteRun(const RecordRun& run) {
    return FileWriteRun(file_, At(run.first), recordSize_, run.first, run.last - run.first + 1);
  }

  // Writes back the file's own records of runs 0 to k (a record past the
  // file's end had none); a record between two joined runs that was never
  // written holds them still.
  void PutBack(const std::vector<RecordRun>& runs, std::size_t k, const Before& before) {
    for (std::size_t undo = 0; undo <= k; ++undo) {
      const RecordNumber last = std::min(runs[undo].last, fileCount_);
      if (last < runs[undo].first) continue;
      std::vector<std::uint8_t> bytes;
      for (RecordNumber n = runs[undo].first; n <= last; ++n) {
        const auto found =
            std::lower_bound(before.begin(), before.end(),
                             std::make_pair(n, static_cast<const std::uint8_t*>(nullptr)));
        const std::uint8_t* own =
            found != before.end() && found->first == n ? found->second : At(n);
        bytes.insert(bytes.end(), own, own + recordSize_);
      }
      (void)FileWriteRun(file_, bytes.data(), recordSize_, runs[undo].first,
                         last - runs[undo].first + 1);
    }
  }

  // The file now holds the snapshot.
  void Settle() {
    for (const RecordNumber n : beforeNumbers_) {
      if (n <= CurrentCount()) written_[static_cast<std::size_t>(n - 1)] = 0;
    }
    fileCount_ = CurrentCount();
    written_.resize(static_cast<std::size_t>(fileCount_), 0);
    ForgetBefore();
  }

  void ForgetBefore() {
    beforeNumbers_.clear();
    beforeBytes_.clear();
  }

  FileHandle file_;
  std::uint16_t recordSize_;
  std::vector<std::uint8_t> records_;  // plain, record 1 first
  RecordCount fileCount_ = 0;          // records in the file when read or committed
  std::vector<std::uint8_t> written_;  // of the file's records: 1 when written since then
  // The records written since, by number, and the bytes each held then,
  // back to back in the same order.
  std::vector<RecordNumber> beforeNumbers_;
  std::vector<std::uint8_t> beforeBytes_;
  bool needsLoad_ = true;
};

// Records in memory only: nothing is read or written to a file, and no
// message is ever shown, so that it serves on any thread.
class MemoryStore final : public RecordStore {
 public:
  MemoryStore(std::uint16_t recordSize, std::vector<std::uint8_t> plain)
      : recordSize_(recordSize), records_(std::move(plain)) {
    records_.resize(records_.size() / recordSize_ * recordSize_);
  }

  Status Count(RecordCount& count) override {
    count = CurrentCount();
    return kOk;
  }
  Status Read(RecordNumber n, std::uint8_t* plain) override {
    if (n < 1 || n > CurrentCount()) {
      std::memset(plain, 0, recordSize_);
      return kOk;
    }
    std::memcpy(plain, RecordBytes(n), recordSize_);
    return kOk;
  }
  Status Write(RecordNumber n, const std::uint8_t* plain) override {
    if (n < 1) return kFailed;  // there is no record 0; no caller writes it
    if (n > CurrentCount()) records_.resize(static_cast<std::size_t>(n) * recordSize_, 0);
    std::memmove(records_.data() + static_cast<std::size_t>(n - 1) * recordSize_, plain,
                 recordSize_);
    return kOk;
  }
  Status Commit() override { return kOk; }
  void FollowRemoval(RecordNumber n) override {
    if (n < 1 || n > CurrentCount()) return;
    const auto at = records_.begin() + static_cast<std::ptrdiff_t>(n - 1) * recordSize_;
    records_.erase(at, at + recordSize_);
  }
  const std::uint8_t* RecordBytes(RecordNumber n) const override {
    if (n < 1 || n > CurrentCount()) return nullptr;
    return records_.data() + static_cast<std::size_t>(n - 1) * recordSize_;
  }
  bool InMemory() const override { return true; }

 private:
  RecordCount CurrentCount() const {
    return static_cast<RecordCount>(records_.size() / recordSize_);
  }

  std::uint16_t recordSize_;
  std::vector<std::uint8_t> records_;
};

bool TakesSnapshot(StoreForm form) {
  return form == StoreForm::kSnapshot || (form == StoreForm::kByModes && QuickFormsAllowed());
}

}  // namespace

Status OpenRecordStore(FileHandle file, std::uint16_t recordSize, StoreForm form,
                       std::unique_ptr<RecordStore>& store) {
  if (!TakesSnapshot(form)) {
    store = std::make_unique<RecordByRecordStore>(file, recordSize);
    return kOk;
  }
  auto snapshot = std::make_unique<SnapshotStore>(file, recordSize);
  const Status loaded = snapshot->Load();
  store = std::move(snapshot);
  return loaded;
}

std::unique_ptr<RecordStore> NewEmptyRecordStore(FileHandle file, std::uint16_t recordSize,
                                                 StoreForm form, RecordCount expectedCount) {
  if (!TakesSnapshot(form)) return std::make_unique<RecordByRecordStore>(file, recordSize);
  auto snapshot = std::make_unique<SnapshotStore>(file, recordSize);
  snapshot->StartEmpty(expectedCount);
  return snapshot;
}

std::unique_ptr<RecordStore> NewMemoryRecordStore(std::uint16_t recordSize,
                                                  std::vector<std::uint8_t> plain) {
  return std::make_unique<MemoryStore>(recordSize, std::move(plain));
}

}  // namespace vernmark
