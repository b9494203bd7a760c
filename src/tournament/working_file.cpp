#include "tournament/working_file.h"

#include <cstring>

#include "base/app_context.h"
#include "records/record_file.h"

namespace vernmark {
namespace {

// A run of neighbouring records, by index (0 is record 1).
struct RecordRun {
  std::size_t first = 0;
  std::size_t end = 0;  // one past the last
};

// The runs of records in which the two differ, in record order.
std::vector<RecordRun> ChangedRuns(const std::vector<TournamentRecord>& current,
                                   const std::vector<TournamentRecord>& wanted) {
  std::vector<RecordRun> runs;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (current[i] == wanted[i]) continue;
    if (!runs.empty() && runs.back().end == i) {
      runs.back().end = i + 1;
    } else {
      runs.push_back({i, i + 1});
    }
  }
  return runs;
}

Status WriteRun(const std::vector<TournamentRecord>& records, const RecordRun& run) {
  std::vector<std::uint8_t> plain((run.end - run.first) * kTournamentRecordSize);
  for (std::size_t i = run.first; i < run.end; ++i) {
    std::memcpy(plain.data() + (i - run.first) * kTournamentRecordSize, records[i].data(),
                kTournamentRecordSize);
  }
  return FileWriteRun(App().workingFile, plain.data(), kTournamentRecordSize,
                      static_cast<RecordNumber>(run.first + 1),
                      static_cast<RecordCount>(run.end - run.first));
}

}  // namespace

Status OpenWorkingFile() {
  return FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite);
}

Status OpenWorkingFileIfClosed() {
  if (App().workingFile != kNoFile) return kOk;
  return OpenWorkingFile();
}

Status ReadWorkingRecords(std::vector<TournamentRecord>& records) {
  if (OpenWorkingFileIfClosed() != kOk) return kFailed;
  std::vector<std::uint8_t> plain;
  RecordCount count = 0;
  if (FileReadAll(App().workingFile, kTournamentRecordSize, plain, count) != kOk) return kFailed;
  records.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::memcpy(records[i].data(), plain.data() + i * kTournamentRecordSize, kTournamentRecordSize);
  }
  return kOk;
}

Status WriteChangedRecords(const std::vector<TournamentRecord>& current,
                           const std::vector<TournamentRecord>& wanted) {
  const std::vector<RecordRun> runs = ChangedRuns(current, wanted);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (WriteRun(wanted, runs[k]) == kOk) continue;
    // A write cut short may have left any part of its run written.
    for (std::size_t undo = 0; undo <= k; ++undo) (void)WriteRun(current, runs[undo]);
    return kFailed;
  }
  return kOk;
}

}  // namespace vernmark
