/*
 * Hands out record stores over the working file, opening the file first when it is closed. Outside
 * a session a call gets a store of its own; inside one, a snapshot request gets a LentStore that
 * passes its calls on to one shared snapshot. That snapshot lives in a static with the handle and
 * change count it matches, and is read again at the next open when either differs.
 */
#include "tournament/working_store.h"

#include "base/app_context.h"
#include "tournament/working_file.h"

namespace vernmark {
namespace {

// The snapshot a session shares, and the file change count it matches.
struct SessionSnapshot {
  // Counts the live sessions, so nested ones share the snapshot and only the end of the outermost
  // drops it.
  int depth = 0;
  std::unique_ptr<RecordStore> snapshot;
  FileHandle file = kNoFile;
  std::uint64_t changes = 0;
};

SessionSnapshot& Session() {
  static SessionSnapshot session;
  return session;
}

// The depth stays as it is, since sessions may still be live. The change count needs no reset,
// because a null snapshot never matches.
void Forget(SessionSnapshot& session) {
  session.snapshot.reset();
  session.file = kNoFile;
}

// A session's snapshot lent to one operation. Its writes go into the
// snapshot; a store given up with writes not committed leaves the snapshot
// to be read again, as a store of its own would be lost.
class LentStore final : public RecordStore {
 public:
  explicit LentStore(SessionSnapshot& session) : session_(session) {}
  ~LentStore() override {
    if (pending_) Forget(session_);
  }

  Status Count(RecordCount& count) override { return Store().Count(count); }
  Status Read(RecordNumber n, std::uint8_t* plain) override { return Store().Read(n, plain); }
  Status Write(RecordNumber n, const std::uint8_t* plain) override {
    // Set before the write, so that even a failed write makes the destructor drop the snapshot.
    pending_ = true;
    return Store().Write(n, plain);
  }
  Status Commit() override {
    // Only the snapshot's own write-back may pass for a change it matches.
    const bool matched = session_.changes == FileChangeCount();
    const Status committed = Store().Commit();
    pending_ = false;
    if (committed != kOk) {
      Forget(session_);
      return kFailed;
    }
    // If the snapshot matched at count 7 and the commit raises it to 8, 8 is noted and the
    // snapshot stays current. Had another change already made it 8, the noted 7 stays and the next
    // open reads again.
    if (matched) session_.changes = FileChangeCount();
    return kOk;
  }
  void FollowRemoval(RecordNumber n) override { Store().FollowRemoval(n); }
  const std::uint8_t* RecordBytes(RecordNumber n) const override {
    return session_.snapshot->RecordBytes(n);
  }
  bool InMemory() const override { return true; }

 private:
  // Needs a snapshot to be there, so a store whose Commit failed must not be used again.
  RecordStore& Store() { return *session_.snapshot; }

  SessionSnapshot& session_;
  bool pending_ = false;
};

bool SessionSnapshotMatches(const SessionSnapshot& session) {
  return session.snapshot != nullptr && session.file == App().workingFile &&
         session.changes == FileChangeCount();
}

}  // namespace

Status OpenWorkingStore(std::unique_ptr<RecordStore>& store, StoreForm form) {
  store.reset();
  if (OpenWorkingFileIfClosed() != kOk) return kFailed;
  SessionSnapshot& session = Session();
  const bool snapshot =
      form == StoreForm::kSnapshot || (form == StoreForm::kByModes && QuickFormsAllowed());
  if (session.depth == 0 || !snapshot) {
    return OpenRecordStore(App().workingFile, kTournamentRecordSize, form, store);
  }
  if (!SessionSnapshotMatches(session)) {
    // Dropped before the new read, so a failed read leaves no stale snapshot and the next open
    // tries again.
    Forget(session);
    std::unique_ptr<RecordStore> fresh;
    if (OpenRecordStore(App().workingFile, kTournamentRecordSize, StoreForm::kSnapshot, fresh) !=
        kOk) {
      return kFailed;
    }
    session.snapshot = std::move(fresh);
    session.file = App().workingFile;
    session.changes = FileChangeCount();
  }
  store = std::make_unique<LentStore>(session);
  return kOk;
}

Status ReadWorkingRecords(std::vector<TournamentRecord>& records) {
  records.clear();
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store, StoreForm::kSnapshot) != kOk) return kFailed;
  RecordCount count = 0;
  if (store->Count(count) != kOk) return kFailed;
  // The vector has its full size before the first read, so after kFailed its contents mean
  // nothing.
  records.resize(static_cast<std::size_t>(count));
  for (RecordNumber r = 1; r <= count; ++r) {
    if (ReadRecord(*store, r, records[static_cast<std::size_t>(r - 1)]) != kOk) return kFailed;
  }
  return kOk;
}

bool WorkingSnapshotIsCurrent() {
  const SessionSnapshot& session = Session();
  return session.depth > 0 && SessionSnapshotMatches(session);
}

void FollowWorkingRecordRemoval(RecordNumber n, bool snapshotWasCurrent) {
  SessionSnapshot& session = Session();
  if (session.depth == 0 || session.snapshot == nullptr) return;
  // The caller must ask WorkingSnapshotIsCurrent before the removal, because removing the record
  // and opening the file again change what it compares.
  if (!snapshotWasCurrent) {
    Forget(session);
    return;
  }
  session.snapshot->FollowRemoval(n);
  session.file = App().workingFile;
  session.changes = FileChangeCount();
}

WorkingStoreSession::WorkingStoreSession() {
  ++Session().depth;
}

WorkingStoreSession::~WorkingStoreSession() {
  SessionSnapshot& session = Session();
  if (--session.depth == 0) Forget(session);
}

}  // namespace vernmark
